// Full-screen backgrounds of the title, the watched match and the ability card. Scenery is
// painted at half size and doubled; everything the game's text must line up with is drawn at
// full size on top.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "palette.h"

namespace content::art {
namespace {

constexpr int kLoW = 512, kLoH = 384;

// Text filled with a vertical gradient, thick outline and a drop shadow: the logo's lettering.
void Lettering(Pic& dst, int x, int y, const std::string& text, Font f, Rgb top, Rgb bottom, Rgb outline, Rgb shadow,
               int width) {
  Pic mask = TextMask(text, f);
  const int m = 8;  // TextMask's margin
  for (int dy = -width; dy <= width; ++dy)
    for (int dx = -width; dx <= width; ++dx)
      if (dx * dx + dy * dy <= width * width + 1) dst.BlitTinted(mask, x - m + dx + width, y - m + dy + width + 2, shadow);
  for (int dy = -width; dy <= width; ++dy)
    for (int dx = -width; dx <= width; ++dx)
      if (dx * dx + dy * dy <= width * width + 1) dst.BlitTinted(mask, x - m + dx, y - m + dy, outline);
  for (int yy = 0; yy < mask.H(); ++yy) {
    double t = std::clamp((yy - m) / static_cast<double>(f.size), 0.0, 1.0);
    Rgb c = t < 0.45 ? top : Lerp(top, bottom, (t - 0.45) / 0.55);
    for (int xx = 0; xx < mask.W(); ++xx) {
      int a = mask.Alpha(xx, yy);
      if (a > 0) dst.Mix(x - m + xx, y - m + yy, c, a);
    }
  }
}

// Stands of spectators between two rows, toned down toward `base` by `calm` (0 lively, 1 plain).
void Stands(Pic& p, int x, int y, int w, int h, Rgb base, double calm, std::uint32_t seed, double density = 0.85) {
  p.Rect(x, y, w, h, base);
  for (int row = y; row < y + h; row += 8) {
    p.HLine(x, x + w - 1, row, Lerp(base, pal::kInk, 0.10));
    p.HLine(x, x + w - 1, row + 1, Lerp(base, pal::kWhite, 0.04));
  }
  Pic crowd(p.W(), p.H());
  Crowd(crowd, x, y + 1, w, h - 1, seed, density);
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx)
      if (crowd.Opaque(xx, yy)) p.Set(xx, yy, Lerp(crowd.Get(xx, yy), base, calm));
}

// A light tower: pole and a bank of lamps with a glow.
void LightTower(Pic& p, int x, int top, int bottom, bool lit) {
  p.Rect(x - 1, top + 10, 3, bottom - top - 10, C(86, 86, 104));
  p.VLine(x - 1, top + 10, bottom, C(120, 120, 140));
  if (lit) {
    for (int r = 30; r > 10; r -= 5)
      for (int yy = top + 5 - r; yy <= top + 5 + r; ++yy)
        for (int xx = x - r; xx <= x + r; ++xx)
          if (std::hypot(xx - x, (yy - top - 5) * 1.3) <= r) p.Mix(xx, yy, C(255, 248, 210), 30);
  }
  p.Rect(x - 15, top, 30, 11, C(70, 70, 90));
  for (int k = 0; k < 6; ++k)
    for (int j = 0; j < 2; ++j) p.Rect(x - 13 + k * 5, top + 2 + j * 4, 3, 3, lit ? C(255, 252, 226) : C(200, 200, 210));
}

// The diamond of the title's field, seen from high behind home plate.
void TitleField(Pic& p) {
  // Outfield grass with mowing stripes that widen toward the viewer.
  for (int y = 226; y < kLoH; ++y) {
    double t = (y - 226) / 158.0;
    int band = static_cast<int>(std::pow(t, 0.7) * 9);
    p.HLine(0, kLoW - 1, y, band % 2 ? C(84, 156, 70) : C(100, 172, 82));
  }
  // Infield dirt arc and the grass inside the base paths.
  p.Ellipse(256, 384, 196, 118, C(198, 144, 94));
  p.Ellipse(256, 384, 196, 118, C(198, 144, 94));
  p.Poly({{256, 366}, {356, 320}, {256, 284}, {156, 320}}, C(96, 168, 80));
  p.Ellipse(256, 326, 15, 6, C(210, 158, 106));
  p.Rect(252, 325, 8, 2, pal::kWhite);
  // Foul lines and bases.
  p.Line(256, 372, 512, 254, pal::kWhite);
  p.Line(256, 372, 0, 254, pal::kWhite);
  for (auto [bx, by] : {std::pair{366, 321}, std::pair{256, 281}, std::pair{146, 321}})
    p.Poly({{bx - 4.0, by + 0.0}, {bx + 0.0, by - 2.0}, {bx + 4.0, by + 0.0}, {bx + 0.0, by + 2.0}}, pal::kWhite);
  p.Ellipse(256, 376, 30, 11, C(210, 158, 106));
  p.Poly({{250, 372}, {262, 372}, {262, 375}, {256, 378}, {250, 375}}, pal::kWhite);
  // Players taking the field: small figures at their positions.
  struct Spot {
    int x, y;
  };
  const Spot spots[] = {{256, 318}, {350, 310}, {300, 292}, {212, 292}, {162, 310}, {96, 262}, {256, 246}, {416, 262}};
  for (Spot s : spots) {
    Pic f(12, 14);
    f.Rect(4, 0, 4, 3, C(40, 56, 130));
    f.Rect(4, 3, 4, 2, pal::kSkinTan);
    f.Rect(3, 5, 6, 5, C(244, 244, 240));
    f.Rect(3, 10, 2, 3, C(244, 244, 240));
    f.Rect(7, 10, 2, 3, C(244, 244, 240));
    f.Outline(pal::kInk);
    p.Blit(f, s.x - 6, s.y - 13);
    p.HLine(s.x - 4, s.x + 4, s.y + 1, C(60, 120, 56));
  }
}

}  // namespace

