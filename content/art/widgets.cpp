// Small pictures of the match and the team screens: ball, runner diagrams, hit fans, the
// tactics menu, practice icons, marks, the speech box, arrows and the two player sprites.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace content::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

Rgb Navy() { return C(30, 40, 90); }

// A tall athlete for the field sprites: limbs as thick strokes, shaded and outlined.
struct Athlete {
  Pic body{96, 128};
  Rgb uniform = C(244, 244, 240), trim = C(36, 52, 120), skin = pal::kSkinTan, cap = C(36, 52, 120);
  void Limb(double x0, double y0, double x1, double y1, double t, Rgb c) { body.Line(x0, y0, x1, y1, c, t); }
};

}  // namespace

Pic BallSprite() {
  Pic p(44, 44);
  const double c = 22.0, r = 19.5;
  for (int y = 0; y < 44; ++y)
    for (int x = 0; x < 44; ++x) {
      double dx = x + 0.5 - c, dy = y + 0.5 - c;
      double d = std::hypot(dx, dy);
      if (d > r) continue;
      // Light from the upper left: bands of white to grey.
      double lit = (-dx - dy) / (r * 1.6) + 0.55 - (d / r) * 0.35;
      Rgb col = lit > 0.55 ? C(255, 255, 252) : lit > 0.25 ? C(240, 238, 230) : lit > 0.0 ? C(214, 212, 208) : C(180, 178, 182);
      p.Set(x, y, col);
    }
  // Two seams with their red stitches.
  Rgb seam = C(196, 40, 44), stitch = C(150, 24, 36);
  for (int side : {-1, 1}) {
    for (int i = -14; i <= 14; ++i) {
      double t = i / 14.0;
      double y = c + t * 15.0;
      double x = c + side * (9.5 - 4.5 * t * t) * 1.05;
      p.Set(static_cast<int>(x), static_cast<int>(y), seam);
      if (i % 3 == 0) {
        p.Set(static_cast<int>(x - 1.5), static_cast<int>(y - 1), stitch);
        p.Set(static_cast<int>(x + 1.5), static_cast<int>(y - 1), stitch);
      }
    }
  }
  p.Outline(C(90, 88, 100));
  return p;
}

Pic BasePicture(bool first, bool second, bool third) {
  const int w = 124, h = 100;
  Pic p(w, h, C(226, 238, 206));
  // A grass field with mowing stripes and the infield drawn in.
  for (int y = 0; y < h; y += 8) p.Rect(0, y, w, 4, C(214, 230, 194));
  struct B {
    double x, y;
  };
  const B home{62, 89}, one{105, 48}, two{62, 10}, three{19, 48};
  p.Poly({{home.x, home.y + 6}, {one.x + 9, one.y}, {two.x, two.y - 7}, {three.x - 9, three.y}}, C(238, 220, 188));
  p.Poly({{home.x, home.y - 9}, {one.x - 12, one.y}, {two.x, two.y + 12}, {three.x + 12, three.y}}, C(206, 226, 180));
  Rgb path = C(214, 190, 150);
  p.Line(home.x, home.y, one.x, one.y, path);
  p.Line(one.x, one.y, two.x, two.y, path);
  p.Line(two.x, two.y, three.x, three.y, path);
  p.Line(three.x, three.y, home.x, home.y, path);
  p.Disc(62, 50, 4, C(230, 208, 170));
  auto base = [&](B b, bool on) {
    Pic d(w, h);
    Rgb fill = on ? C(250, 172, 40) : pal::kWhite;
    d.Poly({{b.x, b.y - 7}, {b.x + 7, b.y}, {b.x, b.y + 7}, {b.x - 7, b.y}}, fill);
    if (on) d.Poly({{b.x, b.y - 5}, {b.x + 3, b.y - 2}, {b.x, b.y + 1}, {b.x - 3, b.y - 2}}, C(255, 226, 120));
    d.Outline(on ? C(150, 70, 20) : C(90, 90, 100));
    p.Blit(d, 0, 0);
  };
  base(one, first);
  base(two, second);
  base(three, third);
  Pic plate(w, h);
  plate.Poly({{home.x - 5, home.y - 4}, {home.x + 5, home.y - 4}, {home.x + 5, home.y}, {home.x, home.y + 4}, {home.x - 5, home.y}}, pal::kWhite);
  plate.Outline(C(90, 90, 100));
  p.Blit(plate, 0, 0);
  // A frame light enough for the runners' black names, which start at its edges.
  p.Frame(0, 0, w, h, C(168, 156, 130));
  return p;
}

