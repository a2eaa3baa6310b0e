// The art module's drawing surface: RGB pictures with coverage, hard-edged shapes, dithered
// fills, sprite outlines, scaling, and text rendered with the kit's own fonts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codecs/image.h"

namespace content::art {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};
constexpr Rgb C(int r, int g, int b) {
  return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}
constexpr Rgb Hex(std::uint32_t rgb) { return C((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }
// t = 0 gives a, t = 1 gives b.
Rgb Lerp(Rgb a, Rgb b, double t);
// Adds d to every channel (clamped); negative darkens.
Rgb Add(Rgb c, int d);
// Scales every channel by f (clamped).
Rgb Scale(Rgb c, double f);
// Relative luminance (WCAG), 0..1, and the contrast ratio of two colours.
double Luminance(Rgb c);
double Contrast(Rgb a, Rgb b);

// A small deterministic generator (xorshift64*): the same seed gives the same art.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  std::uint32_t Next();
  int Range(int lo, int hi);  // lo..hi inclusive
  double Unit();              // [0, 1)
  bool Chance(double p) { return Unit() < p; }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Range(0, static_cast<int>(v.size()) - 1))];
  }

 private:
  std::uint64_t s_;
};

struct Pt {
  double x, y;
};

// A picture: colours plus a coverage byte per pixel (0 empty, 255 opaque).
class Pic {
 public:
  Pic() = default;
  Pic(int w, int h);            // every pixel empty
  Pic(int w, int h, Rgb fill);  // every pixel opaque

  int W() const { return w_; }
  int H() const { return h_; }
  bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgb Get(int x, int y) const { return px_[Index(x, y)]; }
  int Alpha(int x, int y) const { return In(x, y) ? a_[Index(x, y)] : 0; }
  bool Opaque(int x, int y) const { return Alpha(x, y) > 0; }

  void Set(int x, int y, Rgb c);
  void Mix(int x, int y, Rgb c, int alpha);  // blends over what is there
  void Erase(int x, int y);
  void Fill(Rgb c);

  // Shapes; (x, y, w, h) boxes, and centres and radii in pixel units where a pixel's centre is
  // at +0.5, so shapes with the same numbers always cover the same pixels.
  void Rect(int x, int y, int w, int h, Rgb c);
  void RectMix(int x, int y, int w, int h, Rgb c, int alpha);
  void Frame(int x, int y, int w, int h, Rgb c, int thickness = 1);
  void HLine(int x0, int x1, int y, Rgb c);
  void VLine(int x, int y0, int y1, Rgb c);
  void Line(double x0, double y0, double x1, double y1, Rgb c, double thickness = 1.0);
  void Disc(double cx, double cy, double r, Rgb c);
  void Ellipse(double cx, double cy, double rx, double ry, Rgb c);
  void Ring(double cx, double cy, double r, double thickness, Rgb c);
  void Poly(const std::vector<Pt>& pts, Rgb c);
  void EraseRect(int x, int y, int w, int h);
  // Vertical gradient quantized to `bands` colours with ordered dithering between them.
  void Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom, int bands = 8);
  // Horizontal gradient, same rules.
  void GradientH(int x, int y, int w, int h, Rgb left, Rgb right, int bands = 8);
  // Ordered 4x4 dither of b over a: level 0 is all a, 16 all b.
  void Dither(int x, int y, int w, int h, Rgb a, Rgb b, int level);
  // Replaces colour `from` by `to` inside the box.
  void Recolour(int x, int y, int w, int h, Rgb from, Rgb to);

  // Draws src with its top-left at (x, y), honouring its coverage.
  void Blit(const Pic& src, int x, int y);
  // Draws src over this picture with its own alpha times `alpha`.
  void BlitAlpha(const Pic& src, int x, int y, int alpha);
  // Paints every opaque pixel of src in one colour (a silhouette or shadow).
  void BlitTinted(const Pic& src, int x, int y, Rgb c);

  // Puts `c` on every empty pixel that touches an opaque one (4 neighbours, or 8 with corners).
  void Outline(Rgb c, bool corners = false);
  Pic Scaled(int factor) const;                   // nearest neighbour
  Pic Resized(int w, int h) const;                // box filter (for review sheets)
  Pic Crop(int x, int y, int w, int h) const;
  Pic Flipped() const;                            // mirrored left to right

  // The picture for an encoder: empty pixels become black. With keyed, every opaque pixel is
  // kept at least (24, 24, 24) so that it survives the reduction to 565 and the colour key.
  kit::Image ToImage(bool keyed = false) const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * w_ + x; }
  int w_ = 0, h_ = 0;
  std::vector<Rgb> px_;
  std::vector<std::uint8_t> a_;
};

// Text through the kit's fonts. Strings are CP932 (ordinary literals in this module). The
// glyphs are rendered on the kit's canvas, which serves as scratch space: these calls are for
// the generator, never while a screen is on the canvas.
struct Font {
  int size = 16;
  bool pop = false;       // the title face ("HG創英角ﾎﾟｯﾌﾟ体"); else the default face
  int thickness = -1;     // 2 or more is bolder
};
// The text's coverage as an opaque-white picture (alpha carries the glyphs).
Pic TextMask(const std::string& text, Font font);
int TextWidth(const std::string& text, Font font);
void Text(Pic& dst, int x, int y, const std::string& text, Font font, Rgb colour);
// Text with an outline `width` pixels thick around every glyph (and an optional drop shadow).
void TextOutlined(Pic& dst, int x, int y, const std::string& text, Font font, Rgb colour, Rgb outline,
                  int width = 1);
// Text centred on cx.
void TextCentred(Pic& dst, int cx, int y, const std::string& text, Font font, Rgb colour);

}  // namespace content::art
