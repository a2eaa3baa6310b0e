// Drawing surface of the art module: shapes, dithering, outlines, scaling and kit text.
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/backend.h"
#include "platform/kit.h"

namespace content::art {
namespace {

// Rounds to the nearest integer before clamping, so 254.6 gives 255 and any negative gives 0.
int Clamp255(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// 4x4 Bayer thresholds 0..15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Converts an sRGB channel to linear light. The curve is linear below 0.03928 and a 2.4 power
// above.
double Linear(int c) {
  double v = c / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

}  // namespace

// Interpolates per channel; t is not limited and the results are clamped. t 0.5 between 0 and 255
// gives 128 (127.5 rounded).
Rgb Lerp(Rgb a, Rgb b, double t) {
  return C(Clamp255(a.r + (b.r - a.r) * t), Clamp255(a.g + (b.g - a.g) * t), Clamp255(a.b + (b.b - a.b) * t));
}

Rgb Add(Rgb c, int d) { return C(std::clamp(c.r + d, 0, 255), std::clamp(c.g + d, 0, 255), std::clamp(c.b + d, 0, 255)); }

Rgb Scale(Rgb c, double f) { return C(Clamp255(c.r * f), Clamp255(c.g * f), Clamp255(c.b * f)); }

// A weighted sum of the linearised channels with green dominant; white gives 1 and black 0.
double Luminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

// The ratio of the lighter to the darker luminance, each offset by 0.05, so it is never below 1.
// White against black gives 1.05/0.05 = 21.
double Contrast(Rgb a, Rgb b) {
  double la = Luminance(a) + 0.05, lb = Luminance(b) + 0.05;
  return la > lb ? la / lb : lb / la;
}

// The seed is multiplied and offset so nearby seeds start apart. A zero state would stay zero
// under the xor-shifts, so it is replaced by 1. Four discarded outputs mix the state further.
Rng::Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
  if (s_ == 0) s_ = 1;
  for (int i = 0; i < 4; ++i) Next();
}

// Three xor-shifts advance the 64-bit state. The output is the high 32 bits of the state times an
// odd constant.
std::uint32_t Rng::Next() {
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  return static_cast<std::uint32_t>((s_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// Both ends are included, so Range(0, 508) can return 508. An empty or inverted range returns lo
// without advancing the state.
int Rng::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
}

// Dividing by 2^32 keeps the result in [0, 1).
double Rng::Unit() { return Next() / 4294967296.0; }

// Pixels start transparent (alpha 0); the fill constructor starts them opaque.
Pic::Pic(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h), a_(static_cast<std::size_t>(w) * h, 0) {}

Pic::Pic(int w, int h, Rgb fill)
    : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, fill), a_(static_cast<std::size_t>(w) * h, 255) {}

void Pic::Set(int x, int y, Rgb c) {
  if (!In(x, y)) return;
  px_[Index(x, y)] = c;
  a_[Index(x, y)] = 255;
}

// Coverage blending. A pixel with alpha 0 simply takes c and alpha. Otherwise the colour moves
// toward c by alpha/255 and coverage grows by the uncovered share: 128 over 128 gives 128 +
// 128*127/255 = 191.
void Pic::Mix(int x, int y, Rgb c, int alpha) {
  if (!In(x, y) || alpha <= 0) return;
  if (alpha >= 255) return Set(x, y, c);
  std::size_t i = Index(x, y);
  if (a_[i] == 0) {
    px_[i] = c;
    a_[i] = static_cast<std::uint8_t>(alpha);
    return;
  }
  px_[i] = Lerp(px_[i], c, alpha / 255.0);
  a_[i] = static_cast<std::uint8_t>(std::min(255, a_[i] + alpha * (255 - a_[i]) / 255));
}

// Only the coverage is cleared; the stored colour stays.
void Pic::Erase(int x, int y) {
  if (In(x, y)) a_[Index(x, y)] = 0;
}

void Pic::Fill(Rgb c) {
  std::fill(px_.begin(), px_.end(), c);
  std::fill(a_.begin(), a_.end(), 255);
}

// The loops are clipped to the canvas, so large or partly negative rectangles cost only their
// visible area; zero or negative sizes draw nothing.
void Pic::Rect(int x, int y, int w, int h, Rgb c) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, h_); ++yy) {
    for (int xx = std::max(x, 0); xx < std::min(x + w, w_); ++xx) Set(xx, yy, c);
  }
}