Pic HitFan(int direction) {
  const int w = 200, h = 150;
  Pic p(w, h, C(236, 230, 212));
  const double hx = 100, hy = 140, R = 132;
  // Fair territory: a quarter fan with mowing stripes.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = x + 0.5 - hx, dy = hy - (y + 0.5);
      double d = std::hypot(dx, dy);
      double a = std::atan2(dx, dy);  // 0 straight out, negative to the left
      if (dy < 0 || std::fabs(a) > kPi / 4 + 0.02) continue;
      if (d > R + 4) continue;
      Rgb c = (static_cast<int>(d / 9) % 2) ? C(96, 168, 80) : C(110, 182, 92);
      if (d > R) c = C(48, 96, 60);                       // the fence
      else if (d > R - 7) c = C(200, 150, 100);            // warning track
      else if (d < 60 && d > 18) c = (d < 56 ? c : c);
      if (d < 60 && std::fabs(a) < kPi / 4 && d > 56 - 0) c = C(214, 164, 110);  // infield arc
      p.Set(x, y, c);
    }
  // Infield dirt and diamond.
  p.Poly({{hx, hy + 2}, {hx + 40, hy - 38}, {hx, hy - 78}, {hx - 40, hy - 38}}, C(214, 164, 110));
  p.Poly({{hx, hy - 8}, {hx + 30, hy - 38}, {hx, hy - 68}, {hx - 30, hy - 38}}, C(110, 182, 92));
  p.Disc(hx, hy - 38, 4, C(214, 164, 110));
  for (auto [bx, by] : {std::pair{hx + 40, hy - 38}, std::pair{hx, hy - 78}, std::pair{hx - 40, hy - 38}}) p.Rect(static_cast<int>(bx) - 2, static_cast<int>(by) - 2, 4, 4, pal::kWhite);
  // Foul lines.
  p.Line(hx, hy, hx - R * std::sin(kPi / 4), hy - R * std::cos(kPi / 4), pal::kWhite);
  p.Line(hx, hy, hx + R * std::sin(kPi / 4), hy - R * std::cos(kPi / 4), pal::kWhite);
  // The three outfielders at their places.
  for (double oa : {-0.5, 0.0, 0.5}) {
    double fx = hx + std::sin(oa) * 98, fy = hy - std::cos(oa) * 98;
    Pic f(w, h);
    f.Rect(static_cast<int>(fx) - 2, static_cast<int>(fy) - 8, 5, 2, C(36, 52, 120));
    f.Rect(static_cast<int>(fx) - 2, static_cast<int>(fy) - 6, 5, 2, pal::kSkinTan);
    f.Rect(static_cast<int>(fx) - 3, static_cast<int>(fy) - 4, 7, 5, C(244, 244, 240));
    f.Rect(static_cast<int>(fx) - 3, static_cast<int>(fy) + 1, 2, 3, C(226, 226, 222));
    f.Rect(static_cast<int>(fx) + 2, static_cast<int>(fy) + 1, 2, 3, C(226, 226, 222));
    f.Outline(pal::kInk);
    p.Blit(f, 0, 0);
  }
  // The arrow into the field: a single drops in front of the outfielder (a "前" hit).
  double a = direction == 1 ? -0.5 : direction == 2 ? 0.5 : 0.0;
  double ex = hx + std::sin(a) * 70, ey = hy - std::cos(a) * 70;  // the head's tip at 84, the fielder at 98
  double sx = hx + std::sin(a) * 12, sy = hy - std::cos(a) * 12;
  Pic arrow(w, h);
  Rgb red = C(230, 50, 40);
  arrow.Line(sx, sy, ex, ey, red, 5.0);
  double ux = std::sin(a), uy = -std::cos(a);
  double px = -uy, py = ux;
  arrow.Poly({{ex + ux * 14, ey + uy * 14}, {ex + px * 9, ey + py * 9}, {ex - px * 9, ey - py * 9}}, red);
  arrow.Line(sx, sy, ex, ey, C(255, 200, 80), 1.0);
  arrow.Outline(pal::kInk);
  p.Blit(arrow, 0, 0);
  // The direction in words, in the corner the ball does not fly to.
  const char* label = direction == 1 ? "レフト前" : direction == 2 ? "ライト前" : "センター前";
  Font f12{12, false, -1};
  int lw = TextWidth(label, f12);
  int lx = direction == 2 ? 6 : w - 6 - lw;
  p.Rect(lx - 3, 128, lw + 6, 16, C(250, 246, 232));
  p.Frame(lx - 3, 128, lw + 6, 16, C(170, 146, 100));
  Text(p, lx, 130, label, f12, pal::kInk);
  p.Frame(0, 0, w, h, C(110, 96, 70), 2);
  return p;
}

