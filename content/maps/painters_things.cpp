// Tile painters of things: trees and plants, signposts, furniture, machines, props, the bar's
// seated patron, barricades and the site of unfinished work.
#include <cmath>

#include "art/art.h"
#include "art/palette.h"
#include "painters.h"

namespace content::maps {

namespace {

// True when the neighbour on that side is the same kind of tile.
bool Has(int mask, int side) { return (mask & side) != 0; }

// ---------------------------------------------------------------- plants and stones

void PaintTree(Tile& t, const PaintArgs& a) {
  Rgb leaf = a.C("leaf", Hex(0x3C9840));
  Rgb bark = a.C("bark", Hex(0x8C5C30));
  Tile o;
  // Trunk first; the crown discs drawn next cover its top.
  o.Rect(6, 10, 4, 6, bark);
  o.VLine(6, 10, 15, Shade(bark, -40));
  o.Disc(8, 6.5, 6.4, leaf);
  o.Disc(5.5, 8.5, 3.6, leaf);
  o.Disc(10.5, 8.5, 3.6, leaf);
  o.Shadow(1, 1, -40);
  o.Disc(6, 4.5, 2.2, Shade(leaf, 40));
  o.Set(9, 3, Shade(leaf, 30));
  o.Set(11, 6, Shade(leaf, 20));
  o.Set(4, 9, Shade(leaf, -30));
  PlaceObject(t, a, o, Shade(leaf, -100));
}

// A big tree over a block of 2 x 2 cells: each cell paints its quarter, told by which of its
// neighbours are the same tree; a cell alone paints a small tree.
void PaintBigTree(Tile& t, const PaintArgs& a) {
  int qx = -1, qy = -1;
  // The mask tells which quarter this cell is: neighbours east and south make it the north-west
  // corner (0,0), north and west the south-east. Any other mask, a lone cell, a row of three or an
  // inner cell, matches no case and keeps qx at -1.
  switch (a.mask) {
    case kE | kS: qx = 0, qy = 0; break;
    case kS | kW: qx = 1, qy = 0; break;
    case kN | kE: qx = 0, qy = 1; break;
    case kN | kW: qx = 1, qy = 1; break;
    default: break;
  }
  if (qx < 0) {
    PaintTree(t, a);
    return;
  }
  Rgb leaf = a.C("leaf", Hex(0x3C9840));
  Rgb bark = a.C("bark", Hex(0x8C5C30));
  Rgb ink = Ink(Shade(leaf, -100));
  // The whole tree on a 32 x 32 grid, then the quarter of this cell.
  bool on[32][32];
  int shade[32][32];
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      on[y][x] = false;
      shade[y][x] = 0;
      auto inDisc = [&](double cx, double cy, double r) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= r * r;
      };
      // The crown is one large disc and three smaller ones; the trunk (columns 13..18, rows
      // 20..30) shows only where no crown disc reaches, since crown is tested first.
      bool crown = inDisc(16, 12, 11.5) || inDisc(8, 17, 7) || inDisc(24, 17, 7) || inDisc(16, 20, 7);
      bool trunk = x >= 13 && x <= 18 && y >= 20 && y <= 30;
      if (crown) {
        on[y][x] = true;
        double dx = x - 13.0, dy = y - 9.0;
        // Code 2 lights a spot near (13,9), -1 shades the lower right where x + y exceeds 38, and
        // 1 marks two small lit patches.
        shade[y][x] = (dx * dx + dy * dy < 22) ? 2 : (x + y > 38 ? -1 : 0);
        if (inDisc(9, 18, 3) || inDisc(22, 8, 2.5)) shade[y][x] = 1;
      } else if (trunk) {
        on[y][x] = true;
        // Trunk codes: -3 for its left column, -2 for the right two, -4 between.
        shade[y][x] = x == 13 ? -3 : (x >= 17 ? -2 : -4);
      }
    }
  }
  t = Ground(a);
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      // Cell pixel (x,y) maps to grid (qx*16 + x, qy*16 + y); the south-east cell reads the grid's
      // lower right quarter.
      int gx = qx * 16 + x, gy = qy * 16 + y;
      Rgb c;
      if (on[gy][gx]) {
        int s = shade[gy][gx];
        c = s == 2 ? Shade(leaf, 40) : s == 1 ? Shade(leaf, 18) : s == -1 ? Shade(leaf, -36)
            : s == -2 ? Shade(bark, -20) : s == -3 ? Shade(bark, -50) : s == -4 ? bark : leaf;
        t.Set(x, y, c);
        continue;
      }
      bool edge = false;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int nx = gx + dx, ny = gy + dy;
        // Outline is tested on the full grid, so a pixel beside tree in another cell's quarter is
        // still inked and the outline runs unbroken across the seams.
        if (nx >= 0 && ny >= 0 && nx < 32 && ny < 32 && on[ny][nx]) edge = true;
      }
      if (edge) t.Set(x, y, ink);
      else if (gy >= 27 && gy <= 31 && gx >= 8 && gx <= 25) t.Set(x, y, Shade(t.Get(x, y), -30));
    }
  }
}

void PaintPine(Tile& t, const PaintArgs& a) {
  Rgb leaf = a.C("pine", Hex(0x2C8048));
  Rgb bark = a.C("bark", Hex(0x8C5C30));
  bool snowy = a.Arg("snow") == "1";
  Tile o;
  o.Rect(7, 13, 2, 3, bark);
  for (int tier = 0; tier < 3; ++tier) {
    // Three tiers of 5 rows starting at y 1, 5 and 9, so each tier's last row is covered by the
    // next one's first; half grows 2, 4, 6.
    int top = 1 + tier * 4, half = 2 + tier * 2;
    for (int y = top; y < top + 5; ++y) {
      // For tier 2 (half 6) the rows give w 0, 1, 3, 4, 6, so its bottom row spans x 1..14.
      int w = (y - top) * half / 4;
      o.HLine(8 - w - 1, 7 + w + 1, y, leaf);
    }
  }
  o.Shadow(1, 0, -36);
  // snow=1 puts a white band on each tier's second row and a dot two rows lower; otherwise three
  // light needles.
  if (snowy) {
    for (int tier = 0; tier < 3; ++tier) {
      int top = 1 + tier * 4;
      o.HLine(7 - tier, 8 + tier, top + 1, Hex(0xF4F8FC));
      o.Set(8 - tier * 2, top + 3, Hex(0xF4F8FC));
    }
  } else {
    o.Set(7, 3, Shade(leaf, 40));
    o.Set(6, 7, Shade(leaf, 40));
    o.Set(5, 11, Shade(leaf, 40));
  }
  PlaceObject(t, a, o, Shade(leaf, -90));
}

