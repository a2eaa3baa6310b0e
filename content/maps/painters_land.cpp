// Tile painters of the land: grounds, floors, roads, water, woods, hedges and rock; and the
// helpers every painter shares.
#include <cmath>
#include <vector>

#include "painters.h"

namespace content::maps {

namespace {

// Along an edge, how far it bulges: periodic over a tile, so edges run on across tiles.
constexpr int kWobble[16] = {0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0};

// Seeds a generator from the variant, the neighbour mask and a per-painter salt, so a cell with
// the same args always gets the same pattern while different painters still differ. Example:
// variant 2, mask 5, salt 11 gives 2*7919 + 5*131 + 11 = 16504.
Rng RngFor(const PaintArgs& a, int salt) { return Rng(static_cast<std::uint64_t>(a.variant * 7919 + a.mask * 131 + salt)); }

// Short upward tufts of grass: a dark stroke with a lighter tip.
void Tufts(Tile& t, Rng& rng, int n, Rgb dark, Rgb light) {
  // Each tuft is a small V: the root at (x,y) and two dark pixels one row up on either side.
  // Drawing x from 1..14 and y from 2 keeps those neighbours on the tile.
  for (int i = 0; i < n; ++i) {
    int x = rng.Range(1, 14), y = rng.Range(2, 15);
    t.Set(x, y, dark);
    t.Set(x - 1, y - 1, dark);
    t.Set(x + 1, y - 1, dark);
    // The coin is drawn from the same generator, so it shifts every later tuft position too.
    if (rng.Chance(0.5)) t.Set(x, y - 1, light);
  }
}

void PaintGrass(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("grass", Hex(0x68B848));
  t.Fill(base);
  Rng rng = RngFor(a, 11);
  // Variant 0 is the plainer grass with 3 tufts; the others get 5.
  Tufts(t, rng, a.variant == 0 ? 3 : 5, a.C("grassDark", Shade(base, -34)), a.C("grassLight", Shade(base, 30)));
  Speckle(t, rng, 6, a.C("grassLight", Shade(base, 30)));
}

void PaintFlowers(Tile& t, const PaintArgs& a) {
  PaintGrass(t, a);
  // A second generator with its own salt, so the flowers' places do not follow the tufts' draws.
  Rng rng = RngFor(a, 23);
  const Rgb petals[] = {a.C("flowerA", Hex(0xF86878)), a.C("flowerB", Hex(0xF8E060)), a.C("flowerC", Hex(0xF8F8F8))};
  for (int i = 0; i < 5; ++i) {
    int x = rng.Range(2, 13), y = rng.Range(2, 13);
    // Petal colour rotates with the variant: with variant 1 the five flowers take petals 1, 2, 0,
    // 1, 2.
    Rgb p = petals[(i + a.variant) % 3];
    // A plus of four petals round an amber centre; centres in 2..13 keep every petal on the tile.
    t.Set(x, y - 1, p);
    t.Set(x - 1, y, p);
    t.Set(x + 1, y, p);
    t.Set(x, y + 1, p);
    t.Set(x, y, Hex(0xF8B030));
  }
}

void PaintTallGrass(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("grass", Hex(0x68B848));
  t.Fill(base);
  Rng rng = RngFor(a, 31);
  // Blades in clumps: a dark stem, a light tip.
  for (int i = 0; i < 7; ++i) {
    // Clumps are centred in x 2..13, so the outer blades at x-2 and x+2 stay on the tile.
    int x = rng.Range(2, 13), y = rng.Range(5, 14);
    for (int k = -1; k <= 1; ++k) {
      // The middle blade (k = 0) rises from y-3; the side blades start one row lower because (k !=
      // 0) adds 1. Each blade's top pixel is then recoloured as a light tip.
      t.VLine(x + k * 2, y - 3 + (k != 0), y, Shade(base, -42));
      t.Set(x + k * 2, y - 3 + (k != 0), Shade(base, 34));
    }
  }
}

// A flat ground with speckles: sand, snow, dirt, the floor of a cave.
void PaintPlain(Tile& t, const PaintArgs& a, const char* name, Rgb fallback, int dark, int light) {
  Rgb base = a.C(name, fallback);
  t.Fill(base);
  // All four plain grounds share salt 41, so for the same variant and mask their speckles fall on
  // the same pixels.
  Rng rng = RngFor(a, 41);
  Speckle(t, rng, 9, Shade(base, dark));
  Speckle(t, rng, 6, Shade(base, light));
}

void PaintSand(Tile& t, const PaintArgs& a) { PaintPlain(t, a, "sand", Hex(0xF0D898), -30, 14); }
void PaintSnow(Tile& t, const PaintArgs& a) { PaintPlain(t, a, "snow", Hex(0xEEF4FC), -26, 0); }
void PaintDirt(Tile& t, const PaintArgs& a) { PaintPlain(t, a, "dirt", Hex(0xC89860), -34, 20); }
void PaintCave(Tile& t, const PaintArgs& a) { PaintPlain(t, a, "cave", Hex(0x8C7C6C), -30, 16); }

void PaintWoodFloor(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("floor", Hex(0xD8A060));
  t.Fill(base);
  Rgb line = Shade(base, -44);
  // Planks of slightly different tones, so a large floor does not read as one flat colour.
  static const int kTone[4][4] = {{0, -10, 6, -4}, {-6, 4, -12, 2}, {8, -2, -6, 0}, {-4, 0, 10, -14}};
  // Four planks, three rows tall at y 0, 4, 8 and 12, toned by the variant's row of kTone; the
  // rows between become the dark seams drawn next.
  for (int row = 0; row < 4; ++row) t.Rect(0, row * 4, 16, 3, Shade(base, kTone[a.variant % 4][row]));
  for (int y = 3; y < kT; y += 4) t.HLine(0, 15, y, line);
  for (int row = 0; row < 4; ++row) {
    // Each plank's butt joint moves with row and variant; variant 0 puts them at x 3, 10, 1 and 8.
    int joint = (row * 7 + a.variant * 5 + 3) % 16;
    t.VLine(joint, row * 4, row * 4 + 2, line);
    t.HLine(0, 15, row * 4, Shade(base, 14 + kTone[a.variant % 4][row]));
  }
  // A knot in one plank, nail heads at the joints of another.
  if (a.variant == 1) {
    t.Ellipse(10, 5.5, 1.8, 1.0, Shade(base, -34));
    t.Set(10, 5, Shade(base, -52));
  }
  if (a.variant == 3) {
    // These repeat the joint formula for rows 2 and 1 of variant 3 (joints at x 0 and 9) and add
    // 1, so each nail head sits just right of a joint, at (1,9) and (10,5).
    t.Set((2 * 7 + 15 + 3) % 16 + 1, 9, Shade(base, -60));
    t.Set((7 + 15 + 3) % 16 + 1, 5, Shade(base, -60));
  }
}

void PaintTileFloor(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("tile", Hex(0xE8ECF0));
  t.Fill(base);
  Rgb line = Shade(base, -40);
  // Dark bottom and right edges with light top and left ones give each tile a bevel; side by side,
  // a dark edge meets the next tile's light edge as the grout line.
  t.HLine(0, 15, 15, line);
  t.VLine(15, 0, 15, line);
  t.HLine(0, 14, 0, Shade(base, 12));
  t.VLine(0, 0, 14, Shade(base, 12));
  // checker=1 darkens two opposite 7 x 7 quarters inside the bevel, so a tiled area alternates.
  if (a.Arg("checker") == "1") {
    t.Rect(1, 1, 7, 7, Shade(base, -14));
    t.Rect(8, 8, 7, 7, Shade(base, -14));
  }
  // Now and then a service plate or a floor drain, so a laboratory floor is not bare.
  if (a.variant == 1) {
    t.Rect(4, 4, 8, 8, Shade(base, -22));
    t.Rect(5, 5, 6, 6, Shade(base, -8));
    // Screw heads at the plate's corners: (4,4), (11,4), (4,11), (11,11).
    for (int k = 0; k < 4; ++k) t.Set(4 + (k % 2) * 7, 4 + (k / 2) * 7, Shade(base, -50));
  } else if (a.variant == 2) {
    t.Disc(8, 8, 3.2, Shade(base, -30));
    for (int k = 6; k <= 10; k += 2) t.VLine(k, 6, 10, Shade(base, -60));
  }
}

// Flagstones: four stones of a tile, offset on every other row of tiles.
void PaintFlagstones(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("stone", Hex(0xB8B0A8));
  Rgb mortar = Shade(base, -48);
  t.Fill(mortar);
  Rng rng = RngFor(a, 53);
  const int xs[2][3] = {{0, 8, 16}, {0, 5, 12}};
  for (int row = 0; row < 2; ++row) {
    // The variant swaps which row takes which cut list, so stones on neighbouring rows of tiles do
    // not line up.
    const int* cut = xs[(row + a.variant) % 2];
    for (int k = 0; k < 2; ++k) {
      Rgb c = Shade(base, rng.Range(-10, 10));
      // A stone covers x0..x1-1 and rows y0..y1, leaving column x1 and the row below as mortar.
      // With cuts {0,8,16} the stones span 0..6 and 8..14; with {0,5,12}, 0..3 and 5..10, and
      // columns 11..15 stay mortar.
      int x0 = cut[k], x1 = cut[k + 1] - 1, y0 = row * 8, y1 = row * 8 + 6;
      t.Rect(x0, y0, x1 - x0, y1 - y0 + 1, c);
      t.HLine(x0, x1 - 1, y0, Shade(c, 18));
    }
  }
  Speckle(t, rng, 4, Shade(base, -20));
}

void PaintCobbles(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("cobble", Hex(0xC8B8A0));
  Rgb gap = Shade(base, -52);
  t.Fill(gap);
  Rng rng = RngFor(a, 61);
  for (int row = 0; row < 4; ++row) {
    // Odd rows shift by 2 and odd variants by 1 more, starting the row left of the tile. Row 1 of
    // variant 1 gives off = 3: stones at x -3, 1, 5, 9, 13.
    int off = (row % 2) * 2 + a.variant % 2;
    for (int x = -off; x < kT; x += 4) {
      Rgb c = Shade(base, rng.Range(-12, 12));
      t.Rect(x, row * 4, 3, 3, c);
      t.Set(x, row * 4, Shade(c, 20));
    }
  }
}

void PaintDeck(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("deck", Hex(0xC08850));
  t.Fill(base);
  for (int x = 3; x < kT; x += 4) t.VLine(x, 0, 15, Shade(base, -40));
  for (int k = 0; k < 4; ++k) {
    // One grain mark per board, moved by the variant; variant 0 puts them at y 0, 5, 10, 15 and
    // their nails 8 rows lower with wrap, at y 8, 13, 2, 7.
    int y = (k * 5 + a.variant * 3) % 16;
    t.HLine(k * 4, k * 4 + 2, y, Shade(base, -28));
    t.Set(k * 4 + 1, (y + 8) % 16, Shade(base, -50));  // a nail
  }
}

// ---------------------------------------------------------------- autotiles over a ground

// A surface that lies on its ground (a road, a carpet): the ground shows on the sides where
// the neighbour is not the same surface, with a soft rounded border.
void PaintSurface(Tile& t, const PaintArgs& a, Rgb base, Rgb dark, Rgb light, Rgb border, int inset, bool wobble,
                  int speckles) {
  // Starting from the ground means whatever the shape cuts away shows the ground.
  t = Ground(a);
  Rng rng = RngFor(a, 71);
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      // A set mask bit means that neighbour is the same surface; InsideEdges does not cut that
      // side, so the fill runs to the tile edge and meets the neighbour.
      if (InsideEdges(x, y, a.mask, inset, 3, wobble)) t.Set(x, y, base);
    }
  }
  for (int i = 0; i < speckles; ++i) {
    int x = rng.Range(0, 15), y = rng.Range(0, 15);
    // Speckles test one pixel deeper than the fill, so none lands on the ring the border pass
    // recolours.
    if (InsideEdges(x, y, a.mask, inset + 1, 3, wobble)) t.Set(x, y, rng.Chance(0.6) ? dark : light);
  }
  // The border: surface pixels next to ground.
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (!InsideEdges(x, y, a.mask, inset, 3, wobble)) continue;
      bool edge = false;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int nx = x + dx, ny = y + dy;
        // Off-tile neighbours are skipped, so where the surface carries on into the next tile no
        // border is drawn.
        if (nx < 0 || ny < 0 || nx >= kT || ny >= kT) continue;
        if (!InsideEdges(nx, ny, a.mask, inset, 3, wobble)) edge = true;
      }
      if (edge) t.Set(x, y, border);
    }
  }
}