Pic TitleBack() {
  Pic lo(kLoW, kLoH);
  // Late afternoon: deep blue above, warm light over the stands.
  lo.Gradient(0, 0, kLoW, 200, C(46, 78, 168), C(252, 206, 146), 18);
  // The sun behind the stands, with its glow.
  for (int r = 64; r >= 28; r -= 12)
    for (int y = 100; y < 200; ++y)
      for (int x = 300; x < 460; ++x)
        if (std::hypot(x - 372.0, y - 176.0) <= r) lo.Mix(x, y, C(255, 236, 190), 40);
  lo.Disc(372, 176, 22, C(255, 246, 214));
  Cloud(lo, 232, 46, 84, C(250, 226, 214), C(222, 168, 170));
  Cloud(lo, 352, 86, 120, C(255, 224, 200), C(234, 164, 150));
  Cloud(lo, 150, 112, 64, C(252, 214, 190), C(226, 160, 150));
  // A far skyline and hills behind the ballpark.
  Rng r(2024);
  for (int x = 0; x < kLoW;) {
    int w = r.Range(8, 22), h = r.Range(8, 34);
    if (x < 120) h = std::min(h, 24);  // nothing rises into the title menu's area
    Rgb c = Lerp(C(120, 96, 150), C(160, 120, 160), r.Unit());
    lo.Rect(x, 194 - h, w, h, c);
    for (int wy = 194 - h + 3; wy < 192; wy += 4)
      for (int wx = x + 2; wx < x + w - 2; wx += 3)
        if (r.Chance(0.35)) lo.Set(wx, wy, C(255, 226, 150));
    x += w + r.Range(0, 4);
  }
  // The outfield stands curve around the field.
  for (int x = 0; x < kLoW; ++x) {
    double t = (x - 256) / 256.0;
    int top = static_cast<int>(168 + 22 * t * t);
    lo.VLine(x, top, 212, C(60, 66, 110));
  }
  Pic crowd(kLoW, kLoH);
  Crowd(crowd, 0, 170, kLoW, 42, 7, 0.9);
  for (int y = 166; y < 212; ++y)
    for (int x = 0; x < kLoW; ++x) {
      double t = (x - 256) / 256.0;
      if (crowd.Opaque(x, y) && y > 168 + 22 * t * t + 2) lo.Set(x, y, crowd.Get(x, y));
    }
  // Scoreboard in the middle of the stands.
  lo.Rect(214, 128, 84, 50, C(36, 74, 56));
  lo.Frame(214, 128, 84, 50, C(210, 210, 220));
  lo.Frame(216, 130, 80, 46, C(24, 50, 40));
  for (int k = 0; k < 9; ++k) {
    lo.Rect(222 + k * 8, 148, 5, 7, k % 3 == 1 ? C(250, 220, 90) : C(230, 236, 230));
    lo.Rect(222 + k * 8, 160, 5, 7, k % 4 == 0 ? C(250, 220, 90) : C(230, 236, 230));
  }
  lo.Rect(230, 134, 52, 8, C(250, 150, 60));
  LightTower(lo, 142, 86, 212, true);
  LightTower(lo, 470, 122, 212, true);
  // Fence, warning track, then the field.
  lo.Rect(0, 210, kLoW, 8, C(36, 92, 64));
  lo.HLine(0, kLoW - 1, 210, C(250, 210, 70));
  lo.Rect(0, 218, kLoW, 8, C(186, 132, 86));
  TitleField(lo);
  Pic p = lo.Scaled(2);

  // The logo 「白球オーナー道！」 at the upper right, with a ball flying through it.
  Pic ball = BallSprite().Scaled(2);
  for (int k = 0; k < 5; ++k) p.Line(560 - k * 40, 150 - k * 6, 600 - k * 40, 144 - k * 6, C(255, 244, 220), 3.0 - k * 0.4);
  Font big{112, true, -1}, small{62, true, -1};
  Rgb outline = C(24, 30, 84), shadow = C(150, 36, 40);
  int bw = TextWidth("白球", big), sw = TextWidth("オーナー道！", small);
  int right = 992;
  p.Blit(ball, right - bw - 100, 52);
  Lettering(p, right - bw - 8, 40, "白球", big, pal::kWhite, C(250, 220, 120), outline, shadow, 5);
  Lettering(p, right - sw, 166, "オーナー道！", small, C(255, 250, 230), C(250, 196, 80), outline, shadow, 4);
  return p;
}