void PaintPalm(Tile& t, const PaintArgs& a) {
  Rgb leaf = a.C("palm", Hex(0x48B048));
  Rgb bark = a.C("palmBark", Hex(0xB08850));
  Tile o;
  for (int y = 6; y < 16; ++y) {
    // The trunk leans one pixel right above y 10 and alternates light and dark bands.
    int x = 8 + (y < 10 ? 1 : 0);
    o.Rect(x - 1, y, 2, 1, (y % 2) ? bark : Shade(bark, -30));
  }
  auto frond = [&](int dx, int dy) {
    for (int k = 0; k < 6; ++k) {
      // Six points from (8,5): x moves dx*k/2, y moves dy*k/3 plus k*k/8 so the tip droops.
      // frond(-3,1) at k 5: x = 8 + (-15)/2 = 1 (C++ truncates toward zero), y = 5 + 1 + 3 = 9.
      int x = 8 + dx * k / 2, y = 5 + dy * k / 3 + (k * k) / 8;
      o.Set(x, y, leaf);
      // A darker pixel under each point thickens the frond.
      o.Set(x, y + 1, Shade(leaf, -30));
    }
  };
  frond(-3, 1);
  frond(3, 1);
  frond(-2, -2);
  frond(2, -2);
  frond(0, -3);
  o.Disc(8, 5.5, 1.6, Hex(0x8C6030));
  PlaceObject(t, a, o, Shade(leaf, -100));
}

void PaintCactus(Tile& t, const PaintArgs& a) {
  Rgb c = a.C("cactus", Hex(0x58A858));
  Tile o;
  o.Rect(6, 2, 4, 14, c);
  // Each arm is a short horizontal stub and a rise above it, left arm higher than the right.
  o.Rect(2, 6, 3, 2, c);
  o.Rect(2, 3, 2, 4, c);
  o.Rect(11, 8, 3, 2, c);
  o.Rect(12, 5, 2, 4, c);
  o.VLine(7, 3, 14, Shade(c, 36));
  o.VLine(9, 3, 15, Shade(c, -30));
  o.Set(8, 1, Hex(0xF878A0));
  PlaceObject(t, a, o, Shade(c, -100));
}

void PaintBush(Tile& t, const PaintArgs& a) {
  Rgb leaf = a.C("bush", Hex(0x50A848));
  Tile o;
  o.Ellipse(8, 9.5, 6.5, 5.2, leaf);
  o.Shadow(1, 1, -36);
  o.Disc(6, 7.5, 1.8, Shade(leaf, 36));
  // berries=1 adds three red berries over the highlight.
  if (a.Arg("berries") == "1") {
    o.Set(5, 10, Hex(0xE84848));
    o.Set(10, 8, Hex(0xE84848));
    o.Set(9, 12, Hex(0xE84848));
  }
  PlaceObject(t, a, o, Shade(leaf, -100));
}

void PaintRock(Tile& t, const PaintArgs& a) {
  Rgb s = a.C("boulder", Hex(0xA8A098));
  Tile o;
  o.Ellipse(8, 9.5, 6.5, 5.5, s);
  o.Shadow(1, 1, -40);
  o.Disc(6, 7, 2, Shade(s, 36));
  o.Set(10, 11, Shade(s, -50));
  o.Set(11, 10, Shade(s, -50));
  PlaceObject(t, a, o, Shade(s, -110));
}

void PaintStump(Tile& t, const PaintArgs& a) {
  Rgb bark = a.C("bark", Hex(0x8C5C30));
  Tile o;
  o.Rect(4, 7, 8, 7, bark);
  // The cut top is a light ring with a darker pith pixel at its centre.
  o.Ellipse(8, 7, 4, 2, Hex(0xD8B078));
  o.Set(8, 7, Shade(bark, -20));
  PlaceObject(t, a, o, Shade(bark, -90));
}

// A wooden signpost: a board with lines of writing on a post.
void PaintSign(Tile& t, const PaintArgs& a) {
  Rgb board = a.C("signBoard", Hex(0xD8A868));
  Rgb post = a.C("signPost", Hex(0x9C6838));
  Tile o;
  o.Rect(7, 9, 2, 7, post);
  o.Rect(2, 2, 12, 8, board);
  o.HLine(2, 13, 2, Shade(board, 30));
  o.HLine(2, 13, 9, Shade(board, -40));
  // Two dark lines of unequal length stand for the writing.
  o.HLine(4, 11, 4, Shade(board, -80));
  o.HLine(4, 9, 6, Shade(board, -80));
  PlaceObject(t, a, o, Shade(post, -90));
}

void PaintMat(Tile& t, const PaintArgs& a) {
  // Drawn straight on the ground without PlaceObject, so no shadow and no outline are added; the
  // first rect is its own dark border.
  t = Ground(a);
  Rgb mat = a.C("mat", Hex(0xB84838));
  t.Rect(1, 3, 14, 11, Ink(Shade(mat, -70)));
  t.Rect(2, 4, 12, 9, mat);
  t.Rect(4, 6, 8, 5, Shade(mat, 30));
  t.Rect(5, 7, 6, 3, mat);
}

void PaintLamp(Tile& t, const PaintArgs& a) {
  Rgb iron = a.C("iron", Hex(0x505868));
  Tile o;
  o.Rect(7, 5, 2, 10, iron);
  o.Rect(5, 14, 6, 2, iron);
  o.Rect(5, 0, 6, 5, Hex(0xF8E088));
  o.HLine(5, 10, 0, iron);
  o.Set(7, 2, Hex(0xFFFFF0));
  PlaceObject(t, a, o, Shade(iron, -40));
}

void PaintWell(Tile& t, const PaintArgs& a) {
  Rgb s = a.C("stonewall", Hex(0xB0A898));
  Tile o;
  o.Ellipse(8, 10, 7, 5, s);
  // Water inside the stone ring, then two posts and a bar across their tops.
  o.Ellipse(8, 9.5, 4.5, 3, Hex(0x3060A0));
  o.Rect(2, 1, 2, 9, Hex(0x9C6838));
  o.Rect(12, 1, 2, 9, Hex(0x9C6838));
  o.Rect(2, 1, 12, 2, Hex(0xC05038));
  PlaceObject(t, a, o, Shade(s, -110));
}

void PaintFountain(Tile& t, const PaintArgs& a) {
  Rgb s = a.C("stonewall", Hex(0xC8C0B8));
  Tile o;
  o.Ellipse(8, 10, 7.5, 5.5, s);
  o.Ellipse(8, 10, 5.5, 3.8, Hex(0x58A0F0));
  // The spout column with a splash disc on top.
  o.Rect(7, 3, 2, 7, s);
  o.Disc(8, 3, 2, Hex(0xB8E0F8));
  o.Set(5, 9, Hex(0xE8F8FF));
  o.Set(11, 11, Hex(0xE8F8FF));
  PlaceObject(t, a, o, Shade(s, -110));
}