void Pic::RectMix(int x, int y, int w, int h, Rgb c, int alpha) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, h_); ++yy) {
    for (int xx = std::max(x, 0); xx < std::min(x + w, w_); ++xx) Mix(xx, yy, c, alpha);
  }
}

void Pic::EraseRect(int x, int y, int w, int h) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, h_); ++yy) {
    for (int xx = std::max(x, 0); xx < std::min(x + w, w_); ++xx) Erase(xx, yy);
  }
}

// Four bands of thickness t inside the box; each corner is painted twice.
void Pic::Frame(int x, int y, int w, int h, Rgb c, int t) {
  Rect(x, y, w, t, c);
  Rect(x, y + h - t, w, t, c);
  Rect(x, y, t, h, c);
  Rect(x + w - t, y, t, h, c);
}

void Pic::HLine(int x0, int x1, int y, Rgb c) {
  // Ends are inclusive in either order; pixels off the canvas are dropped by Set.
  if (x0 > x1) std::swap(x0, x1);
  for (int x = x0; x <= x1; ++x) Set(x, y, c);
}

void Pic::VLine(int x, int y0, int y1, Rgb c) {
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) Set(x, y, c);
}

// Thick lines are a quad offset half the thickness to each side, with a disc at each end for round
// caps. A zero-length line draws only a disc.
void Pic::Line(double x0, double y0, double x1, double y1, Rgb c, double thickness) {
  if (thickness <= 1.0) {
    // Bresenham on the rounded end points: single-pixel lines stay crisp.
    int ax = static_cast<int>(std::floor(x0)), ay = static_cast<int>(std::floor(y0));
    int bx = static_cast<int>(std::floor(x1)), by = static_cast<int>(std::floor(y1));
    int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
    int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
    // All-octant error stepping: e2 decides whether x, y or both advance, and the loop stops
    // exactly on the end point.
    int err = dx + dy;
    while (true) {
      Set(ax, ay, c);
      if (ax == bx && ay == by) break;
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        ax += sx;
      }
      if (e2 <= dx) {
        err += dx;
        ay += sy;
      }
    }
    return;
  }
  double len = std::hypot(x1 - x0, y1 - y0);
  if (len < 1e-9) return Disc(x0, y0, thickness / 2, c);
  // (nx, ny) is the unit normal scaled to half the thickness. From (0,0) to (10,0) at thickness 4
  // it is (0, 2).
  double nx = -(y1 - y0) / len * thickness / 2, ny = (x1 - x0) / len * thickness / 2;
  Poly({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
  Disc(x0, y0, thickness / 2, c);
  Disc(x1, y1, thickness / 2, c);
}

void Pic::Disc(double cx, double cy, double r, Rgb c) { Ellipse(cx, cy, r, r, c); }

// Tests each pixel centre against the normalised ellipse equation; a zero or negative radius draws
// nothing.
void Pic::Ellipse(double cx, double cy, double rx, double ry, Rgb c) {
  if (rx <= 0 || ry <= 0) return;
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = std::max(y0, 0); y <= std::min(y1, h_ - 1); ++y) {
    double fy = (y + 0.5 - cy) / ry;
    for (int x = std::max(x0, 0); x <= std::min(x1, w_ - 1); ++x) {
      double fx = (x + 0.5 - cx) / rx;
      if (fx * fx + fy * fy <= 1.0) Set(x, y, c);
    }
  }
}

// Sets pixels whose centre distance d satisfies r-t < d ≤ r; a t of r or more gives a full disc.
void Pic::Ring(double cx, double cy, double r, double t, Rgb c) {
  int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
  int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
  for (int y = std::max(y0, 0); y <= std::min(y1, h_ - 1); ++y) {
    for (int x = std::max(x0, 0); x <= std::min(x1, w_ - 1); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d <= r && d > r - t) Set(x, y, c);
    }
  }
}

