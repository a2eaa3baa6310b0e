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

Pic GroundBack() {
  Pic lo(kLoW, kLoH);
  // Far stands: calm mid-tone, so the game's banners and notices read over them.
  Stands(lo, 0, 4, kLoW, 46, C(122, 132, 152), 0.8, 31, 0.5);
  lo.Rect(0, 0, kLoW, 5, C(104, 112, 130));
  for (int x = 0; x < kLoW; x += 64) lo.Rect(x, 5, 2, 45, C(112, 120, 140));
  // Outfield wall and grass.
  lo.Rect(0, 50, kLoW, 9, C(54, 92, 86));
  lo.HLine(0, kLoW - 1, 50, C(236, 206, 90));
  // Muted advertising boards along the wall.
  const Rgb boards[] = {C(150, 70, 64), C(64, 84, 140), C(200, 170, 80), C(70, 120, 90)};
  for (int k = 0; k < 8; ++k) {
    int bx = 8 + k * 64;
    lo.Rect(bx, 52, 48, 6, Lerp(boards[k % 4], C(54, 92, 86), 0.35));
    lo.HLine(bx + 6, bx + 30, 55, Lerp(pal::kWhite, C(54, 92, 86), 0.4));
  }
  for (int y = 59; y < kLoH; ++y) {
    int band = (y - 59) / (10 + (y - 59) / 8);
    lo.HLine(0, kLoW - 1, y, band % 2 ? C(92, 152, 82) : C(100, 160, 88));
  }
  // Infield: the dirt arc behind the bases, the grass square inside them, as seen from
  // behind home plate.
  Pic dirt(kLoW, kLoH);
  dirt.Ellipse(256, 178, 214, 92, C(178, 126, 84));
  dirt.EraseRect(0, 178, kLoW, kLoH);
  dirt.Poly({{42, 178}, {470, 178}, {256, 330}}, C(178, 126, 84));
  lo.Blit(dirt, 0, 0);
  lo.Poly({{256, 300}, {384, 184}, {256, 126}, {128, 184}}, C(74, 128, 68));
  // The grass just in front of the plate is darkest, so the yellow zone outline stands out.
  lo.Poly({{256, 300}, {338, 226}, {256, 196}, {174, 226}}, C(54, 102, 58));
  // In front of the plate the grass reaches wide enough to lie behind the whole zone.
  lo.Poly({{226, 256}, {286, 256}, {292, 300}, {220, 300}}, C(54, 102, 58));
  // Base paths cut into the grass at the corners.
  for (auto [bx, by] : {std::pair{400.0, 184.0}, std::pair{256.0, 120.0}, std::pair{112.0, 184.0}}) lo.Ellipse(bx, by, 16, 8, C(178, 126, 84));
  lo.Ellipse(256, 162, 24, 9, C(196, 144, 98));
  lo.Ellipse(256, 161, 16, 5, C(206, 156, 108));
  lo.Rect(250, 160, 12, 2, pal::kWhite);
  // Bases and foul lines.
  lo.Line(256, 326, 512, 94, pal::kWhite);
  lo.Line(256, 326, 0, 94, pal::kWhite);
  for (auto [bx, by] : {std::pair{400, 184}, std::pair{256, 120}, std::pair{112, 184}})
    lo.Poly({{bx - 6.0, by + 0.0}, {bx + 0.0, by - 3.0}, {bx + 6.0, by + 0.0}, {bx + 0.0, by + 3.0}}, pal::kWhite);
  // Dirt around home plate, the plate, the batter's boxes.
  lo.Ellipse(256, 352, 140, 56, C(150, 104, 70));
  lo.Poly({{240, 324}, {272, 324}, {272, 329}, {256, 334}, {240, 329}}, pal::kWhite);
  lo.Frame(186, 304, 42, 52, C(232, 226, 210));
  lo.Frame(284, 304, 42, 52, C(232, 226, 210));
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
    lo.Blit(f, 242, 128);
  }
  // Infielders waiting at their bases.
  for (auto [fx, fy] : {std::pair{372, 176}, std::pair{318, 144}, std::pair{194, 144}, std::pair{140, 176}}) {
    Pic f(12, 18);
    f.Rect(4, 0, 4, 2, C(36, 52, 120));
    f.Rect(4, 2, 4, 3, pal::kSkinTan);
    f.Rect(3, 5, 6, 6, C(244, 244, 240));
    f.Rect(3, 11, 2, 5, C(226, 226, 222));
    f.Rect(7, 11, 2, 5, C(244, 244, 240));
    f.Outline(pal::kInk);
    lo.Blit(f, fx - 6, fy - 18);
  }
  // Bottom strip behind the batter's name: a calm mid-tone dugout rail.
  lo.Rect(0, 344, 214, 24, C(84, 84, 92));
  lo.Rect(0, 345, 212, 22, C(140, 140, 146));
  lo.HLine(0, 211, 345, C(172, 172, 178));
  Pic p = lo.Scaled(2);

  // The scoreboard panel at the upper right: light for the dark count and inning texts, with
  // a dark inset behind the strike dots so the yellow ones show.
  p.Rect(790, 0, 234, 95, C(190, 190, 190));
  p.Frame(790, 0, 234, 95, C(92, 92, 100), 2);
  p.HLine(792, 1021, 2, C(214, 214, 214));
  p.Rect(888, 42, 46, 17, C(40, 40, 52));
  p.Frame(888, 42, 46, 17, C(110, 110, 120));
  Font f12{12, false, -1};
  Text(p, 876, 14, "B", f12, C(60, 60, 72));
  Text(p, 876, 44, "S", f12, C(60, 60, 72));
  Text(p, 876, 74, "O", f12, C(60, 60, 72));
  p.VLine(868, 8, 86, C(160, 160, 166));
  return p;
}

Pic CardBack() {
  // A plain mid-grey card: every band colour of the values, from black to pale yellow, reads on it.
  Pic p(1024, 768, C(140, 140, 140));
  p.Rect(0, 0, 1024, 768, C(122, 122, 124));
  p.Rect(12, 12, 1000, 744, C(140, 140, 140));
  p.Frame(12, 12, 1000, 744, C(104, 104, 108), 2);
  p.Frame(16, 16, 992, 736, C(156, 156, 156), 1);
  // A faint rule under the header and a watermark ball in the lower right corner.
  p.HLine(24, 1000, 60, C(148, 148, 148));
  p.HLine(24, 1000, 61, C(132, 132, 132));
  p.Ring(900, 650, 70, 3, C(146, 146, 146));
  for (int k = -1; k <= 1; k += 2)
    for (int i = -40; i <= 40; i += 8) {
      double t = i / 50.0;
      p.Set(static_cast<int>(900 + k * (40 - 22 * t * t)), 650 + i, C(150, 150, 150));
    }
  // Corner ornaments.
  for (auto [cx, cy] : {std::pair{24, 24}, std::pair{999, 24}, std::pair{24, 743}, std::pair{999, 743}}) p.Disc(cx, cy, 3, C(160, 160, 160));
  return p;
}

}  // namespace content::art