void PaintPath(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("path", Hex(0xE0C088));
  PaintSurface(t, a, base, Shade(base, -30), Shade(base, 18), a.C("pathEdge", Shade(base, -46)), 2, true, 10);
}

// A paved street: rounded setts in a running bond, with a kerb where the street ends.
void PaintPavement(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("pave", Hex(0xD8D0C0));
  t = Ground(a);
  Rgb kerb = a.C("kerb", Shade(base, -56));
  Rgb joint = Shade(base, -34);
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (!InsideEdges(x, y, a.mask, 1, 1, false)) continue;
      // Setts are 4 x 4 cells; every other row of them shifts 2 pixels, giving a running bond.
      int row = y / 4, off = (row % 2) * 2;
      int sx = (x + off) % 4, sy = y % 4;
      // Each cell's last row and column are joint, and so is its top-left pixel, rounding that
      // corner; of the rest the top row and left column are lit and (2,2) is darkened.
      bool gap = sy == 3 || sx == 3 || (sx == 0 && sy == 0);
      Rgb c = gap ? joint : ((sx == 0 || sy == 0) ? Shade(base, 14) : base);
      if (!gap && sx == 2 && sy == 2) c = Shade(base, -12);
      t.Set(x, y, c);
    }
  }
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      bool in = InsideEdges(x, y, a.mask, 1, 1, false);
      // The kerb is the one-pixel ring between inset 1 and inset 2, which only exists on open
      // sides.
      if (in && !InsideEdges(x, y, a.mask, 2, 1, false)) t.Set(x, y, kerb);
    }
  }
}