void PaintStatue(Tile& t, const PaintArgs& a) {
  Rgb s = a.C("statue", Hex(0xC8C8C0));
  Tile o;
  o.Rect(3, 12, 10, 4, Shade(s, -20));
  o.Rect(6, 5, 4, 7, s);
  o.Disc(8, 3.5, 2.5, s);
  o.Rect(4, 6, 2, 4, s);
  o.Rect(10, 6, 2, 4, s);
  o.Shadow(1, 0, -40);
  PlaceObject(t, a, o, Shade(s, -120));
}

// ---------------------------------------------------------------- props

void PaintBarrel(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("barrel", Hex(0xB87840));
  Tile o;
  o.Ellipse(8, 9, 6, 6.5, wood);
  // The ellipse gives rounded ends and the rect straight sides; hoops at rows 5 and 12, lid at the
  // top.
  o.Rect(2, 5, 12, 8, wood);
  o.HLine(2, 13, 5, Hex(0x686870));
  o.HLine(2, 13, 12, Hex(0x686870));
  o.Ellipse(8, 4, 5, 2, Shade(wood, 30));
  o.Shadow(1, 0, -40);
  PlaceObject(t, a, o, Shade(wood, -100));
}

void PaintCrate(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("crate", Hex(0xC8985C));
  Tile o;
  o.Rect(2, 3, 12, 12, wood);
  o.HLine(2, 13, 3, Shade(wood, 30));
  // One row line and one column line form the crate's dark boards.
  o.HLine(2, 13, 8, Shade(wood, -36));
  o.VLine(7, 3, 14, Shade(wood, -36));
  o.Shadow(1, 1, -36);
  PlaceObject(t, a, o, Shade(wood, -100));
}

void PaintPottedPlant(Tile& t, const PaintArgs& a) {
  Rgb leaf = a.C("plant", Hex(0x48A848));
  Tile o;
  o.Rect(5, 10, 6, 5, Hex(0xC06838));
  o.HLine(4, 11, 10, Hex(0xD88048));
  o.Disc(8, 6, 4.2, leaf);
  o.Disc(5, 8, 2.5, leaf);
  o.Disc(11, 8, 2.5, leaf);
  o.Shadow(1, 1, -40);
  o.Set(7, 4, Shade(leaf, 40));
  PlaceObject(t, a, o, Shade(leaf, -100));
}

void PaintBench(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("bench", Hex(0xC08048));
  Tile o;
  o.Rect(1, 4, 14, 3, Shade(wood, -20));
  o.Rect(1, 8, 14, 3, wood);
  o.Rect(2, 11, 2, 4, Shade(wood, -50));
  o.Rect(12, 11, 2, 4, Shade(wood, -50));
  PlaceObject(t, a, o, Shade(wood, -100));
}

// A bed in two tiles: the head with its pillow, the foot with the blanket.
void PaintBed(Tile& t, const PaintArgs& a) {
  Rgb frame = a.C("bedFrame", Hex(0xA06838));
  Rgb sheet = a.C("blanket", Hex(0x5888D8));
  Tile o;
  // Any part other than "foot", including none, paints the head.
  bool head = a.Arg("part") != "foot";
  if (head) {
    o.Rect(1, 1, 14, 15, frame);
    o.Rect(2, 4, 12, 12, Hex(0xF8F8F0));
    o.Rect(3, 5, 10, 5, Hex(0xFFFFFF));
    o.HLine(3, 12, 9, Hex(0xD8D8E0));
    o.Rect(2, 12, 12, 4, sheet);
  } else {
    o.Rect(1, 0, 14, 15, frame);
    o.Rect(2, 0, 12, 12, sheet);
    o.HLine(2, 13, 4, Shade(sheet, 30));
    o.Rect(2, 12, 12, 3, Shade(frame, -20));
  }
  // Furniture that stands against something passes false and gets no ground shadow.
  PlaceObject(t, a, o, Shade(frame, -90), false);
}

void PaintChair(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("chair", Hex(0xB87840));
  Tile o;
  o.Rect(4, 2, 8, 5, Shade(wood, -20));
  o.Rect(4, 7, 8, 5, wood);
  o.Rect(4, 12, 2, 3, Shade(wood, -50));
  o.Rect(10, 12, 2, 3, Shade(wood, -50));
  o.HLine(4, 11, 7, Shade(wood, 30));
  PlaceObject(t, a, o, Shade(wood, -100));
}

void PaintStool(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("chair", Hex(0xB87840));
  Tile o;
  o.Ellipse(8, 7, 5, 3, wood);
  o.Rect(5, 8, 2, 7, Shade(wood, -40));
  o.Rect(9, 8, 2, 7, Shade(wood, -40));
  o.Ellipse(8, 6.5, 3, 1.5, Shade(wood, 30));
  PlaceObject(t, a, o, Shade(wood, -100));
}

void PaintBookshelf(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("shelf", Hex(0x8C5830));
  Tile o;
  o.Rect(0, 0, 16, 16, wood);
  const Rgb spines[] = {Hex(0xD84848), Hex(0x4878D0), Hex(0x48A858), Hex(0xE8C040), Hex(0xA058C0), Hex(0xF0F0E0)};
  // Seeded from the variant alone, so a variant always shows the same books whatever its
  // neighbours.
  Rng rng(static_cast<std::uint64_t>(a.variant + 3));
  for (int shelf = 0; shelf < 3; ++shelf) {
    int y0 = 1 + shelf * 5;
    o.Rect(1, y0, 14, 4, Shade(wood, -44));
    // Books run left to right, 1 or 2 pixels wide, until x reaches 15.
    for (int x = 1; x < 15;) {
      int w = rng.Range(1, 2);
      int h = rng.Range(3, 4);
      // Each book is 3 or 4 tall, counted up from y0 + 4, so all stand on the same board line; its
      // colour is one of the six spines.
      o.Rect(x, y0 + 4 - h, w, h, spines[rng.Range(0, 5)]);
      x += w;
    }
    o.HLine(0, 15, y0 + 4, Shade(wood, 24));
  }
  PlaceObject(t, a, o, Shade(wood, -90), false);
}

