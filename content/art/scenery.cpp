// Scenery pieces shared by the backgrounds: clouds, crowds, trees, UI panels and noise.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace content::art {

// Multiplies the coordinates and seed by odd constants with unsigned wrap-around, then xor-shifts.
// The same inputs always give the same value.
double Hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits divided by 2^24 give a value in [0, 1), so it never reaches 1.
  return (h & 0xFFFFFF) / 16777216.0;
}

// Hashes the four corners of the unit cell and blends them. At integer points it returns that
// corner's Hash01 value.
double ValueNoise(double x, double y, std::uint32_t seed) {
  // floor rather than truncation puts negative coordinates in the right cell: x = -0.3 gives x0 =
  // -1 and fx = 0.7.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  double fx = x - x0, fy = y - y0;
  // Smoothstep has zero slope at 0 and 1, so neighbouring cells join without creases. s(0.5) =
  // 0.5.
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  double a = Hash01(x0, y0, seed), b = Hash01(x0 + 1, y0, seed);
  double c = Hash01(x0, y0 + 1, seed), d = Hash01(x0 + 1, y0 + 1, seed);
  double top = a + (b - a) * s(fx), bottom = c + (d - c) * s(fx);
  return top + (bottom - top) * s(fy);
}

// Draws on a scratch picture with a 4 px margin and blits it back by -4, so the body starts at x.
// The height h is never below 8.
void Cloud(Pic& p, int x, int y, int w, Rgb light, Rgb shade) {
  // A long body with round puffs on top and a flat, shaded underside.
  int h = std::max(8, w / 3);
  Pic c(w + 8, h * 2 + 8);
  double base = 4 + h * 1.2;
  c.Ellipse(4 + w / 2.0, base, w / 2.0, h * 0.38, light);
  // Gives one puff per 22 px of width, at least two: w = 100 gives 4.
  int n = std::max(2, w / 22);
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    // Puffs swell towards the middle: t = 0.5 gives 0.70 h, and n = 2 gives about 0.62 h each.
    double r = h * (0.42 + 0.28 * std::sin(t * 3.14159));
    c.Disc(4 + w * (0.12 + 0.76 * t), base - r * 0.45, r, light);
  }
  for (int yy = 0; yy < c.H(); ++yy)
    for (int xx = 0; xx < c.W(); ++xx) {
      if (!c.Opaque(xx, yy)) continue;
      // Erasing below the body gives the flat underside. The band above is shaded, and a
      // checkerboard blend softens its top edge.
      if (yy > base + h * 0.22) c.Erase(xx, yy);
      else if (yy > base + h * 0.02) c.Set(xx, yy, shade);
      else if (yy > base - h * 0.1 && ((xx + yy) % 2 == 0)) c.Set(xx, yy, Lerp(light, shade, 0.5));
    }
  p.Blit(c, x - 4, y - 4);
}

void Crowd(Pic& p, int x, int y, int w, int h, std::uint32_t seed, double density) {
  static const Rgb kShirts[] = {pal::kRed, pal::kBlue, pal::kWhite, pal::kYellow, pal::kGrassLight, pal::kOrange,
                                pal::kPink, pal::kNavy, pal::kCream, pal::kTeal};
  static const Rgb kHeads[] = {pal::kHairBlack, pal::kHairBrown, pal::kSkinFair, pal::kHairBlack, pal::kSkinTan};
  // Slots are 3 px apart across and 4 px down, with odd rows shifted 1 px.
  for (int row = 0; row * 4 < h; ++row) {
    int yy = y + row * 4;
    for (int col = 0; col * 3 < w; ++col) {
      int xx = x + col * 3 + (row % 2);
      double r = Hash01(xx, yy, seed);
      // density is the filled share: 0.9 leaves about a tenth of the slots empty.
      if (r > density) continue;
      // Seeds +1 and +2 decorrelate the picks. Because Hash01 < 1, the index stays in range.
      Rgb shirt = kShirts[static_cast<int>(Hash01(xx, yy, seed + 1) * 10) % 10];
      Rgb head = kHeads[static_cast<int>(Hash01(xx, yy, seed + 2) * 5) % 5];
      p.Set(xx, yy, head);
      p.Set(xx + 1, yy, head);
      p.Set(xx, yy + 1, shirt);
      p.Set(xx + 1, yy + 1, ShadeOf(shirt));
      p.Set(xx, yy + 2, ShadeOf(shirt));
    }
  }
}

// The trunk spans 1.6 to 2.8 size down the scratch picture, so the blit puts its foot at (x, y).
void Tree(Pic& p, int x, int y, int size, Rgb leaf) {
  Pic t(size * 2 + 4, size * 3 + 4);
  double cx = size + 2;
  t.Rect(static_cast<int>(cx - size * 0.12), static_cast<int>(size * 1.6), std::max(2, static_cast<int>(size * 0.24)),
         static_cast<int>(size * 1.2), pal::kWoodDark);
  t.Disc(cx, size * 1.1, size * 0.95, ShadeOf(leaf));
  t.Disc(cx - size * 0.15, size * 0.95, size * 0.8, leaf);
  t.Disc(cx - size * 0.35, size * 0.75, size * 0.35, LightOf(leaf));
  t.Outline(Lerp(ShadeOf(leaf), pal::kInk, 0.5));
  p.Blit(t, x - static_cast<int>(cx), y - static_cast<int>(size * 2.8));
}

void Panel(Pic& p, int x, int y, int w, int h, Rgb fill, Rgb border) {
  p.Rect(x, y, w, h, fill);
  p.Frame(x, y, w, h, border, 1);
  p.HLine(x + 1, x + w - 2, y + 1, Lerp(fill, pal::kWhite, 0.5));
  p.VLine(x + 1, y + 1, y + h - 2, Lerp(fill, pal::kWhite, 0.5));
  p.HLine(x + 1, x + w - 2, y + h - 2, Lerp(fill, border, 0.4));
  p.VLine(x + w - 2, y + 1, y + h - 2, Lerp(fill, border, 0.4));
}

}  // namespace content::art