void PaintCarpet(Tile& t, const PaintArgs& a) {
  Rgb base = a.C("carpet", Hex(0xC04848));
  t = Ground(a);
  Rgb trim = a.C("carpetTrim", Hex(0xE8C050));
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (!InsideEdges(x, y, a.mask, 1, 0, false)) continue;
      // Inside inset 1 but outside inset 3: a two-pixel trim along open sides, with square corners
      // from radius 0.
      bool rim = !InsideEdges(x, y, a.mask, 3, 0, false);
      t.Set(x, y, rim ? trim : ((x + y) % 4 == 0 ? Shade(base, -16) : base));
    }
  }
}

void PaintField(Tile& t, const PaintArgs& a) {
  Rgb soil = a.C("soil", Hex(0x9C6C40));
  t = Ground(a);
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (!InsideEdges(x, y, a.mask, 1, 1, false)) continue;
      t.Set(x, y, (y % 4 == 0) ? Shade(soil, -30) : soil);
    }
  }
  Rgb leaf = a.C("crop", Hex(0x58B040));
  for (int y = 2; y < kT; y += 4) {
    for (int x = 2; x < kT; x += 4) {
      // Sprouts on a 4-pixel lattice need inset 2, so none sits on the soil's outer pixel.
      if (!InsideEdges(x, y, a.mask, 2, 1, false)) continue;
      t.Set(x, y, leaf);
      t.Set(x - 1, y - 1, leaf);
      t.Set(x + 1, y - 1, Shade(leaf, 30));
    }
  }
}

