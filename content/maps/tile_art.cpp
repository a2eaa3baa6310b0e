// Pixel art for map tiles: the tile, its shapes, outlines and colours.
#include "tile_art.h"

#include <algorithm>
#include <cmath>

namespace content::maps {

namespace {
int Clamp(int v) { return std::clamp(v, 0, 255); }
}  // namespace

// Adds d to every channel and clamps each one, so {250, 10, 100} shaded by 20 becomes {255, 30,
// 120}.
Rgb Shade(Rgb c, int d) { return Rgb{Clamp(c.r + d), Clamp(c.g + d), Clamp(c.b + d)}; }

bool ParseColour(const std::string& text, Rgb* out) {
  // Only '#' followed by exactly six hex digits is accepted, in either letter case, so "#fff"
  // fails.
  if (text.size() != 7 || text[0] != '#') return false;
  std::uint32_t v = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return false;
    // Six digits fit in 24 bits, so v cannot overflow; "#1A2B3C" gives 0x1A2B3C, which Hex splits
    // into {26, 43, 60}.
    v = v * 16 + static_cast<std::uint32_t>(digit);
  }
  *out = Hex(v);
  return true;
}

Tile::Tile(Rgb fill) { Fill(fill); }

void Tile::Set(int x, int y, Rgb c) {
  // Coordinates outside the tile are dropped silently, so shapes may run past the edges; each
  // drawn pixel also becomes covered.
  if (!In(x, y)) return;
  px_[y][x] = c;
  on_[y][x] = true;
}

void Tile::Erase(int x, int y) {
  // Only coverage is cleared; the stored colour stays.
  if (In(x, y)) on_[y][x] = false;
}

void Tile::Fill(Rgb c) {
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) Set(x, y, c);
  }
}

void Tile::Rect(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) Set(i, j, c);
  }
}

void Tile::HLine(int x0, int x1, int y, Rgb c) {
  // Both endpoints are drawn, in either order.
  for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Set(x, y, c);
}

void Tile::VLine(int x, int y0, int y1, Rgb c) {
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) Set(x, y, c);
}

void Tile::Disc(double cx, double cy, double r, Rgb c) { Ellipse(cx, cy, r, r, c); }

void Tile::Ellipse(double cx, double cy, double rx, double ry, Rgb c) {
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      // Pixel centres are tested, so Disc(8, 8, 2) covers x 6 to 9 on row 7.
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
    }
  }
}

void Tile::Outline(Rgb c) {
  // Marks are collected before any are drawn, so new outline pixels do not spawn a second ring.
  bool mark[kT][kT] = {};
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (on_[y][x]) continue;
      mark[y][x] = Opaque(x - 1, y) || Opaque(x + 1, y) || Opaque(x, y - 1) || Opaque(x, y + 1);
    }
  }
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (mark[y][x]) Set(x, y, c);
    }
  }
}

void Tile::Shadow(int dx, int dy, int d) {
  // Snapshot so that each test reads the original coverage and colours, not pixels already shaded
  // in this pass.
  Rgb copy[kT][kT];
  bool was[kT][kT];
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      copy[y][x] = px_[y][x];
      was[y][x] = on_[y][x];
    }
  }
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (!was[y][x]) continue;
      int sx = x + dx, sy = y + dy;
      // A covered pixel is shaded when its neighbour at the offset is empty or off the tile;
      // coverage never changes.
      bool edge = sx < 0 || sy < 0 || sx >= kT || sy >= kT || !was[sy][sx];
      if (edge) px_[y][x] = Shade(copy[y][x], d);
    }
  }
}

void Tile::Over(const Tile& src) {
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (src.on_[y][x]) Set(x, y, src.px_[y][x]);
    }
  }
}

std::uint32_t Rng::Next() {
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  // An xorshift64* step whose output is the high 32 bits of the product.
  return static_cast<std::uint32_t>((s_ * 0x2545F4914F6CDD1Dull) >> 32);
}

int Rng::Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1)); }

// The low 24 bits, taken as a fraction of 2^24, are compared with p, so p <= 0 never succeeds and
// p >= 1 always does.
bool Rng::Chance(double p) { return (Next() & 0xFFFFFF) < p * 0x1000000; }

Rgb PaintArgs::C(const std::string& name, Rgb fallback) const {
  auto a = args.find(name);
  Rgb c;
  // An argument that is present but not a valid colour falls through to the sheet colour of the
  // same name.
  if (a != args.end() && ParseColour(a->second, &c)) return c;
  if (colours) {
    auto named = colours->find(name);
    if (named != colours->end()) return named->second;
  }
  return fallback;
}

std::string PaintArgs::Arg(const std::string& name, const std::string& fallback) const {
  auto a = args.find(name);
  return a == args.end() ? fallback : a->second;
}

}  // namespace content::maps
