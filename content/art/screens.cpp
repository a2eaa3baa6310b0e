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
  // Headings in the plain face at a size where every stroke of the kanji stays open.
  Font title{34, false, -1};
  TextOutlined(p, 200, 48, "試合結果", title, C(36, 52, 120), pal::kWhite, 2);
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
  Font f12{12, false, -1}, f20{24, false, -1};  // headings: the plain face keeps 撃 and 績 open
  Rgb headBand = C(214, 226, 244), headText = C(30, 40, 90), zebra = C(240, 244, 252), rule = C(214, 220, 232);
  // Batting: title, heading row above y 60, nine rows of 20 px.
  Text(p, 45, 10, "打撃成績", f20, C(36, 52, 120));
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
  Text(p, 70, 374, "投手成績", f20, C(36, 52, 120));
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

namespace {

// The ballpark seen from the clubhouse office on a bright day (a window's worth).
Pic BallparkView(int w, int h) {
  Pic v(w, h);
  v.Gradient(0, 0, w, h / 2, C(120, 178, 238), C(206, 230, 250), 6);
  Cloud(v, 18, 16, 60, pal::kCloud, C(214, 226, 242));
  Cloud(v, w - 70, 36, 46, pal::kCloud, C(214, 226, 242));
  const int stands = h * 45 / 100;
  for (int x = 0; x < w; ++x) {
    double t = (x - w / 2.0) / (w / 2.0);
    v.VLine(x, static_cast<int>(stands - 10 + 10 * t * t), stands + 38, C(92, 100, 136));
  }
  Crowd(v, 0, stands - 6, w, 42, 44, 0.85);
  for (int tx : {14, w - 16}) {
    v.Rect(tx, stands - 54, 2, 50, C(120, 124, 140));
    v.Rect(tx - 7, stands - 60, 16, 7, C(236, 236, 228));
  }
  v.Rect(0, stands + 36, w, 5, C(40, 96, 70));
  v.HLine(0, w - 1, stands + 36, C(240, 212, 90));
  for (int y = stands + 41; y < h; ++y) v.HLine(0, w - 1, y, ((y - stands) / 9) % 2 ? C(96, 170, 82) : C(108, 182, 92));
  v.Ellipse(w / 2.0, h + 30.0, w * 0.42, 70, C(204, 152, 100));
  v.Poly({{w / 2.0, h - 46.0}, {w / 2.0 + 40, h - 20.0}, {w / 2.0, h + 4.0}, {w / 2.0 - 40, h - 20.0}}, C(104, 176, 88));
  return v;
}

// A wooden frame `t` pixels wide around a box, lit from the upper left.
void WoodFrame(Pic& p, int x, int y, int w, int h, int t) {
  const Rgb wood = C(150, 100, 60), light = C(186, 134, 84), dark = C(104, 66, 40);
  p.Rect(x - t, y - t, w + 2 * t, t, wood);
  p.Rect(x - t, y + h, w + 2 * t, t, wood);
  p.Rect(x - t, y, t, h, wood);
  p.Rect(x + w, y, t, h, wood);
  p.HLine(x - t, x + w + t - 1, y - t, light);
  p.VLine(x - t, y - t, y + h + t - 1, light);
  p.HLine(x - t, x + w + t - 1, y + h + t - 1, dark);
  p.VLine(x + w + t - 1, y - t, y + h + t - 1, dark);
}

// Cork with a fine grain that stays within a few shades, so every text over it keeps its tone.
void Cork(Pic& p, int x, int y, int w, int h, Rgb cork, std::uint32_t seed) {
  p.Rect(x, y, w, h, cork);
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      double n = Hash01(xx, yy, seed);
      if (n < 0.12) p.Set(xx, yy, Add(cork, -6));
      else if (n > 0.9) p.Set(xx, yy, Add(cork, 5));
    }
}