// Even-odd scanline fill sampled at row centres; fewer than three points draws nothing.
void Pic::Poly(const std::vector<Pt>& pts, Rgb c) {
  if (pts.size() < 3) return;
  double minY = pts[0].y, maxY = pts[0].y;
  for (const Pt& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  std::vector<double> xs;
  for (int y = std::max(0, static_cast<int>(std::floor(minY))); y <= std::min(h_ - 1, static_cast<int>(std::ceil(maxY)));
       ++y) {
    double sy = y + 0.5;
    xs.clear();
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Pt& a = pts[i];
      const Pt& b = pts[(i + 1) % pts.size()];
      // The half-open test counts an edge only when one end is at or above sy and the other below.
      // A vertex shared by two edges is counted once, and horizontal edges are skipped, which also
      // avoids dividing by zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
        xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Fills pixels whose centres lie between the paired crossings. Crossings at 10.2 and 14.9
      // give xa = ceil(9.7) = 10 and xb = floor(14.4) = 14.
      int xa = static_cast<int>(std::ceil(xs[i] - 0.5)), xb = static_cast<int>(std::floor(xs[i + 1] - 0.5));
      for (int x = std::max(xa, 0); x <= std::min(xb, w_ - 1); ++x) Set(x, y, c);
    }
  }
}

namespace {
// The two neighbouring steps a dithered gradient of `bands` steps mixes at position t (0..1),
// and how many of sixteen Bayer cells take the second.
struct GradientStep {
  Rgb a, b;
  int level;
};
// With 8 bands and t 0.5: pos 3.5, band 3, frac 0.5 and level 8, so half the sixteen cells take
// the next step's colour. The min holds band at bands-2 when t is 1, where frac 1 gives level 16
// and every cell takes the last colour.
GradientStep StepAt(double t, Rgb from, Rgb to, int bands) {
  double pos = t * (bands - 1);
  int band = std::min(static_cast<int>(pos), bands - 2);
  double frac = pos - band;
  return {Lerp(from, to, static_cast<double>(band) / (bands - 1)),
          Lerp(from, to, static_cast<double>(band + 1) / (bands - 1)), static_cast<int>(frac * 16 + 0.5)};
}
}  // namespace

void Pic::Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom, int bands) {
  // At least two bands avoids dividing by zero, and a one-row gradient uses only top. The Bayer
  // cell comes from canvas coordinates, so neighbouring gradients' patterns line up. Nothing is
  // clipped here; Set discards off-canvas pixels.
  bands = std::max(bands, 2);
  for (int yy = 0; yy < h; ++yy) {
    GradientStep s = StepAt(h > 1 ? static_cast<double>(yy) / (h - 1) : 0.0, top, bottom, bands);
    for (int xx = 0; xx < w; ++xx) {
      int px = x + xx, py = y + yy;
      Set(px, py, kBayer[py & 3][px & 3] < s.level ? s.b : s.a);
    }
  }
}

void Pic::GradientH(int x, int y, int w, int h, Rgb left, Rgb right, int bands) {
  bands = std::max(bands, 2);
  for (int xx = 0; xx < w; ++xx) {
    GradientStep s = StepAt(w > 1 ? static_cast<double>(xx) / (w - 1) : 0.0, left, right, bands);
    for (int yy = 0; yy < h; ++yy) {
      int px = x + xx, py = y + yy;
      Set(px, py, kBayer[py & 3][px & 3] < s.level ? s.b : s.a);
    }
  }
}

// Level 0 gives all a, 16 gives all b, and 8 gives an even half-and-half pattern.
void Pic::Dither(int x, int y, int w, int h, Rgb a, Rgb b, int level) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, h_); ++yy) {
    for (int xx = std::max(x, 0); xx < std::min(x + w, w_); ++xx) Set(xx, yy, kBayer[yy & 3][xx & 3] < level ? b : a);
  }
}

// Only opaque pixels that exactly match from change.
void Pic::Recolour(int x, int y, int w, int h, Rgb from, Rgb to) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, h_); ++yy) {
    for (int xx = std::max(x, 0); xx < std::min(x + w, w_); ++xx) {
      if (Opaque(xx, yy) && Get(xx, yy) == from) Set(xx, yy, to);
    }
  }
}

void Pic::Blit(const Pic& src, int x, int y) { BlitAlpha(src, x, y, 255); }

// The effective alpha is the source alpha times alpha/255. An opaque source at 34 mixes at 34; a
// source pixel of 128 at 60 mixes at 30.
void Pic::BlitAlpha(const Pic& src, int x, int y, int alpha) {
  for (int sy = 0; sy < src.H(); ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= h_) continue;
    for (int sx = 0; sx < src.W(); ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= w_) continue;
      int a = src.Alpha(sx, sy) * alpha / 255;
      if (a > 0) Mix(dx, dy, src.Get(sx, sy), a);
    }
  }
}

