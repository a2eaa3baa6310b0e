// Backgrounds of the screens that lay text over a picture: the result pages, the team office,
// the coaches' room and the event catalogue. Each keeps calm, in a fitting tone, exactly where
// the game writes.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace content::art {
namespace {

constexpr int kLoW = 512, kLoH = 384;

// Wallpaper with soft vertical stripes.
void Wallpaper(Pic& p, int x, int y, int w, int h, Rgb a, Rgb b, int period) {
  for (int xx = x; xx < x + w; ++xx) p.VLine(xx, y, y + h - 1, ((xx - x) / period) % 2 ? a : b);
}

// The field seen from the stands, used below the result board: both teams lined up at home.
void LineUp(Pic& lo) {
  lo.Gradient(0, 0, kLoW, 120, C(150, 196, 244), C(226, 240, 250), 8);
  Cloud(lo, 60, 30, 70, pal::kCloud, C(210, 222, 240));
  Cloud(lo, 300, 50, 90, pal::kCloud, C(210, 222, 240));
  for (int x = 0; x < kLoW; ++x) {
    double t = (x - 256) / 256.0;
    lo.VLine(x, static_cast<int>(100 + 10 * t * t), 150, C(70, 78, 120));
  }
  Crowd(lo, 0, 104, kLoW, 46, 91, 0.9);
  lo.Rect(0, 150, kLoW, 6, C(36, 92, 64));
  lo.HLine(0, kLoW - 1, 150, C(250, 210, 70));
  for (int y = 156; y < kLoH; ++y) lo.HLine(0, kLoW - 1, y, ((y - 156) / 14) % 2 ? C(96, 168, 80) : C(108, 180, 90));
  lo.Ellipse(256, 420, 250, 150, C(206, 156, 104));
  // Two rows of players facing each other across home plate, caps off in a bow.
  for (int side = 0; side < 2; ++side) {
    for (int k = 0; k < 9; ++k) {
      int x = 70 + k * 42, y = side == 0 ? 304 : 352;
      Rgb uni = side == 0 ? C(244, 244, 240) : C(80, 90, 110);
      Rgb trim = side == 0 ? C(40, 56, 130) : C(210, 60, 50);
      Pic f(14, 26);
      f.Disc(7, 4, 3.5, pal::kSkinTan);
      f.Ellipse(7, 2, 3.8, 2.2, pal::kHairBlack);
      f.Rect(3, 8, 8, 9, uni);
      f.Rect(3, 14, 8, 1, trim);
      f.Rect(3, 17, 3, 7, uni);
      f.Rect(8, 17, 3, 7, uni);
      f.Rect(3, 24, 3, 2, pal::kCharcoal);
      f.Rect(8, 24, 3, 2, pal::kCharcoal);
      f.Rect(0, 9, 3, 6, uni);
      f.Rect(11, 9, 3, 6, uni);
      f.Outline(pal::kInk);
      lo.Blit(f, x - 7, y - 26);
    }
  }
  lo.Poly({{248, 330}, {264, 330}, {264, 334}, {256, 338}, {248, 334}}, pal::kWhite);
}

}  // namespace