void PaintWater(Tile& t, const PaintArgs& a) {
  Rgb water = a.C("water", Hex(0x4890E8));
  Rgb deep = a.C("waterDark", Shade(water, -40));
  Rgb glint = a.C("waterLight", Hex(0xB8E0F8));
  Rgb shore = a.C("shore", Hex(0xF0F8F8));
  t = Ground(a);
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      // The ring at inset 2 becomes shore foam, the one at inset 3 deep water, and open water
      // starts at inset 4.
      if (!InsideEdges(x, y, a.mask, 2, 4, true)) continue;
      bool rim = !InsideEdges(x, y, a.mask, 3, 4, true);
      bool rim2 = !InsideEdges(x, y, a.mask, 4, 4, true);
      t.Set(x, y, rim ? shore : rim2 ? deep : water);
    }
  }
  // Wave glints, two short strokes, in the open water.
  int off = (a.variant * 5) % 8;
  for (auto [gx, gy] : {std::pair{3 + off % 4, 4}, {9 - off % 3, 11}}) {
    for (int k = 0; k < 3; ++k) {
      // Glints need inset 5, so a narrow inlet shows none.
      if (InsideEdges(gx + k, gy, a.mask, 5, 4, true)) t.Set(gx + k, gy, glint);
    }
    if (InsideEdges(gx + 1, gy + 1, a.mask, 5, 4, true)) t.Set(gx + 1, gy + 1, Shade(water, 20));
  }
}