void PaintCupboard(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("shelf", Hex(0xA87040));
  Tile o;
  o.Rect(1, 0, 14, 16, wood);
  o.Rect(2, 2, 5, 12, Shade(wood, 16));
  o.Rect(9, 2, 5, 12, Shade(wood, 16));
  o.Set(7, 8, Hex(0xF8D848));
  o.Set(8, 8, Hex(0xF8D848));
  // dishes=1 turns the upper doors into glass with two plates.
  if (a.Arg("dishes") == "1") {
    o.Rect(2, 2, 12, 5, Hex(0xE8F0F8));
    o.Disc(5, 4.5, 1.8, Hex(0xFFFFFF));
    o.Disc(10, 4.5, 1.8, Hex(0xFFFFFF));
  }
  PlaceObject(t, a, o, Shade(wood, -90), false);
}

void PaintStove(Tile& t, const PaintArgs& a) {
  Rgb metal = a.C("stove", Hex(0x787C88));
  Tile o;
  o.Rect(1, 1, 14, 15, metal);
  o.Rect(2, 2, 12, 5, Shade(metal, -30));
  o.Disc(5, 4.5, 1.8, Hex(0x484850));
  o.Disc(11, 4.5, 1.8, Hex(0x484850));
  o.Rect(3, 9, 10, 5, Shade(metal, 20));
  o.HLine(4, 11, 10, Hex(0xF89848));
  PlaceObject(t, a, o, Shade(metal, -90), false);
}

void PaintSink(Tile& t, const PaintArgs& a) {
  Rgb top = a.C("counterTop", Hex(0xE0E4E8));
  Tile o;
  o.Rect(0, 1, 16, 15, Hex(0xA87040));
  o.Rect(0, 1, 16, 6, top);
  o.Rect(3, 2, 10, 4, Hex(0x98B8D8));
  o.Rect(7, 0, 2, 3, Hex(0x9098A0));
  PlaceObject(t, a, o, Hex(0x604838), false);
}

void PaintStairs(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("stairs", Hex(0xC89050));
  t = Ground(a);
  for (int step = 0; step < 4; ++step) {
    int y = step * 4;
    // Four steps, each 14 darker than the one above, so the flight darkens downward; each top row
    // is lit as the nosing.
    t.Rect(1, y, 14, 4, Shade(wood, -step * 14));
    t.HLine(1, 14, y, Shade(wood, 30 - step * 14));
  }
  // Ink sides drawn directly, as stairs do not use PlaceObject.
  t.VLine(0, 0, 15, Ink(Shade(wood, -100)));
  t.VLine(15, 0, 15, Ink(Shade(wood, -100)));
}

void PaintClock(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("shelf", Hex(0x8C5830));
  Tile o;
  o.Rect(4, 0, 8, 16, wood);
  o.Disc(8, 4.5, 3.2, Hex(0xF8F0D8));
  o.Set(8, 3, Hex(0x303038));
  o.Set(8, 4, Hex(0x303038));
  o.Set(9, 4, Hex(0x303038));
  // The pendulum below the face.
  o.Rect(7, 9, 2, 5, Hex(0xE0B840));
  PlaceObject(t, a, o, Shade(wood, -90), false);
}

void PaintFireplace(Tile& t, const PaintArgs& a) {
  Rgb brick = a.C("brick", Hex(0xB85840));
  Tile o;
  o.Rect(0, 0, 16, 16, brick);
  // Mortar courses every 4 rows from y 3.
  for (int y = 3; y < 16; y += 4) o.HLine(0, 15, y, Shade(brick, -40));
  o.Rect(3, 6, 10, 10, Hex(0x402828));
  o.Ellipse(8, 13, 4, 3, Hex(0xF88830));
  o.Ellipse(8, 13.5, 2, 2, Hex(0xF8E060));
  // The mantel, painted last over the top of the brickwork.
  o.Rect(0, 0, 16, 3, Shade(brick, 20));
  PlaceObject(t, a, o, Shade(brick, -100), false);
}

// Tables and counters: wooden tops joined to their neighbours, with a front face below.
void PaintTable(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("table", Hex(0xC88850));
  bool counter = a.Arg("style") == "counter";
  t = Ground(a);
  Tile o;
  // Rows kept for the front face: 7 for a counter, 4 for a table.
  int face = counter ? 7 : 4;
  // Sides joined to another table reach the tile edge; open sides keep a one-pixel margin for the
  // outline.
  int x0 = Has(a.mask, kW) ? 0 : 1, x1 = Has(a.mask, kE) ? 15 : 14;
  int y0 = Has(a.mask, kN) ? 0 : 1;
  // Without a south neighbour the top stops face rows short. For a table y1 = 11: the front fills
  // rows 12..14 (face - 1 rows) and row 15 stays free for the outline.
  int y1 = Has(a.mask, kS) ? 15 : 15 - face;
  o.Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, wood);
  // Grain lines every 5 rows from y0 + 3.
  for (int y = y0 + 3; y <= y1; y += 5) o.HLine(x0, x1, y, Shade(wood, -16));
  if (!Has(a.mask, kN)) o.HLine(x0, x1, y0, Shade(wood, 34));
  if (!Has(a.mask, kS)) {
    Rgb front = a.C("tableFront", Shade(wood, -46));
    o.Rect(x0, y1 + 1, x1 - x0 + 1, face - 1, front);
    if (counter) {
      // Counter panels every 5 pixels along the front.
      for (int x = x0 + 2; x <= x1 - 2; x += 5) o.Rect(x, y1 + 3, 3, 3, Shade(front, 18));
    } else {
      // Legs only at outer corners, where no table continues east or west.
      if (!Has(a.mask, kW)) o.Rect(x0 + 1, y1 + 1, 2, face - 1, Shade(wood, -70));
      if (!Has(a.mask, kE)) o.Rect(x1 - 2, y1 + 1, 2, face - 1, Shade(wood, -70));
    }
  }
  // Outlined copy first, plain top over it, so only the ring Outline adds stays visible.
  Tile lined = o;
  lined.Outline(Ink(Shade(wood, -110)));
  t.Over(lined);
  t.Over(o);
}