void Pin(Pic& p, int x, int y, Rgb c) {
  p.Disc(x + 0.5, y + 0.5, 3, c);
  p.Set(x - 1, y - 1, LightOf(LightOf(c)));
  p.Set(x + 1, y + 3, ShadeOf(c));
}

// The club's crest: a shield with crossed bats and a ball, the team's name on a ribbon.
void Crest(Pic& p, int x, int y) {
  const Rgb navy = C(30, 58, 138), light = C(242, 242, 236), gold = C(214, 170, 64);
  Pic c(100, 100);
  c.Poly({{14, 10}, {86, 10}, {86, 52}, {50, 90}, {14, 52}}, navy);
  c.Poly({{20, 16}, {80, 16}, {80, 50}, {50, 82}, {20, 50}}, C(44, 76, 160));
  c.Outline(gold);
  c.Outline(pal::kInk);
  c.Line(28, 70, 72, 22, C(206, 160, 104), 4.5);
  c.Line(72, 70, 28, 22, C(206, 160, 104), 4.5);
  c.Line(28, 70, 72, 22, C(236, 196, 140), 1.5);
  c.Line(72, 70, 28, 22, C(236, 196, 140), 1.5);
  c.Disc(50, 44, 11, light);
  c.Ring(50, 44, 11, 1, C(150, 150, 160));
  for (int k = -1; k <= 1; k += 2)
    for (int i = -6; i <= 6; i += 3) c.Set(50 + k * (6 - i * i / 12), 44 + i, pal::kRed);
  p.Blit(c, x, y);
  // The ribbon across the shield's foot.
  p.Poly({{x + 4.0, y + 62.0}, {x + 96.0, y + 62.0}, {x + 92.0, y + 78.0}, {x + 8.0, y + 78.0}}, C(186, 40, 48));
  p.Poly({{x + 0.0, y + 66.0}, {x + 8.0, y + 66.0}, {x + 8.0, y + 80.0}, {x + 3.0, y + 76.0}}, C(140, 28, 38));
  p.Poly({{x + 92.0, y + 66.0}, {x + 100.0, y + 66.0}, {x + 97.0, y + 76.0}, {x + 92.0, y + 80.0}}, C(140, 28, 38));
  TextCentred(p, x + 50, y + 64, "デフォルトーズ", Font{12, false, -1}, light);
}

}  // namespace