// The source colour is ignored; only its coverage is painted, in c. Text masks get their colour
// this way, and Mix handles clipping.
void Pic::BlitTinted(const Pic& src, int x, int y, Rgb c) {
  for (int sy = 0; sy < src.H(); ++sy) {
    for (int sx = 0; sx < src.W(); ++sx) {
      int a = src.Alpha(sx, sy);
      if (a > 0) Mix(x + sx, y + sy, c, a);
    }
  }
}

void Pic::Outline(Rgb c, bool corners) {
  // Pixels are marked first and painted afterwards, so ones set in this pass don't count as opaque
  // and the outline stays one pixel thick. Neighbours are the four sides, plus the diagonals when
  // corners is set.
  std::vector<std::uint8_t> mark(a_.size(), 0);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      if (Opaque(x, y)) continue;
      bool touch = Opaque(x - 1, y) || Opaque(x + 1, y) || Opaque(x, y - 1) || Opaque(x, y + 1);
      if (corners) touch = touch || Opaque(x - 1, y - 1) || Opaque(x + 1, y - 1) || Opaque(x - 1, y + 1) || Opaque(x + 1, y + 1);
      if (touch) mark[Index(x, y)] = 1;
    }
  }
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      if (mark[Index(x, y)]) Set(x, y, c);
    }
  }
}

// Nearest-neighbour scaling: each source pixel becomes an f×f block.
Pic Pic::Scaled(int f) const {
  Pic out(w_ * f, h_ * f);
  for (int y = 0; y < out.h_; ++y) {
    for (int x = 0; x < out.w_; ++x) {
      std::size_t s = Index(x / f, y / f), d = out.Index(x, y);
      out.px_[d] = px_[s];
      out.a_[d] = a_[s];
    }
  }
  return out;
}

// A box filter: each output pixel averages the source block it covers. Colour is weighted by alpha
// so transparent pixels don't darken edges, and alpha is the mean coverage. The max keeps at least
// one source pixel when enlarging: going from 100 to 200 wide, x 1 reads only source 0. Fully
// transparent blocks stay transparent.
Pic Pic::Resized(int w, int h) const {
  Pic out(w, h);
  for (int y = 0; y < h; ++y) {
    int y0 = y * h_ / h, y1 = std::max(y0 + 1, (y + 1) * h_ / h);
    for (int x = 0; x < w; ++x) {
      int x0 = x * w_ / w, x1 = std::max(x0 + 1, (x + 1) * w_ / w);
      double r = 0, g = 0, b = 0, a = 0;
      for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
          double al = a_[Index(xx, yy)];
          Rgb c = px_[Index(xx, yy)];
          r += c.r * al;
          g += c.g * al;
          b += c.b * al;
          a += al;
        }
      }
      int n = (y1 - y0) * (x1 - x0);
      if (a > 0) {
        out.px_[out.Index(x, y)] = C(Clamp255(r / a), Clamp255(g / a), Clamp255(b / a));
        out.a_[out.Index(x, y)] = static_cast<std::uint8_t>(Clamp255(a / n));
      }
    }
  }
  return out;
}

// Parts of the window outside the source stay transparent, so w and h may exceed the source.
Pic Pic::Crop(int x, int y, int w, int h) const {
  Pic out(w, h);
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      if (!In(x + xx, y + yy)) continue;
      std::size_t s = Index(x + xx, y + yy), d = out.Index(xx, yy);
      out.px_[d] = px_[s];
      out.a_[d] = a_[s];
    }
  }
  return out;
}

Pic Pic::Flipped() const {
  Pic out(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      std::size_t s = Index(x, y), d = out.Index(w_ - 1 - x, y);
      out.px_[d] = px_[s];
      out.a_[d] = a_[s];
    }
  }
  return out;
}

// Every output pixel is opaque. When keyed, alpha under 128 becomes pure black and opaque
// near-black pixels are raised to 24, so black marks only transparent pixels. Otherwise partial
// alpha darkens the colour toward black in proportion.
kit::Image Pic::ToImage(bool keyed) const {
  kit::Image img;
  img.width = w_;
  img.height = h_;
  img.rgba.resize(static_cast<std::size_t>(w_) * h_ * 4);
  for (std::size_t i = 0; i < px_.size(); ++i) {
    Rgb c = px_[i];
    int a = a_[i];
    if (keyed) {
      if (a < 128) {
        c = C(0, 0, 0);
      } else if (c.r < 24 && c.g < 24 && c.b < 24) {
        c = C(24, 24, 24);
      }
    } else if (a < 255) {
      c = Scale(c, a / 255.0);
    }
    img.rgba[i * 4 + 0] = c.r;
    img.rgba[i * 4 + 1] = c.g;
    img.rgba[i * 4 + 2] = c.b;
    img.rgba[i * 4 + 3] = 255;
  }
  return img;
}