// What stands on a table or a counter (painted over a table tile, given by on=).
void PaintTableThing(Tile& t, const PaintArgs& a) {
  // The mask is never read, so all 16 tiles of this autotile paint alike.
  t = Ground(a);
  // Defaults to papers; a kind matching no branch leaves o empty and only the ground is drawn.
  std::string kind = a.Arg("thing", "papers");
  Tile o;
  if (kind == "capsule") {
    // One of the three candidates: a glass capsule with a coloured core and a name card.
    Rgb core = a.C("core", Hex(0xE85050));
    o.Ellipse(8, 6.5, 3.5, 5, Hex(0xD8F0F8));
    o.Ellipse(8, 7, 2, 3, core);
    o.Rect(5, 11, 6, 2, Hex(0x8890A0));
    o.Rect(4, 13, 8, 2, Hex(0xF8F8F0));
    o.Set(7, 4, Hex(0xFFFFFF));
  } else if (kind == "papers") {
    o.Rect(3, 3, 7, 8, Hex(0xF8F8F0));
    // A second sheet overlaps the first down-right and carries two lines.
    o.Rect(6, 5, 7, 8, Hex(0xF0F0E8));
    o.HLine(7, 11, 7, Hex(0x9098A8));
    o.HLine(7, 10, 9, Hex(0x9098A8));
  } else if (kind == "bottles") {
    o.Rect(3, 3, 2, 7, Hex(0x48A060));
    o.Rect(7, 2, 2, 8, Hex(0xA05838));
    o.Rect(11, 4, 2, 6, Hex(0x5878C8));
  } else if (kind == "mug") {
    o.Rect(5, 5, 5, 6, Hex(0xF8C038));
    o.HLine(5, 9, 5, Hex(0xFFFFF0));
    o.VLine(10, 6, 8, Hex(0xE8E0D0));
  } else if (kind == "fruit") {
    o.Disc(5, 6, 2.4, Hex(0xE84838));
    o.Disc(10, 6, 2.4, Hex(0xF8A838));
    o.Disc(7.5, 9.5, 2.4, Hex(0x98C838));
  } else if (kind == "vase") {
    o.Rect(6, 5, 4, 6, Hex(0x6088D0));
    o.Disc(6, 3, 1.5, Hex(0xF86878));
    o.Disc(10, 3, 1.5, Hex(0xF8E060));
  } else if (kind == "plate") {
    o.Ellipse(8, 7, 5, 3.5, Hex(0xF8F8F8));
    o.Ellipse(8, 7, 3, 2, Hex(0xE8A858));
  } else if (kind == "book") {
    o.Rect(4, 4, 8, 6, Hex(0x4878D0));
    o.Rect(5, 5, 6, 4, Hex(0xF0F0E8));
  } else if (kind == "flasks") {
    // Glassware with coloured liquids.
    o.Rect(3, 2, 2, 3, Hex(0xD8F0F8));
    o.Ellipse(4, 8, 3, 3, Hex(0xD8F0F8));
    // A smaller ellipse of colour inside the round flask; the other two flasks fill their lower
    // part.
    o.Ellipse(4, 9, 2.2, 1.8, Hex(0x60C878));
    o.Rect(9, 3, 3, 8, Hex(0xD8F0F8));
    o.Rect(9, 7, 3, 4, Hex(0xE86898));
    o.Rect(13, 6, 2, 5, Hex(0xD8F0F8));
    o.Rect(13, 8, 2, 3, Hex(0x58A0E8));
  } else if (kind == "microscope") {
    o.Rect(4, 11, 9, 2, Hex(0x404858));
    o.Rect(9, 3, 2, 8, Hex(0x606878));
    o.Rect(8, 1, 4, 3, Hex(0x303840));
    o.Rect(5, 8, 5, 2, Hex(0x8890A0));
    o.Set(10, 4, Hex(0xB8C8D8));
  }
  Tile lined = o;
  lined.Outline(Hex(0x505058));
  t.Over(lined);
  t.Over(o);
}

// ---------------------------------------------------------------- machines of the laboratory

void PaintConsole(Tile& t, const PaintArgs& a) {
  Rgb body = a.C("machine", Hex(0xA8B0C0));
  Tile o;
  o.Rect(1, 0, 14, 16, body);
  o.Rect(2, 1, 12, 6, Hex(0x304860));
  o.HLine(3, 9, 3, Hex(0x60F0A0));
  o.HLine(3, 7, 5, Hex(0x60F0A0));
  const Rgb lights[] = {Hex(0xF85050), Hex(0xF8D040), Hex(0x50D0F8), Hex(0x60F070)};
  // Light colours rotate with the variant: variant 1 starts the row with lights[1].
  for (int k = 0; k < 4; ++k) o.Set(3 + k * 3, 9, lights[(k + a.variant) % 4]);
  o.Rect(3, 11, 10, 3, Shade(body, -30));
  o.HLine(1, 14, 15, Shade(body, -50));
  PlaceObject(t, a, o, Shade(body, -110), false);
}

// A glass tank in two tiles; the top holds the bubbling liquid.
void PaintTank(Tile& t, const PaintArgs& a) {
  Rgb liquid = a.C("liquid", Hex(0x60E0A8));
  Tile o;
  // part=top paints the upper tile with its cap; any other value the lower one with its base. The
  // highlight at x 5 runs on through both.
  if (a.Arg("part") == "top") {
    o.Rect(3, 0, 10, 3, Hex(0x8890A0));
    o.Rect(4, 3, 8, 13, liquid);
    o.Set(6, 6, Hex(0xE8FFF4));
    o.Set(8, 10, Hex(0xE8FFF4));
    o.Set(9, 5, Hex(0xE8FFF4));
    o.VLine(5, 3, 15, Shade(liquid, 50));
  } else {
    o.Rect(4, 0, 8, 10, liquid);
    o.VLine(5, 0, 9, Shade(liquid, 50));
    o.Set(7, 4, Hex(0xE8FFF4));
    o.Rect(2, 10, 12, 6, Hex(0x8890A0));
    o.HLine(3, 12, 12, Hex(0xF8D040));
  }
  PlaceObject(t, a, o, Hex(0x404858), false);
}

void PaintComputer(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  Tile o;
  o.Rect(3, 1, 10, 8, Hex(0xE0E0D8));
  o.Rect(4, 2, 8, 6, Hex(0x3868A0));
  o.HLine(5, 9, 4, Hex(0xA8E8F8));
  o.Rect(7, 9, 2, 2, Hex(0xC8C8C0));
  o.Rect(3, 11, 10, 3, Hex(0xF0F0E8));
  Tile lined = o;
  lined.Outline(Hex(0x484850));
  t.Over(lined);
  t.Over(o);
}

void PaintBoard(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  t.Rect(1, 3, 14, 9, Hex(0x706050));
  t.Rect(2, 4, 12, 7, Hex(0xF8F8F8));
  t.HLine(3, 9, 5, Hex(0x4868C8));
  t.HLine(3, 12, 7, Hex(0xD05050));
  t.HLine(3, 7, 9, Hex(0x4868C8));
}

// ---------------------------------------------------------------- people and the bar