Pic TacticsMenu() {
  Pic p(100, 150);
  const char* captions[] = {"閉じる", "代打", "継投", "―", "スキップ"};
  Font f{16, false, -1};
  for (int k = 0; k < 5; ++k) {
    int y = 30 * k;
    // The row's edge stays light so the game's dark hover outline shows on it.
    p.Rect(0, y, 100, 30, C(252, 248, 236));
    p.Rect(2, y + 2, 96, 26, k == 0 ? C(226, 216, 196) : C(240, 230, 204));
    p.Frame(2, y + 2, 96, 26, C(170, 146, 100));
    p.HLine(3, 96, y + 3, C(252, 246, 226));
    p.Disc(12, y + 15, 3, k == 0 ? C(150, 60, 60) : k == 3 ? C(170, 170, 170) : Navy());
    TextCentred(p, 56, y + 7, captions[k], f, k == 3 ? C(130, 120, 110) : Navy());
  }
  return p;
}

Pic PracticeIcons() {
  Pic p(520, 32);
  const char* labels[] = {"総合", "球速", "球威", "制球", "変化", "ｸｲｯｸ", "キレ",
                          "ﾒﾝﾀﾙ", "打撃", "走塁", "送球", "守備", "ﾘｰﾄﾞ", "筋力"};
  // Plates by kind: general, pitching, batting and running, fielding.
  auto plateOf = [](int s) {
    if (s == 0 || s == 13) return C(196, 150, 40);
    if (s <= 7) return C(52, 92, 180);
    if (s <= 9) return C(186, 70, 56);
    return C(56, 136, 80);
  };
  Font f{12, false, -1};
  for (int s = 0; s < 14; ++s) {
    int cx = 19 + 37 * s, x0 = cx - 15, y0 = 1;
    Rgb plate = plateOf(s);
    Pic icon(30, 28);
    icon.Rect(1, 0, 28, 28, plate);
    icon.Rect(0, 1, 30, 26, plate);
    icon.HLine(2, 27, 1, LightOf(plate));
    icon.Rect(2, 15, 26, 12, ShadeOf(plate));
    Rgb w = pal::kWhite, y = pal::kYellow;
    // A small symbol in the upper half.
    switch (s) {
      case 0:  // star
        icon.Poly({{15, 1.5}, {17, 6}, {22, 6.5}, {18, 9.5}, {19.5, 14}, {15, 11.5}, {10.5, 14}, {12, 9.5}, {8, 6.5}, {13, 6}}, y);
        break;
      case 1:  // fast ball
        icon.Disc(19, 8, 5, w);
        icon.HLine(4, 12, 6, y);
        icon.HLine(6, 12, 9, y);
        icon.HLine(8, 12, 12, y);
        break;
      case 2:  // heavy ball with a burst
        icon.Disc(15, 8, 5, w);
        for (int k = 0; k < 8; ++k) icon.Line(15 + std::cos(k * kPi / 4) * 6, 8 + std::sin(k * kPi / 4) * 6, 15 + std::cos(k * kPi / 4) * 8, 8 + std::sin(k * kPi / 4) * 8, y);
        break;
      case 3:  // target
        icon.Disc(15, 8, 6.5, w);
        icon.Disc(15, 8, 4.5, C(210, 50, 50));
        icon.Disc(15, 8, 2.5, w);
        icon.Disc(15, 8, 1.0, C(210, 50, 50));
        break;
      case 4:  // curving path
        for (int k = 0; k < 12; ++k) icon.Set(5 + k, static_cast<int>(4 + (k * k) / 16.0), y);
        icon.Disc(21, 12, 3, w);
        break;
      case 5:  // stopwatch
        icon.Disc(15, 9, 5.5, w);
        icon.Rect(14, 1, 3, 2, w);
        icon.Line(15, 9, 15, 5, plate);
        icon.Line(15, 9, 18, 9, plate);
        break;
      case 6:  // sharp sparkle
        icon.Poly({{15, 1}, {17, 7}, {23, 8}, {17, 9}, {15, 15}, {13, 9}, {7, 8}, {13, 7}}, w);
        break;
      case 7:  // heart
        icon.Disc(12, 6, 3.5, C(240, 120, 150));
        icon.Disc(18, 6, 3.5, C(240, 120, 150));
        icon.Poly({{8.7, 7}, {21.3, 7}, {15, 14}}, C(240, 120, 150));
        break;
      case 8:  // bat
        icon.Line(8, 13, 22, 3, C(230, 190, 120), 3.0);
        icon.Line(7, 14, 10, 11, C(150, 100, 60), 2.0);
        break;
      case 9:  // running shoe
        icon.Poly({{8, 7}, {15, 7}, {23, 11}, {23, 14}, {8, 14}}, w);
        icon.HLine(8, 23, 13, C(210, 50, 50));
        icon.HLine(2, 6, 9, y);
        icon.HLine(3, 6, 12, y);
        break;
      case 10:  // throw: ball and arrow
        icon.Line(6, 12, 20, 5, y, 2.0);
        icon.Poly({{22, 3}, {18, 3}, {21, 8}}, y);
        icon.Disc(7, 12, 2.5, w);
        break;
      case 11:  // glove
        icon.Ellipse(15, 8, 6, 6.5, C(200, 140, 70));
        for (int k = 0; k < 4; ++k) icon.Rect(10 + k * 3, 1, 2, 5, C(200, 140, 70));
        icon.Ellipse(15, 9, 2.5, 2.5, C(150, 100, 50));
        break;
      case 12:  // catcher's mask
        icon.Ellipse(15, 8, 6.5, 6.5, C(80, 80, 90));
        icon.HLine(9, 21, 6, w);
        icon.HLine(9, 21, 10, w);
        icon.VLine(15, 2, 14, w);
        break;
      case 13:  // dumbbell
        icon.Rect(9, 7, 12, 3, w);
        icon.Rect(5, 3, 4, 11, w);
        icon.Rect(21, 3, 4, 11, w);
        break;
    }
    TextCentred(icon, 15, 15, labels[s], f, pal::kWhite);
    icon.Outline(pal::kInk);
    p.Blit(icon, x0, y0);
  }
  return p;
}

