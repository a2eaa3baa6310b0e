// The back buffer and the pixel operations that pictures, shapes and text share. Internal to
// the kit.
#pragma once

#include <cstdint>

namespace kit::detail {

constexpr int kW = 1024;
constexpr int kH = 768;

// The back buffer, RGB565, row-major.
extern std::uint16_t gCanvas[kW * kH];

// The blend state set by SetBlend: alpha 255 and off means plain writes.
struct BlendState {
  bool on = false;
  int alpha = 255;
};
extern BlendState gBlend;

// Mixes src over dst with weight a (0..255).
inline std::uint16_t Mix565(std::uint16_t dst, std::uint16_t src, int a) {
  if (a >= 255) return src;
  if (a <= 0) return dst;
  int dr = dst >> 11, dg = (dst >> 5) & 63, db = dst & 31;
  int sr = src >> 11, sg = (src >> 5) & 63, sb = src & 31;
  int r = dr + ((sr - dr) * a + 127) / 255;
  int g = dg + ((sg - dg) * a + 127) / 255;
  int b = db + ((sb - db) * a + 127) / 255;
  return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

// Draws a w x h coverage mask (0..255 per pixel, rows `stride` bytes apart) in one colour with
// its top-left at (x, y), clipped to the screen, under the current blend.
void BlitCoverage(int x, int y, int w, int h, const std::uint8_t* coverage, int stride, std::uint16_t colour);

}  // namespace kit::detail