Pic ResultBack() {
  Pic lo(kLoW, kLoH);
  LineUp(lo);
  Pic p = lo.Scaled(2);
  // Top part, light, with the board: a pale sky and bunting strung across.
  p.Gradient(0, 0, 1024, 250, C(226, 238, 252), C(250, 250, 244), 8);
  Cloud(p, 40, 200, 120, C(250, 252, 255), C(232, 238, 248));
  Cloud(p, 800, 120, 150, C(250, 252, 255), C(232, 238, 248));
  for (int x = 0; x < 1024; ++x) p.Set(x, 250, C(200, 204, 214));
  {
    const Rgb flags[] = {pal::kRed, C(40, 56, 130), pal::kYellow, pal::kGrassDark, pal::kWhite};
    for (int k = 0; k < 26; ++k) {
      double x0 = k * 40.0, sag = 10 * std::sin((k % 13) * 3.14159 / 13);
      Pic f(40, 40);
      f.Poly({{2, 2 + sag}, {38, 2 + sag}, {20, 22 + sag}}, flags[k % 5]);
      f.Outline(C(120, 110, 120));
      p.Blit(f, static_cast<int>(x0), 0);
    }
    for (int x = 0; x < 1024; ++x) p.Set(x, 2 + static_cast<int>(10 * std::sin(((x / 40) % 13) * 3.14159 / 13)), C(120, 110, 120));
  }
  Font title{30, true, -1};
  TextOutlined(p, 200, 50, "試合結果", title, C(36, 52, 120), pal::kWhite, 2);
  p.Rect(200, 90, 140, 3, C(220, 170, 60));
  // The line-score board: label column 190..370, inning cells of 38 px from 370, total 712..760.
  const int x0 = 186, x1 = 764, top = 122, head = 150, rowH = 26;
  p.Rect(x0 - 6, top - 6, x1 - x0 + 12, 2 * rowH + (head - top) + 12, C(36, 84, 58));
  p.Frame(x0 - 6, top - 6, x1 - x0 + 12, 2 * rowH + (head - top) + 12, C(24, 56, 40), 2);
  p.Rect(x0, top, x1 - x0, head - top, C(46, 104, 72));
  p.Rect(x0, head, x1 - x0, 2 * rowH, C(252, 248, 232));
  Font f16{16, false, -1};
  for (int i = 0; i <= 10; ++i) {
    int cx = 370 + 38 * i;
    if (i <= 9) p.VLine(cx, top, head + 2 * rowH - 1, C(120, 150, 130));
    if (i < 9) TextCentred(p, cx + 19, top + 6, std::to_string(i + 1), f16, pal::kWhite);
  }
  p.VLine(712, top, head + 2 * rowH - 1, C(36, 84, 58));
  p.VLine(713, top, head + 2 * rowH - 1, C(36, 84, 58));
  TextCentred(p, 737, top + 6, "計", f16, pal::kYellow);
  Text(p, 198, top + 6, "チーム", f16, pal::kWhite);
  p.HLine(x0, x1 - 1, head + rowH, C(170, 180, 170));
  // The total column a shade warmer.
  p.Rect(714, head, 46, 2 * rowH, C(252, 240, 206));
  p.HLine(714, 759, head + rowH, C(170, 180, 170));
  // A plain board behind the buttons' column, in the scoreboard's green.
  p.Rect(880, 520, 140, 200, C(36, 84, 58));
  p.Rect(884, 524, 132, 192, C(46, 104, 72));
  p.Frame(880, 520, 140, 200, C(24, 56, 40), 2);
  return p;
}

Pic DetailBack() {
  const int w = 1024, h = 720;
  Pic p(w, h, C(252, 252, 246));
  Font f12{12, false, -1}, f20{20, true, -1};
  Rgb headBand = C(214, 226, 244), headText = C(30, 40, 90), zebra = C(240, 244, 252), rule = C(214, 220, 232);
  // Batting: title, heading row above y 60, nine rows of 20 px.
  Text(p, 45, 8, "打撃成績", f20, C(36, 52, 120));
  p.Rect(40, 40, 950, 18, headBand);
  const std::pair<int, const char*> bat[] = {{45, "選手"}, {160, "打率"}, {205, "打数"}, {235, "安打"},
                                             {266, "打点"}, {295, "三振"}, {324, "四球"}, {382, "盗塁"}, {440, "本塁"}};
  for (auto [x, label] : bat) Text(p, x, 43, label, f12, headText);
  for (int i = 1; i <= 9; ++i) Text(p, 419 + 52 * i, 43, std::to_string(i) + "回", f12, headText);
  for (int k = 0; k < 9; ++k) {
    int y = 58 + 20 * k;
    if (k % 2 == 1) p.Rect(40, y, 950, 20, zebra);
    p.HLine(40, 989, y + 19, rule);
  }
  for (int i = 1; i <= 9; ++i) p.VLine(466 + 52 * i, 40, 237, rule);
  p.VLine(464, 40, 237, C(190, 200, 220));
  // Pitching: title, heading row above y 423, rows of 25 px.
  Text(p, 70, 376, "投手成績", f20, C(36, 52, 120));
  p.Rect(64, 404, 360, 18, headBand);
  const std::pair<int, const char*> pit[] = {{70, "投手"}, {158, "防御率"}, {213, "回"}, {243, "球数"},
                                             {284, "被安"}, {316, "奪三"}, {346, "与四"}, {380, "失点"}};
  for (auto [x, label] : pit) Text(p, x, 407, label, f12, headText);
  for (int i = 0; i < 12; ++i) {
    int y = 421 + 25 * i;
    if (y + 25 > h) break;
    if (i % 2 == 1) p.Rect(64, y, 360, 25, zebra);
    p.HLine(64, 423, y + 24, rule);
  }
  // A small emblem in the free corner.
  Pic ball = BallSprite().Scaled(2);
  p.Blit(ball, 620, 420);
  for (int k = 0; k < 4; ++k) p.Line(560 - k * 30, 470 + k * 8, 610 - k * 30, 462 + k * 8, C(220, 226, 236), 3.0);
  p.Frame(0, 0, w, h, C(200, 206, 220), 2);
  return p;
}