Pic SurpriseMark() {
  Pic p(16, 16);
  // A speech balloon with its "!" at the left, so the mark sits over a figure that stands
  // against the left edge of its frame.
  p.Ellipse(6.5, 6.0, 6.0, 5.8, pal::kWhite);
  p.Poly({{3, 9}, {7, 10}, {1.5, 15.5}}, pal::kWhite);
  p.Rect(5, 2, 3, 6, C(220, 40, 40));
  p.Rect(5, 9, 3, 2, C(220, 40, 40));
  p.Outline(pal::kInk);
  return p;
}

Pic SpeechBox() {
  const int w = 340, h = 80;
  Pic p(w, h);
  Pic box(w, h);
  // A rounded bubble that leaves two pixels for its outlines on every side.
  const int x0 = 16, x1 = w - 3, y0 = 2, y1 = h - 3, r = 7;
  box.Rect(x0 + r, y0, x1 - x0 - 2 * r + 1, y1 - y0 + 1, pal::kWhite);
  box.Rect(x0, y0 + r, x1 - x0 + 1, y1 - y0 - 2 * r + 1, pal::kWhite);
  for (auto [cx, cy] : {std::pair{x0 + r, y0 + r}, std::pair{x1 - r, y0 + r}, std::pair{x0 + r, y1 - r}, std::pair{x1 - r, y1 - r}})
    box.Disc(cx + 0.5, cy + 0.5, r + 0.5, pal::kWhite);
  box.Poly({{x0 + 2.0, 38}, {x0 + 2.0, 56}, {2, 62}}, pal::kWhite);
  // A faint shade along the bottom edge.
  box.Rect(x0 + r, y1 - 3, x1 - x0 - 2 * r, 2, C(226, 234, 246));
  box.Outline(pal::kInk);
  box.Outline(C(150, 160, 190));
  p.Blit(box, 0, 0);
  return p;
}

