// Tile painters of buildings: roofs, house walls, inner walls, doors, windows, fences, stone
// walls, gates and awnings.
#include "painters.h"

namespace content::maps {

namespace {

// A set bit means the neighbour on that side is the same material, so the painters draw an edge
// only where the bit is clear.
bool Has(int mask, int side) { return (mask & side) != 0; }

// Shingle roof: rows of tiles, a ridge where the roof ends above, an eave where it ends below.
void PaintRoof(Tile& t, const PaintArgs& a) {
  Rgb r = a.C("roof", Hex(0xD04838));
  Rgb ink = Ink(Shade(r, -120));
  t.Fill(r);
  // Four bands of 4 rows fill the tile, each with a light top row and a dark bottom row. Joints
  // are drawn every 6 pixels, shifted by 3 on odd bands to stagger them: band 1 (rows 4..7) has
  // joints at x 3, 9 and 15.
  for (int band = 0; band < 4; ++band) {
    int y0 = band * 4;
    t.HLine(0, 15, y0, Shade(r, 26));
    t.HLine(0, 15, y0 + 3, Shade(r, -42));
    int off = (band % 2) * 3;
    for (int x = off; x < kT; x += 6) t.VLine(x, y0 + 1, y0 + 2, Shade(r, -30));
  }
  // A tile with all four bits set stays plain bands, so neighbours join without seams. The N and S
  // edges are drawn after W and E, so the ridge and eave rows cover the ends of the side lines.
  if (!Has(a.mask, kW)) {
    t.VLine(0, 0, 15, ink);
    t.VLine(1, 0, 15, Shade(r, -50));
  }
  if (!Has(a.mask, kE)) {
    t.VLine(15, 0, 15, ink);
    t.VLine(14, 0, 15, Shade(r, -60));
  }
  if (!Has(a.mask, kN)) {
    t.HLine(0, 15, 0, ink);
    t.HLine(0, 15, 1, Shade(r, 50));
    t.HLine(0, 15, 2, Shade(r, 30));
  }
  if (!Has(a.mask, kS)) {
    t.HLine(0, 15, 13, Shade(r, -56));
    t.HLine(0, 15, 14, Shade(r, -80));
    t.HLine(0, 15, 15, ink);
  }
}

// House front: plaster between timber posts at the ends, shadow under the eave, a stone
// foundation at the foot.
void PaintWall(Tile& t, const PaintArgs& a) {
  Rgb w = a.C("wall", Hex(0xF4E4BC));
  Rgb wood = a.C("timber", Hex(0xA06838));
  Rgb stone = a.C("foundation", Hex(0xA09488));
  Rgb ink = Ink(Shade(wood, -90));
  t.Fill(w);
  // The seed depends only on the mask, so every wall piece of the same shape gets the same
  // speckles, and the sheet comes out identical on each run.
  Rng rng(static_cast<std::uint64_t>(a.mask) * 17 + 5);
  if (a.Arg("style") == "planks") {
    // Weatherboards: a lit top edge and a shadowed bottom edge to every board.
    for (int y = 0; y < kT; y += 4) {
      t.HLine(0, 15, y, Shade(w, 22));
      t.HLine(0, 15, y + 3, Shade(w, -38));
      // The board joints shift from board to board: y = 0, 4, 8, 12 give x = 3, 7, 11, 15.
      int joint = (y * 5 + 3) % 16;
      t.VLine(joint, y + 1, y + 2, Shade(w, -30));
    }
  } else {
    Speckle(t, rng, 5, Shade(w, -14));
  }
  if (!Has(a.mask, kN)) {
    t.HLine(0, 15, 0, Shade(w, -70));
    t.HLine(0, 15, 1, Shade(w, -40));
  }
  // The foundation is drawn only where the wall ends below. The timber posts on W and E come after
  // it and so cover its ends at the corners.
  if (!Has(a.mask, kS)) {
    t.Rect(0, 12, 16, 4, stone);
    t.HLine(0, 15, 12, Shade(stone, 24));
    t.HLine(0, 15, 15, Shade(stone, -50));
    for (int x = 3; x < kT; x += 6) t.VLine(x, 13, 14, Shade(stone, -40));
  }
  if (!Has(a.mask, kW)) {
    t.Rect(0, 0, 2, 16, wood);
    t.VLine(0, 0, 15, ink);
  }
  if (!Has(a.mask, kE)) {
    t.Rect(14, 0, 2, 16, wood);
    t.VLine(15, 0, 15, ink);
  }
}

// Inner wall: seen from above where more wall lies below, else its front face with paper
// and a skirting board.
void PaintInnerWall(Tile& t, const PaintArgs& a) {
  Rgb top = a.C("walltop", Hex(0x785848));
  Rgb paper = a.C("wallpaper", Hex(0xF0E0C0));
  Rgb skirt = a.C("skirting", Hex(0xA06C40));
  Rgb ink = Ink(Shade(top, -70));
  // The top view is used when more wall lies below or face=top is given. The early return keeps
  // the paper and skirting of the front face from being drawn over it.
  if (Has(a.mask, kS) || a.Arg("face") == "top") {
    t.Fill(top);
    for (int y = 2; y < kT; y += 5) t.HLine(0, 15, y, Shade(top, -14));
    if (!Has(a.mask, kN)) t.HLine(0, 15, 0, Shade(top, 40));
    if (!Has(a.mask, kW)) t.VLine(0, 0, 15, Shade(top, 40));
    if (!Has(a.mask, kE)) t.VLine(15, 0, 15, ink);
    return;
  }
  t.Fill(paper);
  for (int x = 1; x < kT; x += 4) t.VLine(x, 0, 15, Shade(paper, -14));
  if (!Has(a.mask, kN)) {
    t.Rect(0, 0, 16, 3, top);
    t.HLine(0, 15, 0, Shade(top, 40));
    t.HLine(0, 15, 3, Shade(paper, -50));
  }
  t.Rect(0, 12, 16, 4, skirt);
  t.HLine(0, 15, 12, Shade(skirt, 30));
  t.HLine(0, 15, 15, ink);
  if (!Has(a.mask, kW)) t.VLine(0, 0, 15, Shade(paper, -40));
  if (!Has(a.mask, kE)) t.VLine(15, 0, 15, Shade(paper, -60));
}

// A door two tiles tall: part=top is its upper half in the wall's upper row, the default its
// lower half, the tile the hero walks onto.
void PaintDoor(Tile& t, const PaintArgs& a) {
  // The door is drawn over its ground, so the columns outside x 2..13 keep showing whatever lies
  // beneath.
  t = Ground(a);
  Rgb wood = a.C("door", Hex(0xB07038));
  Rgb frame = a.C("doorFrame", Shade(wood, -56));
  Rgb ink = Ink(Shade(wood, -110));
  bool top = a.Arg("part") == "top";
  bool shut = a.Arg("style") == "shut";
  // The upper half begins 4 rows down, with the frame and wood stepping in 1 and 2 rows further.
  // Copying the pixels beside (2, y0) and (13, y0) rounds off the top corners of the outline.
  int y0 = top ? 4 : 0;
  t.Rect(2, y0, 12, 16 - y0, ink);
  t.Rect(3, y0 + (top ? 1 : 0), 10, 16 - y0 - (top ? 1 : 0), frame);
  t.Rect(4, y0 + (top ? 2 : 0), 8, 16 - y0 - (top ? 2 : 0), wood);
  if (top) {
    t.HLine(4, 11, y0 + 2, Shade(wood, 34));
    t.Set(2, y0, t.Get(1, y0));
    t.Set(13, y0, t.Get(14, y0));
    if (a.Arg("style") == "glass") {
      t.Rect(5, 8, 6, 5, Hex(0x88C8F0));
      t.HLine(5, 10, 8, Hex(0xD8F0F8));
    } else {
      t.Rect(5, 9, 6, 1, Shade(wood, -30));
      t.Rect(5, 13, 6, 1, Shade(wood, -30));
    }
  } else {
    t.Set(10, 4, Hex(0xF8D848));
    t.Set(10, 5, Hex(0xB08820));
    t.Rect(5, 8, 6, 1, Shade(wood, -30));
    t.Rect(5, 12, 6, 1, Shade(wood, -30));
  }
  for (int x = 6; x <= 10; x += 4) t.VLine(x, y0 + (top ? 3 : 0), 15, Shade(wood, -18));
  // A shut door gets a two-row bar at rows 11..12 on its upper half and rows 2..3 on its lower
  // half.
  if (shut) {
    t.HLine(3, 12, top ? 11 : 2, Hex(0x8C6848));
    t.HLine(3, 12, top ? 12 : 3, Hex(0x5C4430));
  }
}

void PaintWindow(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  Rgb frame = a.C("windowFrame", Hex(0xF8F4E8));
  Rgb glass = a.C("glass", Hex(0x70B0E8));
  Rgb ink = Ink(Hex(0x5C4838));
  t.Rect(2, 3, 12, 11, ink);
  t.Rect(3, 4, 10, 9, frame);
  t.Rect(4, 5, 8, 7, glass);
  t.HLine(4, 11, 11, Shade(glass, -30));
  t.Set(4, 5, Hex(0xE0F4FF));
  t.Set(5, 5, Hex(0xE0F4FF));
  t.Set(4, 6, Hex(0xE0F4FF));
  t.Set(9, 8, Hex(0xE0F4FF));
  t.VLine(7, 5, 11, frame);
  t.VLine(8, 5, 11, Shade(frame, -30));
  t.HLine(4, 11, 8, frame);
  // box=1 adds a flower box along the bottom rows, with flowers at row 12 on top of it.
  if (a.Arg("box") == "1") {
    t.Rect(2, 13, 12, 2, Hex(0x9C6034));
    t.HLine(2, 13, 15, Hex(0x6C4020));
    t.Set(3, 12, Hex(0xF05868));
    t.Set(6, 12, Hex(0xF8D848));
    t.Set(9, 12, Hex(0xF05868));
    t.Set(12, 12, Hex(0xF8F8F8));
  }
}

// Fence of posts and rails, joined to its neighbours.
void PaintFence(Tile& t, const PaintArgs& a) {
  Rgb wood = a.C("fence", Hex(0xD09858));
  // The fence is drawn on an empty tile. Rails reach only toward sides whose mask bit is set, so a
  // lone fence (mask 0) is just its post. PlaceObject then lays it over the ground with an
  // outline.
  Tile f;
  int m = a.mask;
  if (Has(m, kW)) {
    f.Rect(0, 5, 8, 2, wood);
    f.Rect(0, 10, 8, 2, wood);
  }
  if (Has(m, kE)) {
    f.Rect(8, 5, 8, 2, wood);
    f.Rect(8, 10, 8, 2, wood);
  }
  if (Has(m, kN)) f.Rect(7, 0, 2, 8, wood);
  if (Has(m, kS)) f.Rect(7, 8, 2, 8, wood);
  f.Rect(6, 2, 4, 12, wood);
  f.HLine(6, 9, 2, Shade(wood, 36));
  f.Shadow(1, 1, -40);
  PlaceObject(t, a, f, Shade(wood, -110));
}

// Stone wall of a town or castle: coursed blocks, a lit coping where the wall ends above
// (with battlements when asked), a shadowed foot.
void PaintStoneWall(Tile& t, const PaintArgs& a) {
  Rgb s = a.C("stonewall", Hex(0xB0A898));
  Rgb ink = Ink(Shade(s, -110));
  t.Fill(s);
  for (int row = 0; row < 4; ++row) {
    int y = row * 4;
    t.HLine(0, 15, y + 3, Shade(s, -44));
    t.HLine(0, 15, y, Shade(s, 16));
    int off = (row % 2) * 4;
    for (int x = off; x < kT; x += 8) t.VLine(x, y, y + 2, Shade(s, -44));
  }
  if (!Has(a.mask, kN)) {
    // crenel=1 discards the coursing drawn above and restarts from the ground. It then draws
    // merlons at x 1..5 and 10..14 above row 4, so the ground shows between them. The outlined
    // copy goes down first and the plain wall over it.
    if (a.Arg("crenel") == "1") {
      t = Ground(a);
      Tile w;
      w.Rect(0, 4, 16, 12, s);
      w.Rect(1, 0, 5, 4, s);
      w.Rect(10, 0, 5, 4, s);
      for (int row = 1; row < 4; ++row) w.HLine(0, 15, row * 4 + 3, Shade(s, -44));
      w.HLine(0, 15, 4, Shade(s, 30));
      w.HLine(1, 5, 0, Shade(s, 30));
      w.HLine(10, 14, 0, Shade(s, 30));
      Tile lined = w;
      lined.Outline(ink);
      t.Over(lined);
      t.Over(w);
    } else {
      t.Rect(0, 0, 16, 3, Shade(s, 30));
      t.HLine(0, 15, 0, ink);
      t.HLine(0, 15, 3, Shade(s, -50));
    }
  }
  // The foot and the side edges come after the coping branch, so battlement tiles get them too.
  if (!Has(a.mask, kS)) {
    t.HLine(0, 15, 14, Shade(s, -60));
    t.HLine(0, 15, 15, ink);
  }
  if (!Has(a.mask, kW)) t.VLine(0, 0, 15, ink);
  if (!Has(a.mask, kE)) t.VLine(15, 0, 15, ink);
}

// A closed gate: planks bound with iron, or a barred grille.
void PaintGate(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  Rgb wood = a.C("gate", Hex(0x8C5830));
  Rgb iron = Hex(0x58585C);
  Rgb ink = Ink(Shade(wood, -90));
  // The bars' backing is the ground's centre pixel, darkened, so the grille shows a shadowed hint
  // of what lies behind it.
  if (a.Arg("style") == "bars") {
    t.Rect(1, 1, 14, 15, ink);
    t.Rect(2, 2, 12, 14, Shade(t.Get(8, 8), -60));
    for (int x = 3; x < 14; x += 3) t.VLine(x, 2, 15, Hex(0x9898A0));
    t.HLine(2, 13, 5, Hex(0x9898A0));
    t.HLine(2, 13, 11, Hex(0x9898A0));
    return;
  }
  t.Rect(1, 1, 14, 15, ink);
  t.Rect(2, 2, 12, 14, wood);
  for (int x = 4; x < 14; x += 3) t.VLine(x, 2, 15, Shade(wood, -26));
  t.HLine(2, 13, 4, iron);
  t.HLine(2, 13, 12, iron);
  t.Set(7, 8, iron);
  t.Set(8, 8, iron);
}

// Striped cloth over a stall, scalloped where it ends below.
void PaintAwning(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  Rgb c1 = a.C("awningA", Hex(0xF05050)), c2 = a.C("awningB", Hex(0xF8F4F0));
  Rgb ink = Ink(Shade(c1, -120));
  Tile cloth;
  for (int y = 0; y < kT; ++y) {
    for (int x = 0; x < kT; ++x) {
      // Where the awning ends below, rows from 11 down keep only pixels within about 2 pixels of
      // the points (2, 11), (6, 11), (10, 11) and (14, 11). Rows 13..15 thus stay empty, and four
      // rounded tongues hang from the 4-pixel stripes.
      bool bottom = !Has(a.mask, kS);
      if (bottom && y >= 11) {
        int cx = (x / 4) * 4 + 2;
        double dx = x + 0.5 - cx, dy = y + 0.5 - 11;
        if (dx * dx + dy * dy > 4.2) continue;
      }
      cloth.Set(x, y, ((x / 4) % 2) ? c2 : c1);
    }
  }
  if (!Has(a.mask, kN)) cloth.HLine(0, 15, 0, Hex(0xC89858));
  cloth.Shadow(0, 1, -30);
  Tile lined = cloth;
  lined.Outline(ink);
  t.Over(lined);
  t.Over(cloth);
}

void PaintPillar(Tile& t, const PaintArgs& a) {
  Rgb s = a.C("pillar", Hex(0xE8E0D0));
  Tile p;
  p.Rect(4, 0, 8, 16, s);
  p.Rect(3, 0, 10, 2, Shade(s, 10));
  p.Rect(3, 14, 10, 2, Shade(s, -20));
  p.VLine(5, 2, 13, Shade(s, 24));
  p.VLine(10, 2, 13, Shade(s, -36));
  // shadowBelow is false for the pillar.
  PlaceObject(t, a, p, Shade(s, -120), false);
}

// A sign board hung on a wall: a mug for the bar, a bag for a shop, or plain.
void PaintWallSign(Tile& t, const PaintArgs& a) {
  t = Ground(a);
  Rgb board = a.C("board", Hex(0x8C5830));
  Rgb ink = Ink(Shade(board, -90));
  t.Rect(1, 3, 14, 10, ink);
  t.Rect(2, 4, 12, 8, board);
  t.HLine(2, 13, 4, Shade(board, 30));
  // The icons drawn are mug, bag and ball. Any other value, or none, draws two plain lines of
  // lettering.
  std::string icon = a.Arg("icon");
  if (icon == "mug") {
    t.Rect(5, 6, 5, 5, Hex(0xF8C038));
    t.HLine(5, 9, 6, Hex(0xF8F8F0));
    t.HLine(5, 9, 5, Hex(0xF8F8F0));
    t.VLine(10, 7, 9, Hex(0xF0E8D8));
    t.Set(11, 7, Hex(0xF0E8D8));
    t.Set(11, 9, Hex(0xF0E8D8));
  } else if (icon == "bag") {
    t.Rect(5, 7, 6, 4, Hex(0xE8D0A0));
    t.HLine(6, 9, 6, Hex(0xE8D0A0));
    t.Set(7, 5, Hex(0xE8D0A0));
    t.Set(8, 5, Hex(0xE8D0A0));
    t.Set(8, 8, Hex(0xF8D848));
  } else if (icon == "ball") {
    t.Disc(8, 8, 3, Hex(0xF8F8F0));
    t.Set(7, 7, Hex(0xE05050));
    t.Set(9, 9, Hex(0xE05050));
  } else {
    t.HLine(4, 11, 7, Hex(0xF0E0C0));
    t.HLine(4, 9, 9, Hex(0xF0E0C0));
  }
}

}  // namespace

// These names are what legend lines give after walk or block. The layout decides how BuildSheet
// numbers the tiles and how BuildGrids picks one for each cell. BuildSheet reads the count only
// for variant layouts, since autotiles always take 16 tiles.
void RegisterBuildings(PainterTable& p) {
  p["roof"] = {Layout::kAuto, 16, PaintRoof};
  p["wall"] = {Layout::kAuto, 16, PaintWall};
  p["innerwall"] = {Layout::kAuto, 16, PaintInnerWall};
  p["stonewall"] = {Layout::kAuto, 16, PaintStoneWall};
  p["awning"] = {Layout::kAuto, 16, PaintAwning};
  p["fence"] = {Layout::kAuto, 16, PaintFence};
  p["door"] = {Layout::kSingle, 1, PaintDoor};
  p["window"] = {Layout::kSingle, 1, PaintWindow};
  p["gate"] = {Layout::kSingle, 1, PaintGate};
  p["pillar"] = {Layout::kSingle, 1, PaintPillar};
  p["wallsign"] = {Layout::kSingle, 1, PaintWallSign};
}

}  // namespace content::maps