Pic PramBack() {
  Pic lo(kLoW, kLoH);
  // A light clubhouse office; the wall left of x 350 stays plain down to y 145 for the texts.
  Wallpaper(lo, 0, 0, kLoW, 250, C(242, 236, 220), C(236, 230, 212), 6);
  lo.Rect(0, 250, kLoW, 5, C(176, 124, 80));
  lo.Rect(0, 255, kLoW, 60, C(204, 156, 104));
  for (int x = 0; x < kLoW; x += 32) lo.VLine(x, 255, 314, C(180, 130, 84));
  for (int y = 315; y < kLoH; ++y) lo.HLine(0, kLoW - 1, y, ((y / 8) % 2) ? C(214, 172, 120) : C(206, 164, 112));
  // Window onto the practice field.
  {
    const int wx = 366, wy = 22, ww = 134, wh = 104;
    Pic win(ww, wh);
    win.Gradient(0, 0, ww, wh, C(126, 184, 240), C(214, 236, 250), 6);
    Cloud(win, 20, 14, 40, pal::kCloud, C(210, 222, 240));
    win.Rect(0, 64, ww, wh - 64, C(96, 170, 80));
    win.Ellipse(ww / 2.0, wh + 10.0, 56, 30, C(204, 152, 98));
    win.Rect(10, 26, 2, 38, C(110, 110, 130));
    win.Rect(6, 22, 10, 5, C(240, 240, 250));
    win.Rect(0, 60, ww, 4, C(60, 120, 80));
    lo.Rect(wx - 4, wy - 4, ww + 8, wh + 8, C(150, 104, 64));
    lo.Blit(win, wx, wy);
    lo.VLine(wx + ww / 2, wy, wy + wh - 1, C(150, 104, 64));
    lo.HLine(wx, wx + ww - 1, wy + wh / 2, C(150, 104, 64));
    lo.Rect(wx - 8, wy + wh + 4, ww + 16, 4, C(176, 124, 80));
  }
  // Trophy cabinet under the window.
  lo.Rect(366, 146, 134, 104, C(120, 80, 50));
  lo.Rect(372, 152, 122, 44, C(214, 226, 230));
  lo.Rect(372, 200, 122, 44, C(214, 226, 230));
  for (int k = 0; k < 4; ++k) {
    int tx = 384 + k * 30;
    lo.Ellipse(tx + 4, 174, 7, 8, pal::kGold);
    lo.Ellipse(tx + 4, 172, 4, 4, C(250, 220, 120));
    lo.Rect(tx + 2, 182, 4, 6, C(190, 140, 40));
    lo.Rect(tx - 3, 188, 14, 7, C(110, 70, 44));
    lo.Rect(tx - 2, 224 - (k % 2) * 6, 12, 20 + (k % 2) * 6, k % 2 ? pal::kRed : C(40, 60, 130));  // books and balls
    lo.Disc(tx + 18, 238, 5, pal::kWhite);
  }
  lo.VLine(433, 146, 249, C(120, 80, 50));
  // A team photo and a pennant on the lower wall.
  lo.Rect(40, 160, 150, 76, C(150, 104, 64));
  lo.Rect(46, 166, 138, 64, C(180, 210, 240));
  lo.Rect(46, 206, 138, 24, C(96, 170, 80));
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 8; ++k) {
      int fx = 56 + k * 16 + row * 8, fy = 188 + row * 12;
      lo.Rect(fx, fy, 6, 4, pal::kSkinTan);
      lo.Rect(fx, fy - 2, 6, 2, C(40, 56, 130));
      lo.Rect(fx - 1, fy + 4, 8, 10, pal::kWhite);
    }
  lo.Poly({{240, 166}, {330, 184}, {240, 202}}, C(40, 56, 130));
  lo.Poly({{240, 170}, {316, 184}, {240, 198}}, C(60, 80, 160));
  lo.Rect(236, 162, 4, 44, C(150, 104, 64));
  // Meeting table with the chairs behind it.
  for (int k = 0; k < 5; ++k) {
    lo.Rect(60 + k * 56, 270, 30, 34, C(60, 80, 130));
    lo.Rect(62 + k * 56, 272, 26, 6, C(80, 100, 150));
  }
  lo.Rect(40, 300, 300, 16, C(150, 100, 60));
  lo.Rect(40, 298, 300, 3, C(190, 136, 84));
  lo.Rect(48, 316, 8, 52, C(110, 72, 44));
  lo.Rect(324, 316, 8, 52, C(110, 72, 44));
  for (int k = 0; k < 5; ++k) lo.Rect(64 + k * 56, 294, 18, 5, pal::kWhite);
  // Plant in the corner.
  lo.Rect(466, 300, 24, 28, C(180, 100, 60));
  Tree(lo, 478, 306, 18, pal::kGrass);
  return lo.Scaled(2);
}

