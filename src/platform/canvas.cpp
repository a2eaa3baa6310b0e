// The back buffer and the shapes drawn on it: rectangles, circles, blend, coverage masks.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backend.h"
#include "platform/detail/canvas.h"
#include "platform/kit.h"

namespace kit::detail {

std::uint16_t gCanvas[kW * kH];
BlendState gBlend;

namespace {

inline std::uint16_t Colour(int c) { return static_cast<std::uint16_t>(c & 0xFFFF); }

// Writes colour over the span [x1, x2) of row y, clipped, under the blend.
void Span(int y, int x1, int x2, std::uint16_t colour) {
  if (y < 0 || y >= kH) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kW);
  if (x1 >= x2) return;
  std::uint16_t* row = gCanvas + y * kW;
  if (!gBlend.on) {
    std::fill(row + x1, row + x2, colour);
  } else {
    for (int x = x1; x < x2; ++x) row[x] = Mix565(row[x], colour, gBlend.alpha);
  }
}

void Plot(int x, int y, std::uint16_t colour) {
  if (x < 0 || y < 0 || x >= kW || y >= kH) return;
  std::uint16_t& p = gCanvas[y * kW + x];
  p = gBlend.on ? Mix565(p, colour, gBlend.alpha) : colour;
}

}  // namespace

void BlitCoverage(int x, int y, int w, int h, const std::uint8_t* coverage, int stride, std::uint16_t colour) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, kW), y1 = std::min(y + h, kH);
  int global = gBlend.on ? gBlend.alpha : 255;
  const int sr = colour >> 11, sg = (colour >> 5) & 63, sb = colour & 31;
  for (int py = y0; py < y1; ++py) {
    const std::uint8_t* src = coverage + (py - y) * stride + (x0 - x);
    std::uint16_t* dst = gCanvas + py * kW;
    for (int px = x0; px < x1; ++px, ++src) {
      int a = *src;
      if (a == 0) continue;
      if (global != 255) a = a * global / 255;
      if (a >= 255) {
        dst[px] = colour;
        continue;
      }
      // Weight 0..256 so that full coverage is exact and the divide is a shift.
      int wgt = a + (a >> 7);
      std::uint16_t d = dst[px];
      int dr = d >> 11, dg = (d >> 5) & 63, db = d & 31;
      dr += ((sr - dr) * wgt + 128) >> 8;
      dg += ((sg - dg) * wgt + 128) >> 8;
      db += ((sb - db) * wgt + 128) >> 8;
      dst[px] = static_cast<std::uint16_t>((dr << 11) | (dg << 5) | db);
    }
  }
}

}  // namespace kit::detail

namespace kit {

using namespace detail;

const std::uint16_t* Canvas() { return gCanvas; }
std::uint16_t* MutableCanvas() { return gCanvas; }

void ClearScreen() { std::memset(gCanvas, 0, sizeof(gCanvas)); }

void SetBlend(Blend mode, int alpha) {
  gBlend.on = mode == Blend::Alpha;
  gBlend.alpha = std::clamp(alpha, 0, 255);
  if (!gBlend.on) gBlend.alpha = 255;
}

void FillRect(int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  std::uint16_t c = Colour(colour);
  for (int y = std::max(y1, 0); y < std::min(y2, kH); ++y) Span(y, x1, x2, c);
}

void StrokeRect(int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  std::uint16_t c = Colour(colour);
  Span(y1, x1, x2, c);
  if (y2 - 1 > y1) Span(y2 - 1, x1, x2, c);
  for (int y = y1 + 1; y < y2 - 1; ++y) {
    Plot(x1, y, c);
    if (x2 - 1 > x1) Plot(x2 - 1, y, c);
  }
}

void FillCircle(int cx, int cy, int r, int colour) {
  if (r < 0) return;
  std::uint16_t c = Colour(colour);
  // Only the rows on screen are walked, in 64-bit, so no radius or centre can overflow.
  long long top = std::max<long long>(-static_cast<long long>(r), -static_cast<long long>(cy));
  long long bottom = std::min<long long>(r, static_cast<long long>(kH) - 1 - cy);
  for (long long dy = top; dy <= bottom; ++dy) {
    double dx = std::floor(std::sqrt(static_cast<double>(r) * r - static_cast<double>(dy) * dy) + 0.5);
    double left = std::max<double>(static_cast<double>(cx) - dx, -1.0);
    double right = std::min<double>(static_cast<double>(cx) + dx + 1.0, kW + 1.0);
    Span(static_cast<int>(cy + dy), static_cast<int>(left), static_cast<int>(right), c);
  }
}

void StrokeCircle(int cx, int cy, int r, int colour) {
  // A rim wider than the screen many times over has no visible point worth the walk.
  if (r < 0 || r > 1 << 16) return;
  std::uint16_t c = Colour(colour);
  if (r == 0) {
    Plot(cx, cy, c);
    return;
  }
  // Midpoint circle; each octant point plotted once (blend must not double up).
  int x = r, y = 0, err = 1 - r;
  auto put8 = [&](int px, int py) {
    int pts[8][2] = {{px, py}, {py, px}, {-py, px}, {-px, py}, {-px, -py}, {-py, -px}, {py, -px}, {px, -py}};
    for (int i = 0; i < 8; ++i) {
      bool dup = false;
      for (int j = 0; j < i; ++j) dup |= pts[j][0] == pts[i][0] && pts[j][1] == pts[i][1];
      if (!dup) Plot(cx + pts[i][0], cy + pts[i][1], c);
    }
  };
  while (x >= y) {
    put8(x, y);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

}  // namespace kit