Pic EventListArrow(bool upperSlot) {
  // The upper slot moves the list on to the next entries, the lower one back: the arrows show
  // which way the list moves (▼ next, ▲ back).
  const int w = 88, h = 78;
  Pic p(w, h);
  Pic b(w, h);
  b.Rect(3, 2, w - 6, h - 4, C(255, 236, 150));
  b.Rect(2, 3, w - 4, h - 6, C(255, 236, 150));
  b.Rect(6, 6, w - 12, h - 12, C(255, 214, 90));
  Rgb a = C(220, 90, 40);
  if (upperSlot) b.Poly({{20, 22}, {68, 22}, {44, 58}}, a);
  else b.Poly({{20, 56}, {68, 56}, {44, 20}}, a);
  b.Outline(pal::kInk);
  p.Blit(b, 0, 0);
  return p;
}

Pic PitcherSprite() {
  Athlete a;
  Pic& b = a.body;
  Rgb u = a.uniform, us = ShadeOf(a.uniform), t = a.trim;
  // Far leg planted, near leg raised in the kick, glove hand forward.
  a.Limb(46, 76, 40, 104, 9, us);
  a.Limb(40, 104, 42, 120, 8, us);
  b.Rect(36, 118, 14, 6, pal::kCharcoal);
  a.Limb(50, 76, 64, 86, 10, u);   // thigh up
  a.Limb(64, 86, 58, 104, 8, u);
  b.Rect(52, 102, 14, 6, pal::kCharcoal);
  // Torso.
  b.Poly({{36, 38}, {58, 38}, {60, 78}, {38, 80}}, u);
  b.Rect(36, 70, 24, 4, t);
  b.Line(48, 40, 48, 70, t);
  // Arms: throwing arm back, glove in front.
  a.Limb(38, 42, 24, 52, 7, us);
  a.Limb(24, 52, 16, 38, 6, us);
  b.Disc(15, 35, 4.5, a.skin);
  a.Limb(56, 42, 70, 54, 7, u);
  b.Ellipse(74, 56, 8, 7, C(150, 96, 50));
  // Head and cap.
  b.Disc(48, 26, 11, a.skin);
  b.Ellipse(48, 19, 12, 8, a.cap);
  b.Rect(52, 22, 14, 3, ShadeOf(a.cap));
  b.Rect(40, 26, 4, 3, pal::kHairBlack);
  b.Set(55, 28, pal::kInk);
  b.Set(55, 29, pal::kInk);
  b.Outline(pal::kInk);
  return b;
}