Pic TeamBack() {
  Pic lo(kLoW, kLoH);
  // The owner's office: wall, a window onto the ballpark, a tall shelf, the floor.
  Wallpaper(lo, 0, 0, kLoW, 300, C(150, 156, 172), C(144, 150, 166), 5);
  lo.Rect(0, 296, kLoW, 4, C(150, 104, 64));
  for (int y = 300; y < kLoH; ++y) lo.HLine(0, kLoW - 1, y, ((y / 6) % 2) ? C(150, 108, 70) : C(142, 100, 64));
  for (int y = 300; y < kLoH; y += 6)
    for (int x = ((y / 6) % 3) * 20; x < kLoW; x += 60) lo.VLine(x, y, y + 5, C(126, 88, 56));
  {
    const int wx = 296, wy = 34, ww = 82, wh = 150;
    Pic win(ww, wh);
    win.Gradient(0, 0, ww, wh, C(24, 36, 84), C(74, 84, 146), 6);
    for (int k = 0; k < 16; ++k) win.Set(static_cast<int>(Hash01(k, 1, 5) * ww), static_cast<int>(Hash01(k, 2, 5) * 56), C(230, 230, 250));
    win.Rect(0, 90, ww, 24, C(60, 66, 110));
    Crowd(win, 0, 92, ww, 20, 12, 0.8);
    win.Rect(0, 114, ww, wh - 114, C(70, 140, 70));
    win.Ellipse(ww / 2.0, wh + 4.0, 34, 22, C(190, 140, 90));
    for (int t : {8, ww - 10}) {
      win.Rect(t, 46, 2, 46, C(120, 120, 140));
      win.Rect(t - 5, 42, 12, 5, C(255, 250, 220));
    }
    lo.Rect(wx - 4, wy - 4, ww + 8, wh + 8, C(96, 62, 40));
    lo.Blit(win, wx, wy);
    lo.VLine(wx + ww / 2, wy, wy + wh - 1, C(96, 62, 40));
    lo.HLine(wx, wx + ww - 1, wy + wh / 2, C(96, 62, 40));
    lo.Rect(wx - 8, wy + wh + 4, ww + 16, 5, C(150, 104, 64));
    // Curtains.
    lo.Rect(wx - 14, wy - 8, 10, wh + 14, C(150, 60, 60));
    lo.Rect(wx + ww + 4, wy - 8, 10, wh + 14, C(150, 60, 60));
    for (int k = 0; k < 3; ++k) {
      lo.VLine(wx - 12 + k * 3, wy - 8, wy + wh + 5, C(120, 44, 48));
      lo.VLine(wx + ww + 6 + k * 3, wy - 8, wy + wh + 5, C(120, 44, 48));
    }
  }
  // A tall shelf behind the right column of buttons.
  lo.Rect(472, 0, 40, 300, C(104, 70, 44));
  for (int sh = 0; sh < 8; ++sh) {
    int y = 6 + sh * 36;
    lo.Rect(472, y + 30, 40, 4, C(140, 96, 60));
    for (int b = 0; b < 5; ++b) {
      Rgb c = (sh + b) % 3 == 0 ? pal::kRed : (sh + b) % 3 == 1 ? C(40, 60, 130) : pal::kGrassDark;
      lo.Rect(476 + b * 7, y + 14 + (b % 2) * 2, 6, 16 - (b % 2) * 2, c);
    }
    if (sh % 3 == 1) {
      lo.Ellipse(496, y + 20, 5, 6, pal::kGold);  // a trophy
      lo.Rect(492, y + 26, 8, 4, C(120, 80, 50));
    }
  }
  // A potted plant beside the window.
  lo.Rect(282, 272, 20, 24, C(176, 100, 60));
  Tree(lo, 292, 278, 16, pal::kGrass);
  Pic p = lo.Scaled(2);

  // The team board on the left wall: every section has the tone its texts need.
  const Rgb nameplate = C(36, 40, 66), status = C(88, 94, 110), white = C(128, 134, 146);
  const Rgb slate = C(84, 96, 92), felt = C(128, 130, 134);
  const Rgb wood = C(132, 88, 54), woodLight = C(176, 124, 80), woodDark = C(92, 58, 36);
  // Wooden frame on the board's outer edges (right and bottom), clear of every text.
  p.Rect(470, 0, 7, 253, wood);
  p.Rect(562, 250, 7, 349, wood);
  p.Rect(0, 592, 569, 7, wood);
  p.Rect(470, 250, 99, 3, wood);
  p.VLine(476, 0, 252, woodDark);
  p.VLine(568, 250, 598, woodDark);
  p.HLine(0, 568, 598, woodDark);
  p.HLine(0, 568, 592, woodLight);
  // Status: the header strip and the player's face corner, in a middle tone shared by the blue
  // date and money of the team hub and the black name line of the squad screens.
  p.Rect(0, 0, 470, 150, status);
  p.Rect(0, 0, 118, 19, nameplate);
  p.HLine(0, 117, 19, C(196, 160, 70));
  p.HLine(118, 469, 19, Add(status, -14));
  // A grey board for today's games: black 12-px lines, and the squads' pale green hand label
  // at its left edge.
  p.Rect(118, 20, 182, 80, white);
  p.Frame(117, 19, 184, 82, C(70, 74, 88));
  p.Rect(130, 96, 14, 3, pal::kRed);  // a marker on the tray
  p.Rect(150, 96, 14, 3, C(40, 60, 130));
  // Slate board for the pitch-drill menu (pale green rows).
  p.Rect(300, 20, 170, 230, slate);
  p.VLine(300, 20, 249, Add(slate, -16));
  p.HLine(300, 469, 20, Add(slate, -16));
  for (int k = 0; k < 9; ++k) p.HLine(318, 452, 74 + 20 * k, Add(slate, 6));
  // Felt below for the details, the statistics and the position line.
  p.Rect(0, 150, 300, 442, felt);
  p.Rect(300, 250, 262, 342, felt);
  p.HLine(0, 299, 149, Add(status, -16));
  for (int yy = 150; yy < 592; ++yy)
    for (int xx = 0; xx < 562; ++xx) {
      if (xx >= 300 && yy < 250) continue;
      double n = Hash01(xx, yy, 77);
      if (n < 0.06) p.Set(xx, yy, Add(felt, -5));
      else if (n > 0.95) p.Set(xx, yy, Add(felt, 4));
    }
  // A faint diamond in the felt, like a tactics board; a few shades from the felt, so every
  // text over it keeps its contrast.
  {
    Rgb chalk = Add(felt, 7);
    const double cx = 300, cy = 420, r = 130;
    p.Line(cx, cy + r, cx + r, cy, chalk, 2);
    p.Line(cx + r, cy, cx, cy - r, chalk, 2);
    p.Line(cx, cy - r, cx - r, cy, chalk, 2);
    p.Line(cx - r, cy, cx, cy + r, chalk, 2);
    p.Ring(cx, cy + 10, 22, 2, chalk);
    for (auto [bx, by] : {std::pair{cx + r, cy}, std::pair{cx, cy - r}, std::pair{cx - r, cy}}) p.Rect(static_cast<int>(bx) - 5, static_cast<int>(by) - 5, 10, 10, chalk);
    p.Poly({{cx - 7, cy + r - 6}, {cx + 7, cy + r - 6}, {cx + 7, cy + r}, {cx, cy + r + 6}, {cx - 7, cy + r}}, chalk);
  }
  // Pins in the felt's corners.
  for (auto [px, py] : {std::pair{10, 584}, std::pair{552, 584}, std::pair{552, 258}}) {
    p.Disc(px, py, 3, pal::kRed);
    p.Set(px - 1, py - 1, pal::kRedLight);
  }
  // The roster column (names in black, blue and yellow) from top to bottom.
  p.Rect(776, 0, 168, 768, felt);
  p.Rect(776, 0, 4, 768, wood);
  p.VLine(776, 0, 767, woodLight);
  p.Rect(940, 0, 4, 768, wood);
  p.VLine(943, 0, 767, woodDark);
  for (int yy = 0; yy < 768; ++yy)
    for (int xx = 780; xx < 940; ++xx) {
      double n = Hash01(xx, yy, 78);
      if (n < 0.06) p.Set(xx, yy, Add(felt, -5));
      else if (n > 0.95) p.Set(xx, yy, Add(felt, 4));
    }
  // Ruled slots between the rows of names (a name fills y 15 + 20 i .. 31 + 20 i).
  for (int yy = 33; yy < 768; yy += 20) p.HLine(790, 936, yy, Add(felt, 6));
  // The club's pennant in the corner where the squad screens show a player's picture.
  {
    const int x = 5, y = 40;
    p.Rect(x, y, 100, 100, C(70, 76, 96));
    p.Frame(x, y, 100, 100, C(196, 160, 70));
    Pic flag(100, 100);
    flag.Poly({{12, 18}, {88, 50}, {12, 82}}, C(40, 56, 130));
    flag.Poly({{12, 26}, {74, 50}, {12, 74}}, C(56, 76, 160));
    flag.Rect(8, 12, 5, 80, C(150, 104, 64));
    flag.Outline(pal::kInk);
    p.Blit(flag, x, y);
    TextOutlined(p, x + 20, y + 40, "D", Font{20, true, -1}, pal::kWhite, C(40, 56, 130), 1);
    p.Ring(x + 56, y + 50, 8, 2, pal::kWhite);
  }
  // Chalk marks on the slate: an old batting order, rubbed out and faint.
  {
    Rgb chalk = Add(slate, 12);
    for (int k = 0; k < 5; ++k) {
      int y = 70 + k * 34;
      p.Line(330, y, 352 + (k * 13) % 40, y + 3, chalk);
      p.Disc(440 - (k % 3) * 18, y + 2, 4, chalk);
    }
  }

  return p;
}