// The regular of the bar, seated on a stool at a small table with a mug. No sprite is drawn
// for her, so she is painted as the walking people are drawn: a figure of 32 x 32 against the
// left of her cell, head at the top, in the look of the cast's actor 6, whose face her talk
// shows. She sits in profile facing her table, as the two at the overheard table face each
// other. The block of 2 x 2 cells paints one quarter in each cell (part=): nw her own cell, ne
// the open side at her right, sw her stool, se the table.
// The bar's regular seated on her stool, in actor 6's colours (the face her talk shows), all
// within her own cell: the cells around it are where the hero stands to talk to her.
Tile SeatedRegular(Rgb stoolWood) {
  // Colours come from actor 6's look.
  const art::Look& look = art::ActorByNumber(6).look;
  // Converts art::Rgb to this module's Rgb.
  auto R = [](art::Rgb c) { return Rgb{c.r, c.g, c.b}; };
  // Facing right, toward her table below and to the right.
  static const char* const kArt[kT] = {
      "...hhhhhhh......",  //
      "..hhhhhhhhh.....",  //
      ".hhhhhhhhhhh....",  //
      ".hhhhssssshh....",  //
      ".hhhssssssss....",  //
      ".hhhsssssesi....",  //
      ".hHhsssssses....",  //
      ".hHHsssssss.....",  //
      ".HHHSSsssm......",  //
      "..H..SSSS.......",  //
      "...ttttttt......",  //
      "..ttttttttsss...",  //
      "..TttttttT......",  //
      "..bbbbbbbbbbo...",  //
      "..wwwwwwwbbbo...",  //
      "...W....W.......",  //
  };
  Tile o;
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      Rgb c;
      // Each letter picks a colour; '.' and any unlisted letter hit default and stay transparent.
      // Every row must hold at least kT characters.
      switch (kArt[y][x]) {
        case 'h': c = R(look.hair); break;
        case 'H': c = Shade(R(look.hair), -30); break;
        case 's': c = R(look.skin); break;
        case 'S': c = R(look.skinShade); break;
        case 'e': c = Hex(0x302838); break;
        // 'i' shares the skin shade of 'S'.
        case 'i': c = R(look.skinShade); break;
        case 'm': c = Hex(0xB05060); break;
        case 't': c = R(look.top); break;
        case 'T': c = Shade(R(look.top), -34); break;
        case 'b': c = R(look.bottom); break;
        case 'o': c = R(look.shoes); break;
        // The stool takes the wood colour passed in, its legs ('W') darker.
        case 'w': c = stoolWood; break;
        case 'W': c = Shade(stoolWood, -40); break;
        default: continue;
      }
      o.Set(x, y, c);
    }
  }
  (void)R;
  return o;
}

void PaintPatron(Tile& t, const PaintArgs& a) {
  const Rgb wood = a.C("table", Hex(0xA06838));
  // part defaults to "figure"; only "table" paints the table cell, any other value the seated
  // figure.
  if (a.Arg("part", "figure") == "table") {
    // Her round table on one leg, her mug on it: a cell of its own.
    Tile o;
    o.Ellipse(8, 7.5, 6.5, 3.0, Shade(wood, -40));
    o.Ellipse(8, 6.5, 6.5, 3.0, wood);
    o.Ellipse(7.5, 6, 4.5, 1.8, Shade(wood, 24));
    o.Rect(7, 9, 2, 5, Shade(wood, -50));
    o.Ellipse(8, 14.5, 3.5, 1.2, Shade(wood, -40));
    o.Rect(5, 2, 4, 5, Hex(0xF8C038));
    o.HLine(5, 8, 2, Hex(0xFFFFF0));
    o.VLine(9, 3, 5, Hex(0xE8E0D0));
    PlaceObject(t, a, o, Shade(wood, -100));
    return;
  }
  // The stool's wood comes from the "chair" key, not "table".
  PlaceObject(t, a, SeatedRegular(a.C("chair", Hex(0xB87840))), Hex(0x302838));
}

void PaintWallShelf(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  Rgb wood = a.C("shelf", Hex(0x8C5830));
  const Rgb glass[] = {Hex(0x48A060), Hex(0xA05838), Hex(0x5878C8), Hex(0xD8C048), Hex(0xE8E8F0)};
  for (int shelf = 0; shelf < 2; ++shelf) {
    // Two boards, two rows thick, at y 7 and 13; the bottles stand in the 4 rows above each.
    int y = 7 + shelf * 6;
    t.Rect(0, y, 16, 2, wood);
    for (int k = 0; k < 4; ++k) {
      // Bottles every 4 pixels, nudged one right when shelf + variant is odd.
      int x = 1 + k * 4 + (shelf + a.variant) % 2;
      // Colour index (k + 2*shelf + variant) % 5: for variant 0 the upper shelf takes 0, 1, 2, 3
      // and the lower 2, 3, 4, 0.
      Rgb g = glass[(k + shelf * 2 + a.variant) % 5];
      t.Rect(x, y - 4, 2, 4, g);
      // A darker stopper above the bottle and a light pixel one row below its top.
      t.Set(x, y - 5, Shade(g, -40));
      t.Set(x, y - 3, Shade(g, 60));
    }
  }
}

// ---------------------------------------------------------------- roads closed, harbour, works

void PaintBarricade(Tile& t, const PaintArgs& a) {
  Tile o;
  Rgb wood = a.C("barricade", Hex(0xD8A050));
  o.Rect(2, 8, 2, 8, Shade(wood, -40));
  o.Rect(12, 8, 2, 8, Shade(wood, -40));
  o.Rect(0, 4, 16, 5, Hex(0xF8F4F0));
  for (int x = 0; x < 16; x += 4) {
    for (int y = 4; y < 9; ++y) {
      // Each segment moves right one pixel per row, so the 2-pixel red pieces form diagonals every
      // 4 pixels; k < 16 skips starts past the right edge.
      int k = x + (y - 4);
      if (k < 16) o.Rect(k, y, 2, 1, Hex(0xE84838));
    }
  }
  PlaceObject(t, a, o, Hex(0x503828));
}

void PaintRubble(Tile& t, const PaintArgs& a) {
  Rgb s = a.C("boulder", Hex(0xA89888));
  Tile o;
  // Seeded from the variant, so the heap is the same for each cell of a variant.
  Rng rng(static_cast<std::uint64_t>(a.variant * 31 + 7));
  for (int k = 0; k < 6; ++k) {
    double x = rng.Range(3, 12), y = rng.Range(4, 12), r = rng.Range(2, 4);
    o.Disc(x, y, r, Shade(s, rng.Range(-20, 16)));
  }
  // A flat band along the foot ties the stones into one heap.
  o.Rect(1, 11, 14, 4, Shade(s, -16));
  o.Shadow(1, 1, -40);
  PlaceObject(t, a, o, Shade(s, -110));
}