void PaintIce(Tile& t, const PaintArgs& a) {
  Rgb ice = a.C("ice", Hex(0xA8D8F0));
  t = Ground(a);
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (!InsideEdges(x, y, a.mask, 1, 3, false)) continue;
      bool rim = !InsideEdges(x, y, a.mask, 2, 3, false);
      // Streaks fall where x - y is a multiple of 8; adding 16 keeps the left operand of %
      // non-negative, since x - y reaches -15.
      t.Set(x, y, rim ? Shade(ice, -40) : ((x - y + 16) % 8 == 0 ? Hex(0xF0F8FF) : ice));
    }
  }
}

// ---------------------------------------------------------------- solid autotiles

// Canopy of a wood: round crowns on a staggered lattice, each overlapping the one above it.
// Where the wood ends the canopy is cut along a wobbling, outlined edge, and at the southern
// edge the trunks show below the last crowns.
void PaintForest(Tile& t, const PaintArgs& a) {
  Rgb leaf = a.C("leaf", Hex(0x3C9840));
  Rgb dark = a.C("leafDark", Shade(leaf, -38));
  Rgb light = a.C("leafLight", Shade(leaf, 38));
  Rgb gapColour = Shade(leaf, -72);
  Rgb ink = Ink(Shade(leaf, -96));
  Rgb bark = a.C("bark", Hex(0x8C5C30));
  const double r = 4.9;
  const bool n = a.mask & kN, e = a.mask & kE, s = a.mask & kS, w = a.mask & kW;
  // Whether the tile at offset (tx,ty) is forest: a diagonal neighbour counts when both its side
  // bits are set, as the mask has no diagonal bits.
  auto tileExists = [&](int tx, int ty) {
    bool okX = tx == 0 || (tx < 0 ? w : e);
    bool okY = ty == 0 || (ty < 0 ? n : s);
    return okX && okY;
  };
  // Crowns of this tile near a side where the wood ends are left out, so the edge is a row of
  // whole crowns; along the southern edge the lower row goes, and trunks stand in its place.
  struct Crown {
    double x, y;
  };
  std::vector<Crown> crowns;
  // Crown centres on an 8-pixel lattice spanning this tile and a margin into neighbours: rows at y
  // -4, 4, 12, 20; even k at x -4..28, odd k at x -8..24. In C++ -1 % 2 is -1, so row k = -1 takes
  // the odd layout.
  for (int k = -1; k <= 2; ++k) {
    int cy = 4 + 8 * k;
    for (int j = -1; j <= 3; ++j) {
      int cx = (k % 2 == 0) ? 4 + 8 * j : 8 * j;
      int tx = cx < 0 ? -1 : cx >= kT ? 1 : 0, ty = cy < 0 ? -1 : cy >= kT ? 1 : 0;
      if (!tileExists(tx, ty)) continue;
      if (tx == 0 && ty == 0) {
        // Without a south neighbour the row at y 12 goes, leaving only the y 4 row in this tile;
        // without a west one the centre at x 0 goes.
        if ((!w && cx < 3) || (!e && cx > 13) || (!s && cy > 8)) continue;
      }
      // Push order runs downward and the covering loop keeps the last match, so each crown draws
      // over the one above.
      crowns.push_back({static_cast<double>(cx), static_cast<double>(cy)});
    }
  }
  t = Ground(a);
  Tile canopy;
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      const Crown* top = nullptr;
      for (const Crown& c : crowns) {
        double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
        if (dx * dx + dy * dy <= r * r) top = &c;
      }
      if (!top) {
        // Gaps deep in the wood are filled dark; others stay transparent so ground shows. Without
        // a south neighbour only rows above 6 are filled, leaving room for trunks.
        bool deep = InsideEdges(x, y, a.mask, 4, 4, false) && (s || y < 6);
        if (deep) canopy.Set(x, y, gapColour);
        continue;
      }
      double fdx = x + 0.5 - top->x, fdy = y + 0.5 - top->y;
      double d = std::sqrt(fdx * fdx + fdy * fdy);
      double hx = fdx + 1.6, hy = fdy + 1.8;
      Rgb c = leaf;
      // The lower half of the outer 0.9 pixel is inked, a spot up-left of centre is lit, and the
      // lower right past fdx + fdy > 3.43 is shaded.
      if (d > r - 0.9 && fdy > 0) c = ink;
      else if (hx * hx + hy * hy < 3.2) c = light;
      else if (fdx + fdy > r * 0.7) c = dark;
      canopy.Set(x, y, c);
    }
  }
  // Trunks go under every y 4 crown, a neighbour's too, onto t before the canopy, so crowns cover
  // their tops.
  if (!s) {
    for (const Crown& c : crowns) {
      if (c.y != 4) continue;
      int cx = static_cast<int>(c.x);
      t.Rect(cx - 3, 13, 6, 2, Shade(t.Get(8, 14), -34));
      t.Rect(cx - 1, 9, 3, 5, bark);
      t.VLine(cx - 1, 9, 13, Shade(bark, -40));
    }
  }
  // The outlined copy goes down first and the plain canopy over it, so canopy pixels stay as
  // painted and only what Outline adds shows.
  Tile lined = canopy;
  lined.Outline(ink);
  t.Over(lined);
  t.Over(canopy);
}