Pic BatterSprite() {
  Athlete a;
  Pic& b = a.body;
  Rgb u = a.uniform, us = ShadeOf(a.uniform), t = a.trim;
  // Bat held high behind the head.
  b.Line(28, 30, 14, 2, C(220, 180, 110), 5.0);
  b.Line(28, 30, 24, 22, C(150, 100, 60), 4.0);
  // Legs apart in the stance.
  a.Limb(42, 78, 30, 104, 9, us);
  a.Limb(30, 104, 28, 120, 8, us);
  b.Rect(20, 118, 14, 6, pal::kCharcoal);
  a.Limb(52, 78, 64, 102, 9, u);
  a.Limb(64, 102, 66, 120, 8, u);
  b.Rect(60, 118, 15, 6, pal::kCharcoal);
  b.Poly({{38, 40}, {60, 40}, {58, 80}, {38, 80}}, u);
  b.Rect(38, 72, 20, 4, t);
  b.Line(50, 42, 50, 72, t);
  a.Limb(40, 44, 32, 36, 7, us);
  a.Limb(56, 44, 36, 34, 7, u);
  b.Disc(31, 31, 5, C(230, 230, 235));  // batting gloves
  // Helmet.
  b.Disc(50, 26, 11, a.skin);
  b.Ellipse(48, 20, 13, 10, a.cap);
  b.Rect(38, 22, 8, 8, a.cap);
  b.Rect(58, 24, 6, 2, ShadeOf(a.cap));
  b.Set(57, 28, pal::kInk);
  b.Set(57, 29, pal::kInk);
  b.Outline(pal::kInk);
  return b;
}

Pic Brainwashed() {
  Look l = RandomLook(66u, false);
  l.top = C(120, 80, 160);
  l.accent = C(200, 170, 230);
  Pic f = WalkFrame(l, 0, 2);
  // Swirls for eyes and a violet haze around the figure.
  Rgb swirl = C(230, 120, 240);
  for (int ex : {6, 13}) {
    f.Set(ex, 9, swirl);
    f.Set(ex + 1, 9, swirl);
    f.Set(ex, 10, swirl);
    f.Set(ex + 1, 10, pal::kInk);
  }
  Pic out(32, 32);
  Pic haze = f;
  haze.Outline(C(150, 90, 200));
  out.Blit(haze, 0, 0);
  out.Blit(f, 0, 0);
  return out;
}

Pic HumanWall() {
  Pic p(32, 32);
  const Rgb shirts[] = {C(90, 90, 110), C(110, 80, 70), C(80, 100, 90)};
  for (int k = 0; k < 3; ++k) {
    Pic f(32, 32);
    int x = 1 + k * 10;
    f.Disc(x + 5, 8, 4.5, pal::kSkinTan);
    f.Ellipse(x + 5, 5, 4.6, 2.6, pal::kHairBlack);
    f.Rect(x, 13, 11, 11, shirts[k]);
    f.Rect(x + 1, 24, 4, 6, pal::kSlate);
    f.Rect(x + 6, 24, 4, 6, pal::kSlate);
    f.Set(x + 3, 9, pal::kInk);
    f.Set(x + 7, 9, pal::kInk);
    f.Outline(pal::kInk);
    p.Blit(f, 0, 0);
  }
  // Linked arms across the wall.
  p.Rect(2, 17, 28, 2, pal::kSkinTanS);
  return p;
}

}  // namespace content::art