void PaintAnchor(Tile& t, const PaintArgs& a) {
  Tile o;
  Rgb iron = a.C("iron", Hex(0x606878));
  o.Rect(7, 2, 2, 11, iron);
  o.Rect(4, 4, 8, 2, iron);
  o.Disc(8, 2, 1.8, iron);
  // The arms' bar with two-pixel upturned tips at each end.
  o.HLine(3, 12, 13, iron);
  o.Set(3, 12, iron);
  o.Set(12, 12, iron);
  o.Set(2, 11, iron);
  o.Set(13, 11, iron);
  PlaceObject(t, a, o, Shade(iron, -60));
}

void PaintRope(Tile& t, const PaintArgs& a) {
  Tile o;
  Rgb rope = a.C("rope", Hex(0xD8B878));
  o.Ellipse(8, 9, 6, 4.5, rope);
  // Alternating light and dark ellipses read as a coiled rope.
  o.Ellipse(8, 9, 3.5, 2.4, Shade(rope, -50));
  o.Ellipse(8, 9, 1.5, 1, rope);
  PlaceObject(t, a, o, Shade(rope, -110));
}

void PaintBuoy(Tile& t, const PaintArgs& a) {
  Tile o;
  o.Disc(8, 8, 6, Hex(0xF8F8F8));
  o.Disc(8, 8, 3, Hex(0x000000));
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      // Pixels holding the inner disc's black are erased, leaving a hole in the ring; the top-left
      // and bottom-right parts are then turned red.
      if (o.Opaque(x, y) && o.Get(x, y) == Hex(0x000000)) o.Erase(x, y);
      if (o.Opaque(x, y) && ((x < 6 && y < 6) || (x > 9 && y > 9))) o.Set(x, y, Hex(0xE84838));
    }
  }
  (void)a;
  PlaceObject(t, a, o, Hex(0x606060));
}

void PaintScaffold(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  Rgb pipe = a.C("scaffold", Hex(0x9098A8));
  t.Rect(1, 0, 2, 16, pipe);
  t.Rect(13, 0, 2, 16, pipe);
  t.Rect(0, 6, 16, 2, pipe);
  // A brace from (3,13) up to (14,5): y = 13 - k/3 - k/2, so k 6 puts it at (9,8).
  for (int k = 0; k < 12; ++k) t.Set(3 + k, 5 - k / 3 + 8 - k / 2, Shade(pipe, -20));
  // Planks on rows 12..14, covering the brace's low end, with a lit top row.
  t.Rect(0, 12, 16, 3, Hex(0xC89858));
  t.HLine(0, 15, 12, Hex(0xE0B070));
}

void PaintCone(Tile& t, const PaintArgs& a) {
  Tile o;
  for (int y = 2; y < 14; ++y) {
    // Width grows by one every 3 rows, from 1 to 4.
    int w = (y - 2) / 3 + 1;
    // Bands change every 3 rows as y/3 alternates parity.
    o.HLine(8 - w, 7 + w, y, (y / 3) % 2 ? Hex(0xF8F8F0) : Hex(0xF87830));
  }
  o.Rect(3, 13, 10, 2, Hex(0xF87830));
  PlaceObject(t, a, o, Hex(0x603018));
}

// The look of a place not finished yet: the checkerboard of missing paint.
// Work not finished: a plywood hoarding round the site, its boards joined edge to edge, with
// a band of warning stripes along the foot.
void PaintUnfinished(Tile& t, const PaintArgs& a) {
  Rgb ply = a.C("hoarding", Hex(0xD8B47C));
  // Fills the whole cell rather than starting from the ground, so the hoarding hides it.
  t.Fill(ply);
  // Boards 8 wide with seams at x 0 and 8; nails at x 4 and 12 on rows 2 and 8.
  for (int x = 0; x < kT; x += 8) t.VLine(x, 0, 15, Shade(ply, -40));
  for (int x = 4; x < kT; x += 8) {
    t.Set(x, 2, Shade(ply, -60));
    t.Set(x, 8, Shade(ply, -60));
  }
  t.HLine(0, 15, 0, Shade(ply, 24));
  // Stain dots seeded from the variant.
  Rng rng(static_cast<std::uint64_t>(a.variant) + 5);
  for (int k = 0; k < 6; ++k) t.Set(rng.Range(1, 14), rng.Range(1, 10), Shade(ply, -18));
  for (int y = 11; y < kT; ++y)
    for (int x = 0; x < kT; ++x) t.Set(x, y, ((x + y) / 3) % 2 ? Hex(0xF0C828) : Hex(0x383030));
  t.HLine(0, 15, 11, Hex(0x282020));
}

void PaintCrystal(Tile& t, const PaintArgs& a) {
  Rgb c = a.C("crystal", Hex(0x78D0F8));
  Tile o;
  for (int y = 2; y < 15; ++y) {
    // Width profile: rows 2..5 grow 0..3, rows 6..11 hold 4, rows 12..14 shrink 4, 3, 2.
    int w = y < 6 ? (y - 2) : (y < 12 ? 4 : 15 - y + 1);
    // The span runs from 8 - w/2 - 1 to 8 + w/2, so width 4 covers x 5..10.
    o.HLine(8 - w / 2 - 1, 8 + w / 2, y, c);
  }
  o.Rect(3, 9, 3, 5, Shade(c, -30));
  o.Rect(11, 10, 2, 4, Shade(c, -20));
  o.VLine(7, 3, 12, Hex(0xE8F8FF));
  PlaceObject(t, a, o, Shade(c, -120));
}

void PaintTorch(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  // Drawn directly on the ground, so no outline and no shadow.
  t.Rect(7, 8, 2, 6, Hex(0x8C5830));
  t.Rect(6, 7, 4, 2, Hex(0x686868));
  t.Ellipse(8, 5, 2.5, 3.5, Hex(0xF89830));
  t.Ellipse(8, 5.5, 1.2, 2, Hex(0xF8E870));
}

void PaintFlag(Tile& t, const PaintArgs& a) {
  Tile o;
  Rgb cloth = a.C("banner", Hex(0x4868D0));
  o.Rect(3, 1, 1, 15, Hex(0xA8A8A8));
  o.Rect(4, 1, 9, 6, cloth);
  // A band across the cloth.
  o.HLine(4, 12, 3, Hex(0xF8E060));
  PlaceObject(t, a, o, Shade(cloth, -100));
}

void PaintSnowman(Tile& t, const PaintArgs& a) {
  Tile o;
  o.Disc(8, 11, 4.5, Hex(0xF8FCFF));
  o.Disc(8, 5, 3.2, Hex(0xF8FCFF));
  o.Set(7, 4, Hex(0x303038));
  o.Set(9, 4, Hex(0x303038));
  o.Set(8, 6, Hex(0xF89030));
  // The scarf where the two discs meet.
  o.HLine(5, 11, 8, Hex(0xE04040));
  o.Shadow(1, 1, -24);
  PlaceObject(t, a, o, Hex(0x8898B0));
}