// ---------------------------------------------------------------- text

namespace {

// The kit's canvas and font table are single, so text is rendered one string at a time.
std::mutex gTextMutex;
// Maps (size, pop, thickness) to a kit handle. Whatever MakeFont returns is stored, so each key is
// requested from the kit only once. Callers hold gTextMutex.
std::map<std::tuple<int, bool, int>, int> gFonts;

int FontHandle(Font f) {
  auto key = std::make_tuple(f.size, f.pop, f.thickness);
  auto it = gFonts.find(key);
  if (it != gFonts.end()) return it->second;
  // pop selects a named face; otherwise nullptr asks for the default face.
  int h = kit::MakeFont(f.pop ? "HG創英角ﾎﾟｯﾌﾟ体" : nullptr, f.size, f.thickness);
  gFonts[key] = h;
  return h;
}

// Padding around rendered text so glyph overhang and outlines fit. Text subtracts it again, so the
// caller's x and y are the drawing origin.
constexpr int kMargin = 8;

}  // namespace

int TextWidth(const std::string& text, Font font) {
  std::lock_guard<std::mutex> lock(gTextMutex);
  return kit::TextWidth(text.c_str(), FontHandle(font));
}

// Draws onto the kit's shared canvas and reads it back, all under the lock. The mask is clamped to
// the screen size, so longer strings are cut off. An unusable font yields a transparent mask of
// the computed size.
Pic TextMask(const std::string& text, Font font) {
  std::lock_guard<std::mutex> lock(gTextMutex);
  int handle = FontHandle(font);
  int w = std::min(kit::TextWidth(text.c_str(), handle) + 2 * kMargin, kit::kScreenWidth);
  int h = std::min(font.size + 2 * kMargin, kit::kScreenHeight);
  Pic mask(w, h);
  if (handle == kit::kNoHandle) return mask;
  // The area is cleared first, with no blending, so earlier canvas content can't leak into the
  // mask.
  kit::SetBlend(kit::Blend::None, 255);
  kit::FillRect(0, 0, w, h, 0);
  kit::DrawText(kMargin, kMargin, text.c_str(), 0xFFFF, handle);
  const std::uint16_t* canvas = kit::Canvas();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Reads the 6-bit green field of each 16-bit canvas pixel as coverage, since the text is
      // drawn white. It is scaled to 0..255: 63 gives 255 and 32 gives 129.
      int g6 = (canvas[y * kit::kScreenWidth + x] >> 5) & 63;
      if (g6 > 0) mask.Mix(x, y, C(255, 255, 255), g6 * 255 / 63);
    }
  }
  return mask;
}

void Text(Pic& dst, int x, int y, const std::string& text, Font font, Rgb colour) {
  dst.BlitTinted(TextMask(text, font), x - kMargin, y - kMargin, colour);
}

// Stamps the outline mask at every offset within roughly a disc of radius width, then the fill on
// top. For width 4 the limit is 20, so offset (4,2) is used but (4,3) is not; width 0 stamps the
// outline once under the fill.
void TextOutlined(Pic& dst, int x, int y, const std::string& text, Font font, Rgb colour, Rgb outline, int width) {
  Pic mask = TextMask(text, font);
  for (int dy = -width; dy <= width; ++dy) {
    for (int dx = -width; dx <= width; ++dx) {
      if (dx * dx + dy * dy > width * width + width) continue;
      dst.BlitTinted(mask, x - kMargin + dx, y - kMargin + dy, outline);
    }
  }
  dst.BlitTinted(mask, x - kMargin, y - kMargin, colour);
}

// Centres horizontally on cx using the measured width; y is still the top.
void TextCentred(Pic& dst, int cx, int y, const std::string& text, Font font, Rgb colour) {
  Text(dst, cx - TextWidth(text, font) / 2, y, text, font, colour);
}

}  // namespace content::art