void PaintHedge(Tile& t, const PaintArgs& a) {
  Rgb leaf = a.C("hedge", Hex(0x48A048));
  Rgb ink = Ink(Shade(leaf, -90));
  t = Ground(a);
  Rng rng = RngFor(a, 97);
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (!InsideEdges(x, y, a.mask, 1, 3, false)) continue;
      bool rim = !InsideEdges(x, y, a.mask, 2, 3, false);
      // Without a south neighbour rows 12..15 are darker, the hedge's front face.
      bool bottom = !(a.mask & kS) && y >= 12;
      Rgb c = bottom ? Shade(leaf, -30) : leaf;
      if (rim) c = ink;
      t.Set(x, y, c);
    }
  }
  for (int i = 0; i < 16; ++i) {
    int x = rng.Range(2, 13), y = rng.Range(2, 11);
    if (InsideEdges(x, y, a.mask, 3, 3, false)) t.Set(x, y, rng.Chance(0.5) ? Shade(leaf, 34) : Shade(leaf, -26));
  }
}

// A rock face: blocks of stone with cracks; the top edge is lit, the foot shadowed.
void PaintCliff(Tile& t, const PaintArgs& a) {
  Rgb rock = a.C("rock", Hex(0xA89888));
  Rgb ink = Ink(Shade(rock, -96));
  t = Ground(a);
  Rng rng = RngFor(a, 101);
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      if (!InsideEdges(x, y, a.mask, 1, 2, true)) continue;
      bool rim = !InsideEdges(x, y, a.mask, 2, 2, true);
      // Courses 6 rows tall whose phase steps by 3 every 5 columns: at x 0..4 rows 0, 6, 12 are
      // dark, at x 5..9 rows 3, 9, 15.
      int band = (y + (x / 5) * 3) % 6;
      Rgb c = band == 0 ? Shade(rock, -34) : band == 1 ? Shade(rock, 20) : rock;
      // Lit top and shaded foot override the courses on open sides; the rim ink still wins.
      if (!(a.mask & kN) && y <= 3) c = Shade(rock, 34);
      if (!(a.mask & kS) && y >= 12) c = Shade(rock, -30);
      t.Set(x, y, rim ? ink : c);
    }
  }
  for (int i = 0; i < 3; ++i) {
    int x = rng.Range(3, 12), y = rng.Range(3, 11);
    if (InsideEdges(x, y, a.mask, 3, 2, true)) {
      t.Set(x, y, ink);
      t.Set(x + 1, y + 1, ink);
      t.Set(x + 1, y + 2, Shade(rock, -50));
    }
  }
}

}  // namespace