namespace {

// A small fielder in the home team's whites, seen from behind home plate.
void Fielder(Pic& lo, int x, int feet, int h) {
  Pic f(12, h + 2);
  int w = 6;
  f.Rect(3, 0, w, 2, C(36, 52, 120));
  f.Rect(3, 2, w, 2, pal::kSkinTan);
  f.Rect(2, 4, w + 2, h / 2 - 1, C(244, 244, 240));
  f.Rect(2, h / 2 + 3, 3, h / 2 - 3, C(226, 226, 222));
  f.Rect(7, h / 2 + 3, 3, h / 2 - 3, C(244, 244, 240));
  f.Outline(pal::kInk);
  lo.Blit(f, x - 6, feet - h);
  lo.HLine(x - 4, x + 4, feet + 1, C(46, 92, 50));
}

// The catcher crouched behind the plate and the umpire behind him, both from the back, in dark
// gear (the strike zone above them keeps its dark ground).
void CatcherAndUmpire(Pic& p) {
  const Rgb navy = C(34, 44, 92), navyLight = C(58, 72, 130), grey = C(120, 122, 132);
  {
    Pic c(96, 72);
    // Crouched legs with shin guards, spread wide.
    c.Ellipse(20, 54, 14, 12, grey);
    c.Ellipse(76, 54, 14, 12, grey);
    c.Rect(6, 50, 12, 20, navy);
    c.Rect(78, 50, 12, 20, navy);
    // Back and the chest protector's straps.
    c.Poly({{26, 22}, {70, 22}, {80, 56}, {16, 56}}, C(236, 236, 232));
    c.Line(30, 26, 66, 52, navy, 3);
    c.Line(66, 26, 30, 52, navy, 3);
    c.Rect(20, 52, 56, 6, navy);  // belt
    // Helmet and mask strap, the mitt held out to the side.
    c.Ellipse(48, 16, 14, 13, navy);
    c.Ellipse(44, 11, 6, 4, navyLight);
    c.Rect(34, 20, 28, 3, C(20, 24, 40));
    c.Ellipse(86, 30, 9, 10, C(150, 96, 50));
    c.Line(72, 34, 82, 32, C(236, 236, 232), 6);
    c.Outline(pal::kInk);
    p.Blit(c, 464, 664);
  }
  {
    Pic u(96, 112);
    // Seen from behind: a dark jacket over wide shoulders, grey trousers, the back of the cap
    // and the neck; a slight crouch over the catcher's shoulder.
    u.Poly({{20, 26}, {76, 26}, {88, 86}, {8, 86}}, C(30, 32, 44));
    u.Rect(10, 82, 76, 30, grey);
    u.VLine(48, 86, 111, C(96, 98, 108));
    u.Poly({{6, 34}, {20, 26}, {16, 74}, {2, 70}}, C(40, 42, 56));
    u.Poly({{90, 34}, {76, 26}, {80, 74}, {94, 70}}, C(40, 42, 56));
    u.VLine(48, 30, 84, C(46, 48, 62));  // the jacket's back seam
    u.Rect(40, 18, 16, 8, pal::kSkinTan);  // neck
    u.Ellipse(48, 12, 13, 11, C(40, 34, 40));  // hair at the back of the head
    u.Ellipse(48, 7, 14, 7, C(24, 26, 36));  // cap
    u.Rect(34, 24, 28, 4, C(24, 26, 36));  // collar
    p.Blit(u, 540, 656);
  }
}

}  // namespace