void PaintGoods(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  Tile o;
  // Two crates with fruit heaped on top; the mask is not read here either.
  o.Rect(1, 6, 6, 6, Hex(0xC8985C));
  o.Rect(9, 6, 6, 6, Hex(0xC8985C));
  o.Disc(3, 6, 1.8, Hex(0xE84838));
  o.Disc(5, 5, 1.8, Hex(0xE84838));
  o.Disc(11, 5.5, 1.8, Hex(0xF8C038));
  o.Disc(13, 6, 1.8, Hex(0x98C838));
  Tile lined = o;
  lined.Outline(Hex(0x604028));
  t.Over(lined);
  t.Over(o);
}

// Planks across water, railed on the sides where no more bridge lies; dir=v runs north to
// south, so a bridge several tiles wide has its rails on its outer sides only.
void PaintBridge(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  Rgb wood = a.C("bridge", Hex(0xC89050));
  Rgb ink = Ink(Shade(wood, -100));
  bool vertical = a.Arg("dir") == "v";
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      // Seams run across the direction of travel: on a vertical bridge rows with y % 4 == 3 are
      // darker.
      int along = vertical ? y : x;
      t.Set(x, y, (along % 4 == 3) ? Shade(wood, -40) : wood);
    }
  }
  // Ink on the outermost line and a lit or shaded line just inside it.
  auto rail = [&](int side) {
    for (int i = 0; i < kT; ++i) {
      switch (side) {
        case kW: t.Set(0, i, ink); t.Set(1, i, Shade(wood, 30)); break;
        case kE: t.Set(15, i, ink); t.Set(14, i, Shade(wood, -50)); break;
        case kN: t.Set(i, 0, ink); t.Set(i, 1, Shade(wood, 30)); break;
        // The default case serves kS.
        default: t.Set(i, 15, ink); t.Set(i, 14, Shade(wood, -50)); break;
      }
    }
  };
  // Rails go only on the two sides along the run and only where no bridge continues, so its ends
  // stay open.
  if (vertical) {
    if (!Has(a.mask, kW)) rail(kW);
    if (!Has(a.mask, kE)) rail(kE);
  } else {
    if (!Has(a.mask, kN)) rail(kN);
    if (!Has(a.mask, kS)) rail(kS);
  }
}

}  // namespace

void RegisterThings(PainterTable& p) {
  p["bridge"] = {Layout::kAuto, 16, PaintBridge};
  // kSingle entries paint one tile; painters that read the mask are kAuto with 16.
  p["tree"] = {Layout::kSingle, 1, PaintTree};
  p["bigtree"] = {Layout::kAuto, 16, PaintBigTree};
  p["pine"] = {Layout::kSingle, 1, PaintPine};
  p["palm"] = {Layout::kSingle, 1, PaintPalm};
  p["cactus"] = {Layout::kSingle, 1, PaintCactus};
  p["bush"] = {Layout::kSingle, 1, PaintBush};
  p["rock"] = {Layout::kSingle, 1, PaintRock};
  p["stump"] = {Layout::kSingle, 1, PaintStump};
  p["sign"] = {Layout::kSingle, 1, PaintSign};
  p["mat"] = {Layout::kSingle, 1, PaintMat};
  p["lamp"] = {Layout::kSingle, 1, PaintLamp};
  p["well"] = {Layout::kSingle, 1, PaintWell};
  p["fountain"] = {Layout::kSingle, 1, PaintFountain};
  p["statue"] = {Layout::kSingle, 1, PaintStatue};
  p["barrel"] = {Layout::kSingle, 1, PaintBarrel};
  p["crate"] = {Layout::kSingle, 1, PaintCrate};
  p["plant"] = {Layout::kSingle, 1, PaintPottedPlant};
  p["bench"] = {Layout::kSingle, 1, PaintBench};
  p["bed"] = {Layout::kSingle, 1, PaintBed};
  p["chair"] = {Layout::kSingle, 1, PaintChair};
  p["stool"] = {Layout::kSingle, 1, PaintStool};
  p["bookshelf"] = {Layout::kVariants, 2, PaintBookshelf};
  p["cupboard"] = {Layout::kSingle, 1, PaintCupboard};
  p["stove"] = {Layout::kSingle, 1, PaintStove};
  p["sink"] = {Layout::kSingle, 1, PaintSink};
  p["stairs"] = {Layout::kSingle, 1, PaintStairs};
  p["clock"] = {Layout::kSingle, 1, PaintClock};
  p["fireplace"] = {Layout::kSingle, 1, PaintFireplace};
  p["table"] = {Layout::kAuto, 16, PaintTable};
  p["onTable"] = {Layout::kAuto, 16, PaintTableThing};
  p["console"] = {Layout::kVariants, 2, PaintConsole};
  p["tank"] = {Layout::kSingle, 1, PaintTank};
  p["computer"] = {Layout::kSingle, 1, PaintComputer};
  p["whiteboard"] = {Layout::kSingle, 1, PaintBoard};
  p["patron"] = {Layout::kSingle, 1, PaintPatron};
  p["wallshelf"] = {Layout::kVariants, 2, PaintWallShelf};
  p["barricade"] = {Layout::kSingle, 1, PaintBarricade};
  p["rubble"] = {Layout::kVariants, 2, PaintRubble};
  p["anchor"] = {Layout::kSingle, 1, PaintAnchor};
  p["rope"] = {Layout::kSingle, 1, PaintRope};
  p["buoy"] = {Layout::kSingle, 1, PaintBuoy};
  p["scaffold"] = {Layout::kSingle, 1, PaintScaffold};
  p["cone"] = {Layout::kSingle, 1, PaintCone};
  p["unfinished"] = {Layout::kSingle, 1, PaintUnfinished};
  p["crystal"] = {Layout::kSingle, 1, PaintCrystal};
  p["torch"] = {Layout::kSingle, 1, PaintTorch};
  p["flag"] = {Layout::kSingle, 1, PaintFlag};
  p["snowman"] = {Layout::kSingle, 1, PaintSnowman};
  p["goods"] = {Layout::kAuto, 16, PaintGoods};
}

namespace {
const PainterTable& Table() {
  // Built once on first use (a function-local static), filled land, buildings, then things; a name
  // assigned twice keeps the later painter.
  static const PainterTable table = [] {
    PainterTable t;
    RegisterLand(t);
    RegisterBuildings(t);
    RegisterThings(t);
    return t;
  }();
  return table;
}
}  // namespace

const Painter* FindPainter(const std::string& name) {
  auto it = Table().find(name);
  // Points into the static table, so the pointer stays valid for the program's life; an unknown
  // name gives nullptr.
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace content::maps
