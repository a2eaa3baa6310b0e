// The world map: an invented Japan of towns joined by roads, every place drawn beside the
// point where the game puts its black marker, and the land kept light under all 33 points.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "palette.h"

namespace content::art {
namespace {

// Every marker point in kPlaces and every edge endpoint in kEdges lies inside this 1024 by 768
// canvas, and the per-pixel passes below run over exactly this area.
constexpr int kW = 1024, kH = 768;

// Road places get a SignIcon, the 12-pixel font and a smaller island in IsLand; every other kind
// gets a TownIcon and the 16-pixel font, and TownIcon draws Capital and Unknown apart from
// ordinary towns.
enum class Kind { Town, Capital, Road, Unknown };
// Picks where the icon and label go around the marker point; Below has no case of its own and is
// handled by the switch's default branch.
enum class Side { Right, Left, Above, Below };

// The name is measured by TextWidth before layout, so a longer name shifts an Above or Below label
// further left of the marker.
struct Place {
  const char* name;  // CP932
  int x, y;
  Kind kind;
  Side side;
};

// The marker points of the signposts, as the game draws them.
const Place kPlaces[] = {
    {"オオイタ", 492, 756, Kind::Town, Side::Right},
    {"オオイタ-フクオカ間道路", 492, 690, Kind::Road, Side::Right},
    {"フクオカ", 492, 629, Kind::Town, Side::Right},
    {"オオサカ-フクオカ間道路", 492, 536, Kind::Road, Side::Right},
    {"オオサカ", 492, 464, Kind::Town, Side::Above},
    {"オオサカ-ナゴヤ間道路", 492, 387, Kind::Road, Side::Right},
    {"ナゴヤ", 492, 324, Kind::Town, Side::Right},
    {"首都南道路", 492, 285, Kind::Road, Side::Right},
    {"首都トウキョウ", 492, 252, Kind::Capital, Side::Above},
    {"フクオカ西道路", 357, 629, Kind::Road, Side::Below},
    {"フクオカ-シマネ間道路", 751, 626, Kind::Road, Side::Below},
    {"オキナワ", 15, 463, Kind::Town, Side::Below},
    {"カゴシマ-オキナワ間道路", 119, 463, Kind::Road, Side::Above},
    {"カゴシマ", 242, 463, Kind::Town, Side::Below},
    {"オオサカ-カゴシマ間道路", 358, 464, Kind::Road, Side::Above},
    {"オオサカ-シマネ間道路", 611, 464, Kind::Road, Side::Below},
    {"シマネ", 751, 464, Kind::Town, Side::Right},
    {"シマネ-カガワ間道路", 860, 464, Kind::Road, Side::Below},
    {"カガワ", 973, 464, Kind::Town, Side::Above},
    {"カゴシマ-ハママツ間道路", 241, 390, Kind::Road, Side::Right},
    {"ハママツ", 241, 324, Kind::Town, Side::Above},
    {"ハママツ-ナゴヤ間道路", 370, 324, Kind::Road, Side::Below},
    {"シマネ-イシカワ間道路", 751, 388, Kind::Road, Side::Right},
    {"イシカワ", 751, 324, Kind::Town, Side::Above},
    {"ナゴヤ-イシカワ間道路", 609, 324, Kind::Road, Side::Below},
    {"首都西道路", 295, 252, Kind::Road, Side::Above},
    {"首都東道路", 656, 252, Kind::Road, Side::Above},
    {"カナガワ", 863, 252, Kind::Town, Side::Above},
    {"ホッカイ", 87, 12, Kind::Town, Side::Right},
    {"イワテ-ホッカイ間道路", 87, 140, Kind::Road, Side::Right},
    {"イワテ", 87, 250, Kind::Town, Side::Right},
    {"？道路", 87, 318, Kind::Unknown, Side::Right},
    {"？の街", 87, 382, Kind::Unknown, Side::Right},
};

// An edge's ends are copied from place coordinates, so moving a place in kPlaces needs the
// matching edges moved too, or the road stops short of its marker.
struct Edge {
  int ax, ay, bx, by;
  bool sea;  // a ferry or bridge across the water
};

const Edge kEdges[] = {
    {492, 756, 492, 629, false}, {492, 629, 492, 464, false}, {492, 464, 492, 324, false}, {492, 324, 492, 252, false},
    {492, 629, 357, 629, false}, {357, 629, 300, 629, false}, {492, 629, 751, 626, false}, {751, 626, 751, 464, false},
    {15, 463, 119, 463, true},   {119, 463, 242, 463, true},  {242, 463, 492, 464, false}, {492, 464, 751, 464, false},
    {751, 464, 860, 464, false}, {860, 464, 973, 464, true},  {242, 463, 241, 324, false}, {241, 324, 492, 324, false},
    {751, 464, 751, 324, false}, {751, 324, 492, 324, false}, {492, 252, 295, 252, false}, {295, 252, 87, 250, false},
    {492, 252, 863, 252, false}, {87, 12, 87, 140, true},     {87, 140, 87, 250, false},   {87, 250, 87, 382, false},
};

// Projects the point onto the segment, clamps the fraction t to [0,1] and measures to that point;
// for (0,0)-(10,0) and point (15,3), t is 1.5, clamped to 1, giving hypot(5,3), about 5.83; a
// zero-length edge gives t 0, the distance to its end.
double SegmentDistance(double px, double py, const Edge& e) {
  double dx = e.bx - e.ax, dy = e.by - e.ay;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((px - e.ax) * dx + (py - e.ay) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (e.ax + t * dx), py - (e.ay + t * dy));
}

// Land: near the roads (not the sea crossings), widened by noise for a natural coast, plus an
// island under each place.
bool IsLand(double x, double y) {
  // Noise at two scales blends to n; a larger n pushes the coast further out, so n of 0.5 gives a
  // reach of 53 pixels from each land road.
  double n = ValueNoise(x / 46.0, y / 46.0, 3) * 0.65 + ValueNoise(x / 15.0, y / 15.0, 4) * 0.35;
  double reach = 30 + 46 * n;
  // Sea edges are skipped so ferries and bridges stay over water; their end places still get land
  // from the disc loop below.
  for (const Edge& e : kEdges) {
    if (e.sea) continue;
    if (SegmentDistance(x, y, e) < reach) return true;
  }
  for (const Place& p : kPlaces) {
    // With n of 0.5 a road point keeps an islet of radius 27, a town or capital one of radius 52.
    double r = p.kind == Kind::Road ? 22 + 10 * n : 40 + 24 * n;
    if (std::hypot(x - p.x, y - p.y) < r) return true;
  }
  return false;
}

// The icon is drawn at its own origin and outlined before being placed with its top left at (x,
// y), which is why WorldMap's layout uses 30 by 24 for towns.
void TownIcon(Pic& p, int x, int y, Kind kind) {
  Pic icon(30, 24);
  if (kind == Kind::Capital) {
    // A castle keep with a flag.
    icon.Rect(6, 12, 18, 10, C(240, 236, 224));
    icon.Poly({{3, 13}, {27, 13}, {22, 8}, {8, 8}}, C(70, 80, 110));
    icon.Rect(10, 4, 10, 5, C(240, 236, 224));
    icon.Poly({{8, 5}, {22, 5}, {18, 1}, {12, 1}}, C(70, 80, 110));
    icon.Rect(13, 15, 4, 7, C(110, 80, 60));
    icon.VLine(24, 0, 8, pal::kInk);
    icon.Rect(25, 0, 4, 3, pal::kRed);
  } else if (kind == Kind::Unknown) {
    icon.Rect(7, 6, 16, 16, C(190, 180, 210));
    Text(icon, 9, 6, "？", Font{16, false, -1}, C(90, 70, 130));
  } else {
    // Three little houses with red and blue roofs.
    const Rgb roofs[] = {C(200, 70, 60), C(70, 100, 170), C(200, 130, 60)};
    // The three houses sit at hx 2, 11 and 20, with the middle one raised four pixels to give a
    // small cluster.
    for (int k = 0; k < 3; ++k) {
      int hx = 2 + k * 9, hy = k == 1 ? 6 : 10;
      icon.Rect(hx + 1, hy + 5, 8, 7, C(246, 240, 226));
      icon.Poly({{hx - 0.5, hy + 6.0}, {hx + 5.0, hy + 0.0}, {hx + 10.5, hy + 6.0}}, roofs[k]);
      icon.Rect(hx + 4, hy + 8, 2, 4, C(120, 90, 60));
    }
  }
  icon.Outline(C(70, 60, 70));
  p.Blit(icon, x, y);
}

// Its 16 by 18 size matches the road iconW and iconH that WorldMap uses to place the label after
// it.
void SignIcon(Pic& p, int x, int y) {
  Pic icon(16, 18);
  icon.Rect(7, 6, 2, 11, C(130, 90, 56));
  icon.Poly({{1, 1}, {13, 1}, {15, 4}, {13, 7}, {1, 7}}, C(222, 186, 120));
  icon.HLine(3, 11, 4, C(150, 110, 70));
  icon.Outline(C(80, 60, 50));
  p.Blit(icon, x, y);
}

}  // namespace

// Layers are painted in order: land and sea, waves, hills and woods, roads, the barrier, place
// icons and labels, title, compass, then frame; each later layer covers the earlier ones.
Pic WorldMap() {
  Pic p(kW, kH);
  // Sea and land, the coast lined with sand and a pale surf.
  std::vector<std::uint8_t> land(static_cast<std::size_t>(kW) * kH);
  // IsLand loops over all edges and places for each pixel, so the mask is computed once and the
  // later passes only read it through L.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) land[static_cast<std::size_t>(y) * kW + x] = IsLand(x + 0.5, y + 0.5) ? 1 : 0;
  // Points outside the canvas count as sea, so land touching the border gets a coast band there.
  auto L = [&](int x, int y) { return x >= 0 && y >= 0 && x < kW && y < kH && land[static_cast<std::size_t>(y) * kW + x]; };
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (L(x, y)) {
        double n = ValueNoise(x / 60.0, y / 60.0, 9);
        Rgb c = n < 0.33 ? C(222, 232, 186) : n < 0.66 ? C(230, 236, 194) : C(236, 232, 196);
        // A land pixel with water two pixels away in any straight direction becomes sand, giving a
        // coast band about two pixels wide.
        bool coast = !L(x - 2, y) || !L(x + 2, y) || !L(x, y - 2) || !L(x, y + 2);
        p.Set(x, y, coast ? C(236, 220, 168) : c);
      } else {
        // Sea within three pixels of land becomes surf; the sparse flecks apply only to sea
        // further out.
        bool surf = L(x - 3, y) || L(x + 3, y) || L(x, y - 3) || L(x, y + 3);
        Rgb sea = C(172, 212, 238);
        if (surf) sea = C(214, 236, 248);
        else if (((x / 4 + y / 3) % 23 == 0) && (y % 12 == 0)) sea = C(200, 228, 246);
        p.Set(x, y, sea);
      }
    }
  // Waves on the open sea.
  Rng r(77);
  // The waves and the hills draw from the same r, two values per wave attempt whether or not it is
  // drawn, so changing the 160 attempts moves every hill as well.
  for (int i = 0; i < 160; ++i) {
    int x = r.Range(0, kW - 12), y = r.Range(0, kH - 4);
    bool clear = true;
    // Samples land every 4 pixels from 14 left to 26 right and 10 above to 10 below, covering the
    // 10-pixel wave with margin.
    for (int dx = -14; dx <= 26 && clear; dx += 4)
      for (int dy = -10; dy <= 10 && clear; dy += 4) clear = !L(x + dx, y + dy);
    if (!clear) continue;
    for (int k = 0; k < 10; ++k) p.Set(x + k, y + static_cast<int>(std::round(std::sin(k * 0.7) * 1.5)), C(140, 190, 228));
  }
  // Hills and woods on the land, away from the roads and places.
  for (int i = 0; i < 420; ++i) {
    int x = r.Range(8, kW - 8), y = r.Range(8, kH - 8);
    // Needs land 10 pixels to each side so a tree or hill does not hang over the coast.
    if (!L(x, y) || !L(x - 10, y) || !L(x + 10, y)) continue;
    bool near = false;
    // Sea edges count too, so nothing is drawn on a ferry line; 40 pixels clears the place icons
    // and most labels.
    for (const Edge& e : kEdges) near = near || SegmentDistance(x, y, e) < 16;
    for (const Place& pl : kPlaces) near = near || std::hypot(x - pl.x, y - pl.y) < 40;
    if (near) continue;
    // Every third attempt is a hill, the rest are trees.
    if (i % 3 == 0) {
      p.Poly({{x - 7.0, y + 4.0}, {x + 0.0, y - 5.0}, {x + 7.0, y + 4.0}}, C(196, 206, 150));
      p.Line(x, y - 5, x + 7, y + 4, C(170, 182, 130));
    } else {
      p.Disc(x, y, 3.5, C(150, 190, 120));
      p.Disc(x - 1, y - 1, 2, C(176, 210, 140));
      p.Set(x, y + 4, C(130, 100, 70));
    }
  }
  // Roads: a brown band with a pale core; crossings over water are dotted.
  for (const Edge& e : kEdges) {
    // Dots fall every 9 pixels from a toward b; the loop stops at or below len, so the last dot
    // can sit short of b, e.g. the 104-pixel crossing from 15 to 119 gets 12 dots, the last at 99.
    if (e.sea) {
      double len = std::hypot(e.bx - e.ax, e.by - e.ay);
      for (double t = 0; t <= len; t += 9) {
        double x = e.ax + (e.bx - e.ax) * t / len, y = e.ay + (e.by - e.ay) * t / len;
        p.Disc(x, y, 2.2, C(110, 140, 190));
      }
    } else {
      // The 5-pixel brown band goes first so the 2-pixel pale core stays visible on top.
      p.Line(e.ax, e.ay, e.bx, e.by, C(196, 156, 108), 5.0);
      p.Line(e.ax, e.ay, e.bx, e.by, C(236, 212, 166), 2.0);
    }
  }
  // The western road ends at a barrier.
  p.Rect(292, 620, 4, 18, C(200, 60, 50));
  // The white and red bars cross the post just west of where the road from (357,629) ends at
  // (300,629).
  p.Rect(284, 624, 20, 4, C(240, 240, 240));
  p.Rect(284, 628, 20, 3, C(200, 60, 50));
  // Places: symbol and label beside the marker point.
  Font town{16, false, 2}, road{12, false, -1};
  for (const Place& pl : kPlaces) {
    bool isTown = pl.kind != Kind::Road;
    Font f = isTown ? town : road;
    int tw = TextWidth(pl.name, f);
    int iconW = isTown ? 30 : 16, iconH = isTown ? 24 : 18;
    int gap = 13;  // clear of the marker's disc of radius 9
    int ix, iy, tx, ty;
    switch (pl.side) {
      // フクオカ at (492,629) as a town gets its icon at (505,617) and its text at (538,621).
      case Side::Right:
        ix = pl.x + gap;
        iy = pl.y - iconH / 2;
        tx = ix + iconW + 3;
        ty = pl.y - f.size / 2;
        break;
      case Side::Left:
        tx = pl.x - gap - iconW - 3 - tw;
        ty = pl.y - f.size / 2;
        ix = pl.x - gap - iconW;
        iy = pl.y - iconH / 2;
        break;
      // Icon and text are centred as one group of width iconW + 3 + tw and raised by gap plus the
      // icon height.
      case Side::Above:
        ix = pl.x - (iconW + 3 + tw) / 2;
        iy = pl.y - gap - iconH;
        tx = ix + iconW + 3;
        ty = iy + (iconH - f.size) / 2;
        break;
      default:
        ix = pl.x - (iconW + 3 + tw) / 2;
        iy = pl.y + gap;
        tx = ix + iconW + 3;
        ty = iy + (iconH - f.size) / 2;
        break;
    }
    // Only horizontal overflow is corrected, and a right overflow overrides a left one; オキナワ at x
    // 15, placed below, starts left of the canvas and is moved so the icon begins at x 2.
    int shift = 0;
    if (ix < 2) shift = 2 - ix;
    if (tx + tw > kW - 2) shift = kW - 2 - tx - tw;
    ix += shift;
    tx += shift;
    // Only the top is clamped: ホッカイ at y 12 gives iy 0, so icon and text both move down one pixel.
    if (iy < 1) {
      ty += 1 - iy;
      iy = 1;
    }
    if (isTown) TownIcon(p, ix, iy, pl.kind);
    else SignIcon(p, ix, iy);
    // Dark text with a one-pixel light outline stays readable over roads, trees and coast.
    TextOutlined(p, tx, ty, pl.name, f, isTown ? C(60, 40, 50) : C(80, 64, 56), C(252, 250, 240), 1);
  }
  // Title cartouche and compass in the south-west sea.
  Panel(p, 40, 664, 190, 74, C(248, 240, 214), C(150, 120, 80));
  TextOutlined(p, 58, 674, "白球の国", Font{32, false, -1}, C(120, 60, 50), pal::kWhite, 1);  // plain face: 国 stays open
  Text(p, 62, 712, "全図", Font{16, false, -1}, C(120, 90, 70));
  {
    // The compass sits in the south-west sea, clear of the land near カゴシマ and the western road.
    int cx = 200, cy = 600;
    p.Disc(cx, cy, 22, C(248, 240, 214));
    p.Ring(cx, cy, 22, 2, C(150, 120, 80));
    p.Poly({{cx + 0.0, cy - 20.0}, {cx + 5.0, cy + 0.0}, {cx + 0.0, cy + 4.0}, {cx - 5.0, cy + 0.0}}, C(200, 60, 50));
    p.Poly({{cx + 0.0, cy + 20.0}, {cx + 5.0, cy + 0.0}, {cx + 0.0, cy - 4.0}, {cx - 5.0, cy + 0.0}}, C(120, 110, 100));
    Text(p, cx - 4, cy - 40, "N", Font{12, false, 2}, C(150, 60, 50));
  }
  // A dark outer and a light inner line make a two-tone border inside the canvas.
  p.Frame(0, 0, kW, kH, C(186, 156, 112), 2);
  p.Frame(2, 2, kW - 4, kH - 4, C(236, 226, 196), 1);
  return p;
}

}  // namespace content::art