Pic GroundBack() {
  // The field from high behind home plate, painted at half size and doubled. Home plate at
  // (512, 652): the foul lines leave its corners, run through first and third base and on to
  // the wall's corners; the pitcher stands at the centre.
  Pic lo(kLoW, kLoH);
  Stands(lo, 0, 4, kLoW, 46, C(122, 132, 152), 0.8, 31, 0.5);
  lo.Rect(0, 0, kLoW, 5, C(104, 112, 130));
  for (int x = 0; x < kLoW; x += 64) lo.Rect(x, 5, 2, 45, C(112, 120, 140));
  lo.Rect(0, 50, kLoW, 9, C(54, 92, 86));
  lo.HLine(0, kLoW - 1, 50, C(236, 206, 90));
  const Rgb boards[] = {C(150, 70, 64), C(64, 84, 140), C(200, 170, 80), C(70, 120, 90)};
  for (int k = 0; k < 8; ++k) {
    int bx = 8 + k * 64;
    lo.Rect(bx, 52, 48, 6, Lerp(boards[k % 4], C(54, 92, 86), 0.35));
    lo.HLine(bx + 6, bx + 30, 55, Lerp(pal::kWhite, C(54, 92, 86), 0.4));
  }
  // Outfield grass in deep mowing stripes (dark enough for the yellow arrow of the notice).
  for (int y = 59; y < kLoH; ++y) {
    int band = (y - 59) / (10 + (y - 59) / 8);
    lo.HLine(0, kLoW - 1, y, band % 2 ? C(70, 128, 64) : C(78, 138, 70));
  }
  const Pt home{256, 327}, first{395, 190}, second{256, 118}, third{117, 190};
  const Rgb dirt = C(166, 116, 76);  // a clay dark enough for the zone's yellow outline where it reaches
  // The infield: the dirt arc behind the bases and the whole diamond, then its grass inset
  // so the base paths stay dirt.
  // The foul lines leave the plate's corners (x 240 and 272 at y 327) through the bases.
  auto fair = [&](double x, double y) {
    double l = (x - 240) * (third.y - 327) - (y - 327) * (third.x - 240);
    double r = (x - 272) * (first.y - 327) - (y - 327) * (first.x - 272);
    return l <= 0 && r >= 0;
  };
  Pic arc(kLoW, kLoH);
  arc.Ellipse(256, 200, 168, 104, dirt);
  for (int y = 0; y < kLoH; ++y)
    for (int x = 0; x < kLoW; ++x)
      if (!fair(x + 0.5, y + 0.5) || y > 214) arc.Erase(x, y);
  lo.Blit(arc, 0, 0);
  lo.Poly({{third.x - 4, third.y + 2}, {second.x, second.y - 10}, {first.x + 4, first.y + 2}, {home.x, home.y + 4}}, dirt);
  lo.Poly({{256, 310}, {385, 193}, {256, 130}, {127, 193}}, C(74, 130, 68));
  // Darker just in front of the plate, behind the strike zone.
  lo.Poly({{256, 310}, {322, 250}, {256, 224}, {190, 250}}, C(54, 100, 56));
  // The mound.
  lo.Ellipse(256, 162, 24, 9, C(196, 144, 98));
  lo.Ellipse(256, 161, 16, 5, C(206, 156, 108));
  lo.Rect(250, 160, 12, 2, pal::kWhite);
  // Home plate's dirt circle, the batter's boxes and the plate.
  lo.Ellipse(256, 337, 84, 32, C(150, 104, 70));
  lo.Frame(198, 312, 36, 40, C(232, 226, 210));
  lo.Frame(278, 312, 36, 40, C(232, 226, 210));
  // Foul lines from the plate's corners through the bases to the wall.
  for (int side : {-1, 1}) {
    double sx = 256 + side * 16.0, sy = 327;
    Pt base = side < 0 ? third : first;
    double dx = base.x - sx, dy = base.y - sy, t = (sy - 59) / -dy;
    lo.Line(sx, sy, sx + dx * t, 59, pal::kWhite);
  }
  lo.Poly({{240, 324}, {272, 324}, {272, 329}, {256, 334}, {240, 329}}, pal::kWhite);
  // The bases on the lines (first and third) and at the top of the diamond.
  for (Pt b : {first, second, third})
    lo.Poly({{b.x - 6.0, b.y}, {b.x, b.y - 3.0}, {b.x + 6.0, b.y}, {b.x, b.y + 3.0}}, pal::kWhite);
  // The pitcher on the mound, facing the plate.
  {
    Pic f(24, 40);
    f.Ellipse(12, 5, 5, 3.5, C(36, 52, 120));
    f.Rect(7, 6, 12, 2, C(28, 40, 96));
    f.Disc(12, 9, 4, pal::kSkinTan);
    f.Rect(6, 13, 12, 12, C(244, 244, 240));
    f.Rect(2, 14, 4, 9, C(226, 226, 222));
    f.Ellipse(19, 20, 3.5, 3.5, C(150, 96, 50));
    f.Rect(7, 25, 4, 10, C(226, 226, 222));
    f.Rect(13, 25, 4, 10, C(244, 244, 240));
    f.Rect(6, 35, 5, 2, pal::kCharcoal);
    f.Rect(13, 35, 5, 2, pal::kCharcoal);
    f.Rect(6, 23, 12, 2, C(36, 52, 120));
    f.Outline(pal::kInk);
    lo.Blit(f, 244, 124);
  }
  // Infielders at their places and the outfielders in front of the wall.
  for (auto [fx, fy] : {std::pair{378, 178}, std::pair{316, 146}, std::pair{196, 146}, std::pair{134, 178}}) Fielder(lo, fx, fy, 16);
  for (auto [fx, fy] : {std::pair{120, 90}, std::pair{256, 80}, std::pair{392, 90}}) Fielder(lo, fx, fy, 12);
  Pic p = lo.Scaled(2);
  CatcherAndUmpire(p);

  // The stadium's message board over the stands, where the game writes its banners and the
  // pitcher-change notice: one plain middle tone, the best any tone does for black, red,
  // gold and plum texts together.
  p.Rect(84, 40, 362, 88, C(70, 74, 90));
  p.Rect(90, 44, 350, 80, C(150, 156, 166));
  p.HLine(90, 439, 44, C(170, 176, 186));
  // Past x 410 only the black and red steal and error texts run on: the board's end panel is
  // lighter, for them.
  p.Rect(410, 44, 30, 80, C(190, 194, 202));
  p.Blit(BallSprite(), 403, 82);
  for (int x = 120; x < 446; x += 110) p.Rect(x, 128, 6, 12, C(70, 74, 90));

  // The scoreboard panel at the upper right, light for the black inning and the violet runs,
  // with its count lamps in a dark housing: three ball lamps, two strike and two out lamps,
  // where the screen lights them with dots of radius 5 at (900 + 20k, 20), (.., 50), (.., 80).
  // Each unlit lens is a dim shade of its lit colour, so a lit one stands out: dark violet
  // under the lavender balls, dark amber under the yellow strikes, frosted grey under the
  // black outs.
  p.Rect(790, 0, 234, 95, C(204, 204, 204));
  p.Frame(790, 0, 234, 95, C(92, 92, 100), 2);
  p.HLine(792, 1021, 2, C(224, 224, 224));
  {
    const Rgb housing = C(44, 46, 56), bezel = C(24, 24, 30);
    p.Rect(886, 7, 68, 84, housing);
    p.Frame(886, 7, 68, 84, C(120, 120, 130));
    p.HLine(887, 952, 8, Add(housing, 18));
    for (int y : {35, 65}) p.HLine(888, 951, y, Add(housing, -14));
    struct LampRow {
      int y, count;
      Rgb lens;
    };
    for (const LampRow& row : {LampRow{20, 3, C(52, 40, 72)}, LampRow{50, 2, C(70, 58, 16)}, LampRow{80, 2, C(160, 160, 166)}}) {
      for (int k = 0; k < row.count; ++k) {
        const double cx = 900 + 20 * k + 0.5, cy = row.y + 0.5;  // the pixel the screen centres a lamp on
        p.Disc(cx, cy, 8, bezel);
        p.Disc(cx, cy, 6.5, row.lens);
        p.Disc(cx - 2, cy - 2, 1.5, Lerp(row.lens, pal::kWhite, 0.3));  // the glint on the glass
      }
    }
  }
  // Row labels, spelled out so the outs' "OUT" is never read as a zero.
  Font f12{12, false, -1};
  // They stand right of the dots (at most three balls reach x 945).
  auto label = [&](int y, const char* t) { Text(p, 960, y, t, f12, C(60, 60, 72)); };
  label(14, "BALL");
  label(44, "STRIKE");
  label(74, "OUT");

  // Bottom strip behind the batter's name and position: a dugout rail in the middle tone that
  // black, blue and yellow labels share best.
  p.Rect(0, 688, 300, 48, C(84, 84, 92));
  p.Rect(0, 690, 296, 44, C(142, 142, 144));
  p.HLine(0, 295, 690, C(168, 168, 172));
  return p;
}