Pic TeamBack() {
  // The owner's clubhouse office: a light wall with the window onto the ballpark, and on the
  // left the boards the team screens write on. Each board has the tone its texts need: a black
  // date display for the blue date, a dark bronze plate shared by the hub's light-blue money
  // and the squad screens' black name line, a whiteboard for today's games in black, a
  // chalkboard for the pale green drill menu, cork for the black detail panel and statistics
  // (its middle tone also serves the position line in black, blue or yellow), and a wooden
  // name board, in the same middle tone, for the list of names.
  const Rgb wall = C(238, 230, 210), wallLine = C(230, 221, 199);
  Pic p(1024, 768, wall);
  for (int x = 0; x < 1024; x += 12) p.VLine(x, 0, 767, wallLine);
  p.Rect(0, 0, 1024, 6, C(214, 204, 180));
  p.HLine(0, 1023, 6, C(200, 188, 162));

  // Window onto the ballpark, curtains and the nameplate above it.
  {
    const int wx = 592, wy = 70, ww = 160, wh = 230;
    p.Blit(BallparkView(ww, wh), wx, wy);
    p.VLine(wx + ww / 2, wy, wy + wh - 1, C(236, 236, 232));
    p.HLine(wx, wx + ww - 1, wy + wh / 3, C(236, 236, 232));
    WoodFrame(p, wx, wy, ww, wh, 6);
    p.Rect(wx - 12, wy + wh + 6, ww + 24, 8, C(186, 134, 84));
    p.HLine(wx - 12, wx + ww + 11, wy + wh + 13, C(120, 80, 48));
    for (int side = 0; side < 2; ++side) {
      int cx = side == 0 ? wx - 30 : wx + ww + 8;
      p.Rect(cx, wy - 16, 22, wh + 34, C(176, 64, 64));
      for (int k = 0; k < 4; ++k) p.VLine(cx + 3 + k * 5, wy - 16, wy + wh + 17, C(150, 50, 54));
      p.Rect(cx, wy + wh / 2, 22, 5, C(214, 170, 64));
    }
    p.Rect(wx - 36, wy - 22, ww + 72, 6, C(120, 80, 48));
    // Nameplate of the room, on the wall under the window: the squad screens' practice icons
    // run along the top of the picture to x 670.
    p.Rect(wx + 20, 326, ww - 40, 28, C(70, 42, 28));
    p.Frame(wx + 20, 326, ww - 40, 28, C(214, 170, 64), 2);
    TextCentred(p, wx + ww / 2, 332, "オーナー室", Font{16, false, -1}, C(236, 200, 110));
  }
  // A wall clock above the boards.
  {
    const int cx = 523, cy = 70;
    p.Disc(cx, cy, 30, C(120, 80, 48));
    p.Disc(cx, cy, 26, C(250, 248, 240));
    for (int k = 0; k < 12; ++k) {
      double a = k * 3.14159265 / 6;
      p.Rect(static_cast<int>(cx + std::sin(a) * 21) - 1, static_cast<int>(cy - std::cos(a) * 21) - 1, 2, 2, pal::kInk);
    }
    p.Line(cx, cy, cx + 10, cy - 9, pal::kInk, 2);
    p.Line(cx, cy, cx - 2, cy - 18, pal::kInk, 1.5);
    p.Disc(cx, cy, 2, pal::kRed);
  }
  // A trophy cabinet under the window.
  {
    const int x = 566, y = 364, w = 212, h = 232;
    p.Rect(x, y, w, h, C(132, 86, 52));
    p.Rect(x + 6, y + 6, w - 12, 96, C(214, 226, 230));
    p.Rect(x + 6, y + 108, w - 12, 96, C(214, 226, 230));
    p.HLine(x, x + w - 1, y, C(170, 116, 72));
    for (int k = 0; k < 5; ++k) {
      int tx = x + 24 + k * 40;
      Rgb metal = k % 2 ? C(200, 200, 210) : pal::kGold;
      p.Ellipse(tx, y + 40, 12, 14, metal);
      p.Ellipse(tx - 3, y + 35, 4, 6, LightOf(metal));
      p.Rect(tx - 3, y + 54, 6, 12, ShadeOf(metal));
      p.Rect(tx - 12, y + 66, 24, 14, C(96, 62, 40));
      p.Rect(tx - 8, y + 70, 16, 4, C(214, 170, 64));
    }
    for (int k = 0; k < 9; ++k) {
      Rgb c = k % 3 == 0 ? pal::kRed : k % 3 == 1 ? C(40, 60, 130) : pal::kGrassDark;
      p.Rect(x + 14 + k * 12, y + 140 + (k % 2) * 6, 10, 58 - (k % 2) * 6, c);
    }
    p.Disc(x + 150, y + 186, 12, pal::kWhite);
    p.Ring(x + 150, y + 186, 12, 1, C(160, 160, 170));
    p.Rect(x + 166, y + 150, 26, 48, C(150, 100, 60));
    p.Ellipse(x + 179, y + 150, 13, 8, C(120, 76, 44));
  }

  // Wainscot and the owner's desk along the foot of the wall.
  p.Rect(0, 600, 1024, 168, C(150, 100, 62));
  p.HLine(0, 1023, 600, C(186, 134, 84));
  p.Rect(0, 601, 1024, 5, C(120, 80, 48));
  for (int x = 0; x < 1024; x += 128) {
    p.Frame(x + 10, 618, 108, 140, C(124, 80, 48));
    p.HLine(x + 11, x + 116, 619, C(176, 124, 80));
  }
  p.Rect(580, 652, 196, 116, C(112, 72, 44));
  p.Rect(576, 646, 200, 10, C(150, 100, 62));
  p.HLine(576, 775, 646, C(196, 146, 96));
  p.Rect(596, 624, 80, 24, C(236, 232, 220));  // papers
  p.Rect(604, 616, 64, 10, C(220, 214, 200));
  p.Rect(712, 616, 36, 30, C(52, 52, 62));  // a telephone
  p.Rect(706, 610, 48, 10, C(40, 40, 50));
  p.Rect(716, 622, 28, 4, C(90, 90, 104));

  // The list of names: a wooden name board from ceiling to floor, in cork's middle tone, with a
  // groove between the rows (a name fills y 15 + 20 i to 31 + 20 i).
  {
    const Rgb board = C(170, 136, 96);
    Cork(p, 780, 0, 160, 768, board, 78);
    for (int yy = 13; yy < 768; yy += 20) {
      p.HLine(784, 936, yy, Add(board, -14));
      p.HLine(784, 936, yy + 1, Add(board, 8));
    }
    p.Rect(776, 0, 4, 768, C(120, 80, 48));
    p.VLine(776, 0, 767, C(176, 124, 80));
    p.Rect(940, 0, 4, 768, C(120, 80, 48));
    p.VLine(943, 0, 767, C(96, 60, 36));
  }

  // Cork board under the others: the detail panel (x 5..300 from y 150) and the statistics.
  const Rgb cork = C(172, 138, 96);
  Cork(p, 4, 150, 560, 446, cork, 77);
  p.Rect(0, 146, 568, 4, C(150, 100, 60));
  p.Rect(0, 150, 4, 450, C(150, 100, 60));
  p.Rect(564, 146, 4, 454, C(120, 80, 48));
  p.Rect(0, 596, 568, 4, C(120, 80, 48));
  p.HLine(0, 567, 146, C(186, 134, 84));
  // Papers pinned where nothing is written: the season's fixtures and a team photo.
  {
    p.Rect(352, 392, 82, 98, C(246, 244, 236));
    p.Rect(352, 392, 82, 12, C(60, 90, 160));
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 5; ++c) p.Rect(358 + c * 15, 410 + r * 11, 11, 7, (r * 5 + c) % 4 == 0 ? C(240, 200, 190) : C(226, 230, 238));
    Pin(p, 393, 395, pal::kRed);
    p.Rect(452, 400, 96, 76, pal::kWhite);
    Pic photo = BallparkView(84, 56);
    p.Blit(photo, 458, 406);
    for (int k = 0; k < 7; ++k) {
      p.Rect(462 + k * 11, 448, 6, 5, pal::kSkinTan);
      p.Rect(461 + k * 11, 453, 8, 9, C(240, 240, 236));
      p.Rect(462 + k * 11, 446, 6, 2, C(30, 58, 138));
    }
    Pin(p, 499, 403, C(40, 90, 200));
    p.Rect(438, 520, 110, 60, C(250, 236, 150));
    for (int k = 0; k < 4; ++k) p.HLine(446, 538, 532 + k * 11, C(224, 206, 120));
    Pin(p, 492, 523, pal::kGrassDark);
    for (auto [px, py] : {std::pair{10, 590}, std::pair{556, 590}, std::pair{556, 270}}) Pin(p, px, py, pal::kRed);
  }

  // Chalkboard for the drill menu (x 301..461, y 36..235), hung over the cork's upper right.
  {
    const Rgb slate = C(34, 58, 48);
    p.Rect(300, 26, 180, 236, C(120, 80, 48));
    p.HLine(300, 479, 26, C(176, 124, 80));
    p.VLine(300, 26, 261, C(150, 100, 60));
    p.Rect(303, 29, 174, 228, slate);
    for (int yy = 29; yy < 257; ++yy)
      for (int xx = 303; xx < 477; ++xx)
        if (Hash01(xx, yy, 79) < 0.05) p.Set(xx, yy, Add(slate, 5));
    // Dust along the foot and a rubbed-out mark in the corner that no row reaches.
    p.Rect(303, 244, 174, 13, Add(slate, 6));
    p.Rect(300, 257, 180, 6, C(150, 100, 60));
    p.Rect(330, 254, 18, 3, C(236, 236, 228));
    p.Rect(356, 254, 12, 3, C(240, 220, 120));
    p.Line(464, 40, 472, 60, Add(slate, 14), 2);
  }

  // Whiteboard for today's games. Its black 12-px lines start at x 120, y 5; the longest (two-
  // digit scores beside a farm squad's name) end at x 329 and the last at y 91, and the white
  // keeps 3 px beyond them on every side with nothing on it. The frame is dark, as the drill
  // menu's pale rows need where they run on past the board, and closes the board on every side:
  // along the top of the screen it is the two rows the first line's margin leaves.
  {
    const Rgb frame = C(64, 64, 70);
    p.Rect(104, 0, 236, 101, frame);  // x 104..339, y 0..100
    p.HLine(104, 339, 0, Add(frame, 30));
    p.HLine(105, 338, 100, Add(frame, -24));
    p.VLine(339, 1, 100, Add(frame, -24));
    p.VLine(104, 1, 99, Add(frame, 22));
    p.Rect(117, 2, 216, 93, C(255, 255, 255));  // x 117..332, y 2..94
    // The tray under the board with two markers and an eraser; it ends before the drill rows.
    p.Rect(118, 101, 198, 7, C(150, 150, 156));
    p.HLine(118, 315, 101, C(176, 176, 182));
    p.HLine(118, 315, 107, C(110, 110, 116));
    p.Rect(150, 102, 22, 4, C(200, 50, 50));
    p.Rect(176, 102, 22, 4, C(40, 70, 170));
    p.Rect(240, 101, 30, 6, C(60, 60, 70));
    p.Rect(240, 101, 30, 2, C(220, 220, 226));
  }

  // The date display, and the bronze plate for the money under it.
  // The display ends where the date's last cell does (x 116), and the board's white begins.
  p.Rect(0, 0, 117, 20, C(20, 22, 28));
  p.HLine(0, 116, 18, C(44, 48, 60));
  p.HLine(0, 116, 19, C(96, 100, 112));
  {
    // The plate reaches over the board's frame as far as the squad screens' name line runs.
    const Rgb rim = C(140, 100, 60), plate = C(98, 68, 40);
    p.Rect(0, 20, 117, 20, rim);
    p.Rect(5, 21, 96, 16, plate);  // exactly under the money: the name line around it needs the rim's tone
  }
  // The crest in the photo frame where the squad screens show the player's picture (5, 40).
  p.Rect(0, 40, 104, 106, C(196, 196, 200));
  p.Frame(0, 40, 104, 106, C(150, 150, 156));
  p.Rect(5, 40, 99, 100, C(226, 232, 240));
  Crest(p, 4, 40);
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
  Font title{32, false, -1};  // the plain face, like the other headings: 集 stays open
  TextOutlined(p, 216, 7, "イベント集", title, C(120, 60, 90), pal::kWhite, 2);
  // Six row panels in the middle tone where black titles and the white hovered one read alike.
  for (int r6 = 0; r6 < 6; ++r6) {
    int y = 49 + 92 * r6;
    p.Rect(214, y + 3, 678, 88, C(150, 136, 120));
    Panel(p, 210, y, 678, 88, C(112, 120, 148), C(60, 64, 96));
    p.Rect(220, y + 10, 8, 68, C(150, 160, 190));
    p.Frame(210, y, 678, 88, C(60, 64, 96));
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
