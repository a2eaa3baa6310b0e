// Pixel art for map tiles: a 16 x 16 tile with coverage, colours, shapes and outlines, and
// the registry of named tile painters that the sheet legends refer to.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace content::maps {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};
constexpr Rgb Hex(std::uint32_t v) { return Rgb{int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)}; }
// A colour written "#RRGGBB"; false for anything else.
bool ParseColour(const std::string& text, Rgb* out);
// Lighter (d > 0) or darker (d < 0), channel by channel, clamped.
Rgb Shade(Rgb c, int d);

constexpr int kT = 16;  // tile side in pixels

// One tile: colours and a coverage bit per pixel. Objects are painted on an empty tile, given
// an outline, then laid over their ground.
class Tile {
 public:
  Tile() = default;
  explicit Tile(Rgb fill);

  bool In(int x, int y) const { return x >= 0 && y >= 0 && x < kT && y < kT; }
  bool Opaque(int x, int y) const { return In(x, y) && on_[y][x]; }
  Rgb Get(int x, int y) const { return px_[y][x]; }
  void Set(int x, int y, Rgb c);
  void Erase(int x, int y);
  void Fill(Rgb c);
  void Rect(int x, int y, int w, int h, Rgb c);
  void HLine(int x0, int x1, int y, Rgb c);
  void VLine(int x, int y0, int y1, Rgb c);
  void Disc(double cx, double cy, double r, Rgb c);
  void Ellipse(double cx, double cy, double rx, double ry, Rgb c);
  // Outlines every opaque region: empty pixels touching it (4 neighbours) become c.
  void Outline(Rgb c);
  // Darkens the opaque pixels right of and below the light: a simple round shading.
  void Shadow(int dx, int dy, int d);
  // Lays src over this tile where src is opaque.
  void Over(const Tile& src);

 private:
  Rgb px_[kT][kT] = {};
  bool on_[kT][kT] = {};
};

// A small deterministic generator, so the same sheet is painted every time.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed * 2654435761u + 0x9E3779B97F4A7C15ull) { Next(); }
  std::uint32_t Next();
  int Range(int lo, int hi);  // inclusive
  bool Chance(double p);

 private:
  std::uint64_t s_;
};

// Neighbour bits of an autotile: set where the neighbour belongs to the same material.
enum Side : int { kN = 1, kE = 2, kS = 4, kW = 8 };

// What a painter gets: the sheet's colours, the legend entry's arguments, the variant or
// neighbour mask, and the painted ground to lay objects over.
struct PaintArgs {
  const std::map<std::string, Rgb>* colours = nullptr;
  std::map<std::string, std::string> args;
  int mask = kN | kE | kS | kW;
  int variant = 0;
  Tile ground;  // the tile named by on=, or the sheet's ground

  // A colour by name: the entry's argument, else the sheet's colour, else the fallback.
  Rgb C(const std::string& name, Rgb fallback) const;
  std::string Arg(const std::string& name, const std::string& fallback = "") const;
};

enum class Layout {
  kSingle,    // one tile
  kVariants,  // several look-alike tiles, spread over the map by position
  kAuto,      // sixteen tiles, one per neighbour mask
};

struct Painter {
  Layout layout = Layout::kSingle;
  int variants = 1;
  void (*paint)(Tile& t, const PaintArgs& a) = nullptr;
};

// The painter of a name, or nullptr.
const Painter* FindPainter(const std::string& name);

}  // namespace content::maps