Pic CardBack() {
  // A player card on a dark table: a navy border with a gold line, a light header band, a photo
  // mat, and a warm grey body with a fine weave. The body's tone is the one that serves the
  // values' thirteen band colours best together (they run from black to pale yellow, and the
  // magenta and khaki bands are the closest pair around it): every value area keeps it, plain.
  const Rgb table = C(34, 42, 66), navy = C(30, 58, 138), gold = C(214, 170, 64);
  const Rgb body = C(178, 174, 166), head = C(222, 218, 208);
  Pic p(1024, 768, table);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x)
      if (Hash01(x, y, 61) < 0.08) p.Set(x, y, Add(table, 6));
  auto rounded = [&](int x, int y, int w, int h, int r, Rgb c) {
    p.Rect(x + r, y, w - 2 * r, h, c);
    p.Rect(x, y + r, w, h - 2 * r, c);
    for (auto [cx, cy] : {std::pair{x + r, y + r}, std::pair{x + w - r - 1, y + r}, std::pair{x + r, y + h - r - 1},
                          std::pair{x + w - r - 1, y + h - r - 1}})
      p.Disc(cx + 0.5, cy + 0.5, r, c);
  };
  rounded(8, 8, 1008, 752, 18, C(20, 28, 52));   // shadow edge
  rounded(10, 10, 1004, 748, 18, navy);
  rounded(16, 16, 992, 736, 14, gold);
  rounded(18, 18, 988, 732, 12, body);
  // The weave: a faint diagonal lattice a shade either side of the body's tone, everywhere but
  // on the panel of values (the values and details from x 200, the pitch list down to y 420).
  const int vx = 192, vy = 64, vw = 580, vh = 366;
  for (int y = 18; y < 750; ++y)
    for (int x = 18; x < 1006; ++x) {
      if (p.Get(x, y) != body || (x >= vx && x < vx + vw && y >= vy && y < vy + vh)) continue;
      if ((x + y) % 8 == 0) p.Set(x, y, Add(body, 5));
      else if ((x - y + 4096) % 8 == 0) p.Set(x, y, Add(body, -4));
    }
  // Header band behind the column names, with a navy tab at its left.
  p.Rect(18, 24, 988, 34, head);
  p.HLine(18, 1005, 58, Add(head, -40));
  p.Rect(18, 24, 6, 34, navy);
  // The values' panel: plain, edged by a fine groove.
  p.Frame(vx - 1, vy - 1, vw + 2, vh + 2, Add(body, -22));
  p.Frame(vx - 2, vy - 2, vw + 4, vh + 4, Add(body, 12));
  // The photo mat around the picture at (30, 100).
  p.Rect(24, 96, 112, 112, C(240, 238, 230));
  p.Frame(24, 96, 112, 112, Add(body, -40));
  p.Rect(30, 100, 100, 100, C(200, 200, 196));
  // Footer band with the league's ball and stitching.
  p.Rect(18, 700, 988, 40, Add(body, -26));
  p.HLine(18, 1005, 700, Add(body, -48));
  for (int x = 40; x < 990; x += 10) p.HLine(x, x + 4, 720, Add(body, 10));
  Pic ball = BallSprite();
  p.Blit(ball, 490, 698);
  for (auto [cx, cy] : {std::pair{40, 40}, std::pair{984, 40}, std::pair{40, 720}, std::pair{984, 720}}) {
    p.Disc(cx, cy, 4, gold);
    p.Set(cx - 1, cy - 1, LightOf(gold));
  }
  return p;
}

}  // namespace content::art