Pic EventListBack() {
  Pic p(1024, 768);
  p.Gradient(0, 0, 1024, 768, C(250, 244, 226), C(236, 226, 200), 8);
  // Cherry petals drifting across the paper.
  Rng r(1515);
  for (int i = 0; i < 90; ++i) {
    int x = r.Range(0, 1023), y = r.Range(0, 767);
    if (x > 200 && x < 900 && y > 40 && y < 750) continue;
    Rgb c = r.Chance(0.5) ? C(244, 186, 204) : C(250, 210, 222);
    p.Ellipse(x, y, 3, 2, c);
  }
  Font title{30, true, -1};
  TextOutlined(p, 216, 8, "イベント集", title, C(120, 60, 90), pal::kWhite, 2);
  // Six row panels in a mid tone: the dark titles and the white hovered one both read.
  for (int r6 = 0; r6 < 6; ++r6) {
    int y = 49 + 92 * r6;
    p.Rect(212, y + 2, 678, 88, C(120, 110, 100));
    Panel(p, 210, y, 678, 88, C(150, 160, 190), C(70, 76, 110));
    p.Rect(220, y + 10, 8, 68, C(170, 180, 206));
    p.Frame(210, y, 678, 88, C(70, 76, 110));
  }
  // The arrow slots: ▼ above moves to the next entries, ▲ below goes back.
  for (int k = 0; k < 2; ++k) {
    int y = k == 0 ? 55 : 637;
    Panel(p, 932, y, 87, 76, C(236, 226, 196), C(150, 130, 100));
    Rgb a = C(170, 130, 90);
    if (k == 0) p.Poly({{952, y + 20.0}, {1000, y + 20.0}, {976, y + 56.0}}, a);
    else p.Poly({{952, y + 56.0}, {1000, y + 56.0}, {976, y + 20.0}}, a);
  }
  // The description panel below the rows.
  Panel(p, 215, 620, 685, 120, C(252, 250, 240), C(170, 150, 120));
  return p;
}

}  // namespace content::art