bool InsideEdges(int x, int y, int mask, int inset, int radius, bool wobble) {
  // A joined side gets -1000, a limit no pixel fails. kWobble is indexed by position along the
  // edge, masked to 0..15.
  auto limit = [&](int side, int along) { return (mask & side) ? -1000 : inset + (wobble ? kWobble[along & 15] : 0); };
  // Each side reads kWobble at its own phase, so the four edges do not bulge at the same places.
  int n = limit(kN, x), s = limit(kS, x + 5), w = limit(kW, y + 3), e = limit(kE, y + 9);
  if (y < n || kT - 1 - y < s || x < w || kT - 1 - x < e) return false;
  if (radius <= 0) return true;
  double px = x + 0.5, py = y + 0.5;
  auto outside = [&](bool sideA, bool sideB, double cx, double cy, bool left, bool top) {
    if (!sideA || !sideB) return false;
    // Only pixels in the corner's quadrant beyond the circle centre are tested, with 0.25 of
    // slack. Inset 2, radius 3 gives lo = 5: pixel (2,2) lies 3.54 away and is cut; (3,2) lies
    // 2.92 away and stays.
    bool inCorner = (left ? px < cx : px > cx) && (top ? py < cy : py > cy);
    return inCorner && std::hypot(px - cx, py - cy) > radius + 0.25;
  };
  double lo = inset + radius, hi = kT - inset - radius;
  // A corner is rounded only when both its sides are open; corners use the plain inset, without
  // wobble.
  bool mn = !(mask & kN), ms = !(mask & kS), mw = !(mask & kW), me = !(mask & kE);
  if (outside(mn, mw, lo, lo, true, true) || outside(mn, me, hi, lo, false, true) ||
      outside(ms, mw, lo, hi, true, false) || outside(ms, me, hi, hi, false, false)) {
    return false;
  }
  return true;
}

Tile Ground(const PaintArgs& a) { return a.ground; }

// Raises each channel to a floor, so outlines darkened past black keep a little colour: (0,0,0)
// becomes (28,24,28).
Rgb Ink(Rgb c) {
  Rgb d = c;
  d.r = std::max(d.r, 28);
  d.g = std::max(d.g, 24);
  d.b = std::max(d.b, 28);
  return d;
}

void Speckle(Tile& t, Rng& rng, int n, Rgb c, int x0, int y0, int x1, int y1) {
  for (int i = 0; i < n; ++i) {
    int x = rng.Range(x0, x1), y = rng.Range(y0, y1);
    // Only opaque pixels are recoloured, so speckles never add pixels to transparent parts.
    if (t.Opaque(x, y)) t.Set(x, y, c);
  }
}

void PlaceObject(Tile& out, const PaintArgs& a, Tile object, Rgb outline, bool shadowBelow) {
  out = Ground(a);
  if (shadowBelow) {
    // A soft shadow on the ground, one pixel down and right of the object's foot.
    for (int y = kT - 1; y >= 1; --y) {
      for (int x = kT - 1; x >= 1; --x) {
        // A pixel is darkened when the object covers the pixel up-left of it but not this one,
        // only in rows 9 and below. Loops start at 1 so x-1 and y-1 stay on the tile.
        if (object.Opaque(x - 1, y - 1) && !object.Opaque(x, y) && y >= 9) out.Set(x, y, Shade(out.Get(x, y), -36));
      }
    }
  }
  object.Outline(Ink(outline));
  out.Over(object);
}

void RegisterLand(PainterTable& p) {
  // Each entry gives layout, tile count and painter; kAuto entries have 16, one per combination of
  // the four side bits.
  p["grass"] = {Layout::kVariants, 4, PaintGrass};
  p["flowers"] = {Layout::kVariants, 3, PaintFlowers};
  p["tallgrass"] = {Layout::kVariants, 2, PaintTallGrass};
  p["sand"] = {Layout::kVariants, 3, PaintSand};
  p["snow"] = {Layout::kVariants, 3, PaintSnow};
  p["dirt"] = {Layout::kVariants, 3, PaintDirt};
  p["cave"] = {Layout::kVariants, 3, PaintCave};
  p["woodfloor"] = {Layout::kVariants, 4, PaintWoodFloor};
  p["tilefloor"] = {Layout::kVariants, 8, PaintTileFloor};  // looks 3..7 are plain: plates and drains stay rare
  p["flagstones"] = {Layout::kVariants, 2, PaintFlagstones};
  p["cobbles"] = {Layout::kVariants, 2, PaintCobbles};
  p["deck"] = {Layout::kVariants, 2, PaintDeck};
  p["path"] = {Layout::kAuto, 16, PaintPath};
  p["pavement"] = {Layout::kAuto, 16, PaintPavement};
  p["carpet"] = {Layout::kAuto, 16, PaintCarpet};
  p["field"] = {Layout::kAuto, 16, PaintField};
  p["water"] = {Layout::kAuto, 16, PaintWater};
  p["ice"] = {Layout::kAuto, 16, PaintIce};
  p["forest"] = {Layout::kAuto, 16, PaintForest};
  p["hedge"] = {Layout::kAuto, 16, PaintHedge};
  p["cliff"] = {Layout::kAuto, 16, PaintCliff};
}

}  // namespace content::maps
