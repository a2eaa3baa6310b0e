// Scenes the game loads but no screen draws (a riverside town, a forest, the great waves, the
// line-up board, the adventure backdrop, paintings, the event and clear cards) and the
// thugs' scoreboard cut-in.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace content::art {
namespace {

// Every backdrop here is painted at this low resolution and doubled with Scaled(2) to 1024x768.
// LineupBack and ThugsCutin double first and then draw their text at full size, so only the shapes
// turn blocky.
constexpr int kLoW = 512, kLoH = 384;

// A mountain ridge filled down to the bottom of the picture.
void Ridge(Pic& p, int base, int height, double scale, std::uint32_t seed, Rgb c, Rgb snow = {}, bool snowy = false) {
  // Each column's height mixes two noise octaves: 0.7 of a broad one and 0.3 of one at three times
  // the frequency, giving large swells with small jags. top = base - n*height, so with height 50
  // and n 0.8 the peak stands 40 pixels above base.
  for (int x = 0; x < p.W(); ++x) {
    double n = ValueNoise(x / scale, 0.5, seed) * 0.7 + ValueNoise(x / (scale / 3), 1.5, seed + 1) * 0.3;
    int top = base - static_cast<int>(n * height);
    p.VLine(x, top, p.H() - 1, c);
    // Snow starts only where n exceeds 0.62. At height 50 and n 0.8 the cap is 0.18*50*0.8, about
    // 7 pixels. The snow colour is read only when snowy is set.
    if (snowy && n > 0.62) p.VLine(x, top, top + static_cast<int>((n - 0.62) * height * 0.8), snow);
  }
}

// Builds the house on its own transparent picture so Outline traces only the house. The picture is
// h+10 tall and is blitted at y-h-10, so its bottom edge sits on row y. There are w/8 windows, so
// widths 18 and 22 give two and 24 gives three; lit picks warm or cool panes.
void House(Pic& p, int x, int y, int w, int h, Rgb wall, Rgb roof, bool lit) {
  Pic hs(w + 8, h + 10);
  hs.Rect(2, 8, w, h, wall);
  // The roof triangle spans columns 0..w+4 above the wall, overhanging it by two on each side.
  hs.Poly({{0, 9}, {w / 2.0 + 2, 0}, {w + 4.0, 9}}, roof);
  for (int k = 0; k < w / 8; ++k) hs.Rect(5 + k * 8, 12, 3, 3, lit ? C(255, 226, 140) : C(120, 150, 190));
  hs.Rect(w / 2, 8 + h - 6, 3, 6, C(110, 76, 50));
  hs.Outline(Lerp(roof, pal::kInk, 0.6));
  p.Blit(hs, x, y - h - 10);
}

}  // namespace

Pic ToveBack() {
  // A riverside town at dusk.
  Pic lo(kLoW, kLoH);
  lo.Gradient(0, 0, kLoW, 220, C(70, 70, 150), C(250, 170, 120), 12);
  lo.Disc(360, 190, 26, C(255, 214, 150));
  Cloud(lo, 60, 60, 110, C(250, 190, 180), C(200, 130, 150));
  Cloud(lo, 300, 90, 140, C(252, 200, 170), C(210, 140, 140));
  Ridge(lo, 210, 60, 120, 5, C(120, 90, 140));
  Ridge(lo, 226, 36, 70, 6, C(90, 74, 120));
  // Places a house every 26 columns, nudged right by up to 6 and raised by up to 10. The nudges
  // come from hashed values, so the row is the same on every call. Roofs are blue where x is a
  // multiple of 3 (0, 78, 156…) and red elsewhere.
  for (int x = 0; x < kLoW; x += 26) House(lo, x + static_cast<int>(Hash01(x, 0, 3) * 6), 262 - static_cast<int>(Hash01(x, 1, 3) * 10), 18, 14, C(200, 180, 170), x % 3 ? C(150, 70, 70) : C(70, 80, 130), true);
  // The grass strip covers the line the houses stand on.
  lo.Rect(0, 262, kLoW, 8, C(90, 120, 80));
  // The river with the sky's reflection.
  lo.Gradient(0, 270, kLoW, 114, C(230, 160, 130), C(70, 70, 140), 8);
  // Sparkle dashes go on every fifth row, 13 pixels long and 40 apart. Each row starts at a hashed
  // offset of up to 30 so the dashes don't line up.
  for (int y = 276; y < kLoH; y += 5)
    for (int x = static_cast<int>(Hash01(y, 2, 9) * 30); x < kLoW; x += 40) lo.HLine(x, x + 12, y, C(250, 200, 160));
  // A red arched bridge on three piers, with its railing.
  for (int x = 80; x < 240; ++x) {
    // t runs from -1 to 1 across the span, so the deck is a parabola: row 296 at both ends and row
    // 274 at x 160.
    double t = (x - 160) / 80.0;
    int y = static_cast<int>(296 - 22 * (1 - t * t));
    lo.VLine(x, y, y + 4, C(176, 60, 50));
    lo.Set(x, y - 5, C(200, 80, 60));
    // A post every 8 columns joins the rail, five rows up, to the deck.
    if (x % 8 == 0) lo.VLine(x, y - 5, y, C(200, 80, 60));
  }
  // All three piers end at row 324. The middle one starts 14 higher and is 14 longer to meet the
  // raised centre of the arch.
  for (int x : {96, 158, 220}) lo.Rect(x, 290 - (x == 158 ? 14 : 0), 6, 34 + (x == 158 ? 14 : 0), C(120, 60, 50));
  return lo.Scaled(2);
}

Pic LineupBack() {
  // The dugout's line-up board.
  Pic lo(kLoW, kLoH);
  // Alternating 12-row bands of two close browns read as planks.
  for (int y = 0; y < kLoH; ++y) lo.HLine(0, kLoW - 1, y, ((y / 12) % 2) ? C(120, 84, 54) : C(128, 90, 58));
  lo.Rect(96, 30, 320, 320, C(92, 58, 36));
  lo.Rect(104, 38, 304, 304, C(236, 236, 226));
  // Doubling puts the board at 192..832 by 60..700, the space the title, numbers and rules below
  // are placed in.
  Pic p = lo.Scaled(2);
  Font f20{20, false, -1}, title{30, true, -1};
  TextCentred(p, 512, 96, "本日のスタメン", title, C(40, 56, 130));
  for (int k = 0; k < 9; ++k) {
    // Nine slots, 52 apart, run from row 160 to row 576, each with a rule 26 below its number.
    int y = 160 + k * 52;
    Text(p, 240, y, std::to_string(k + 1) + "番", f20, C(200, 60, 50));
    p.HLine(320, 770, y + 26, C(180, 180, 176));
  }
  // A cap and a bat hanging beside the board.
  p.Ellipse(110, 140, 40, 26, C(40, 56, 130));
  p.Rect(70, 142, 100, 10, C(30, 44, 104));
  // The bat is a 14-wide line; the darker, narrower handle overlaps its lower end.
  p.Line(900, 100, 940, 560, C(220, 180, 110), 14);
  p.Line(936, 520, 944, 600, C(150, 100, 60), 10);
  return p;
}

Pic ForestBack() {
  Pic lo(kLoW, kLoH);
  lo.Gradient(0, 0, kLoW, 200, C(180, 220, 200), C(230, 240, 210), 8);
  // Layers run back to front, each one darker.
  const Rgb layers[] = {C(120, 170, 130), C(80, 140, 96), C(52, 110, 70), C(36, 84, 56)};
  // Each layer sits 50 lower than the last. Its triangles are spaced closer (18, 16, 14, 12 apart)
  // and widened by 3 per side, so nearer trees look larger and denser and cover the ones behind.
  for (int l = 0; l < 4; ++l) {
    int base = 150 + l * 50;
    for (int x = -20; x < kLoW + 20; x += 18 - l * 2) {
      int h = 60 + static_cast<int>(Hash01(x, l, 21) * 50) + l * 10;
      lo.Poly({{x - 14.0 - l * 3, base + 20.0}, {x + 0.0, base - h + 0.0}, {x + 14.0 + l * 3, base + 20.0}}, layers[l]);
    }
    // Fills everything under the layer. The height runs past the bottom edge and Rect clips it.
    lo.Rect(0, base + 20, kLoW, kLoH, layers[l]);
  }
  // Sun shafts through the canopy and a path.
  for (int k = 0; k < 5; ++k) {
    // Each shaft goes on a fresh transparent picture so BlitAlpha can lay it at 34 of 255, tinting
    // the trees beneath rather than covering them.
    Pic ray(kLoW, kLoH);
    int x = 80 + k * 90;
    ray.Poly({{x + 0.0, 0}, {x + 20.0, 0}, {x + 90.0, kLoH}, {x + 40.0, kLoH}}, C(250, 250, 220));
    lo.BlitAlpha(ray, 0, 0, 34);
  }
  // The path is a trapezoid, 80 wide at the bottom and narrowing to 12 at row 300.
  lo.Poly({{220, 384}, {300, 384}, {262, 300}, {250, 300}}, C(170, 140, 96));
  return lo.Scaled(2);
}

Pic BillowsBack() {
  // Great waves in the old woodblock manner.
  Pic lo(kLoW, kLoH);
  lo.Gradient(0, 0, kLoW, 200, C(236, 226, 200), C(214, 206, 180), 6);
  Ridge(lo, 200, 50, 80, 13, C(90, 110, 150), C(250, 250, 246), true);
  for (int l = 0; l < 5; ++l) {
    int base = 190 + l * 40;
    // Nearer layers are darker, interpolated by l/4 between the two pairs of blues.
    Rgb deep = Lerp(C(40, 70, 130), C(20, 40, 90), l / 4.0), mid = Lerp(C(80, 120, 180), C(50, 80, 150), l / 4.0);
    for (int x = 0; x < kLoW; ++x) {
      // The wavelength grows by 8 per layer, each layer is phase-shifted, and noise warps the
      // phase so crests are unevenly spaced.
      double ph = x / (50.0 + l * 8) + l * 1.7 + ValueNoise(x / 40.0, l, 17) * 1.2;
      // Cubing 0.5+0.5*sin sharpens the waves: sin 1 gives 1 and sin 0 gives 0.125, so troughs
      // stay low and peaks are narrow.
      double crest = std::pow(0.5 + 0.5 * std::sin(ph), 3.0) * (0.6 + 0.8 * ValueNoise(x / 90.0, l + 5, 18));
      // Amplitude 30+8l makes nearer waves taller. Later layers are drawn over earlier ones.
      int top = base - static_cast<int>(crest * (30 + l * 8));
      lo.VLine(x, top, kLoH - 1, deep);
      lo.VLine(x, top, top + 6, mid);
      // Foam appears only on the highest crests, with spray dots in every fifth column.
      if (crest > 0.7) {
        lo.VLine(x, top, top + 2, pal::kWhite);
        if (x % 5 == 0) lo.Disc(x + 3, top - 2, 2, pal::kWhite);
      }
    }
  }
  // A small boat braving the swell.
  lo.Poly({{150, 260}, {210, 250}, {200, 262}, {156, 268}}, C(170, 130, 80));
  return lo.Scaled(2);
}

Pic AdventureBack() {
  // The home town from the hill: roofs, fields and the road north.
  Pic lo(kLoW, kLoH);
  lo.Gradient(0, 0, kLoW, 160, C(120, 180, 240), C(220, 236, 250), 8);
  Cloud(lo, 60, 40, 90, pal::kCloud, C(210, 222, 240));
  Cloud(lo, 330, 26, 120, pal::kCloud, C(210, 222, 240));
  Ridge(lo, 150, 50, 100, 31, C(120, 160, 190), C(240, 244, 250), true);
  Ridge(lo, 176, 30, 60, 32, C(90, 150, 100));
  lo.Rect(0, 176, kLoW, kLoH, C(110, 176, 90));
  for (int y = 190; y < kLoH; y += 22)
    for (int x = 0; x < kLoW; x += 64) lo.Rect(x + (y / 22 % 2) * 20, y, 40, 12, (x / 64 + y / 22) % 2 ? C(150, 196, 100) : C(200, 186, 110));
  lo.Poly({{240, 384}, {290, 384}, {262, 180}, {256, 180}}, C(214, 186, 140));
  for (int k = 0; k < 14; ++k) {
    int x = 20 + k * 36, y = 260 + static_cast<int>(Hash01(k, 3, 8) * 60);
    // Houses sit at x = 20+36k. This test drops k 6, 7 and 8 (x 236, 272, 308) so the road stays
    // clear, leaving eleven houses; k 5 at exactly 200 stays.
    if (x > 200 && x < 320) continue;
    House(lo, x, y, 22, 16, C(246, 240, 226), k % 3 ? C(200, 70, 60) : C(70, 100, 170), false);
  }
  for (int k = 0; k < 8; ++k) Tree(lo, 30 + k * 64, 360, 12, pal::kGrassDark);
  return lo.Scaled(2);
}

Pic EventPicture() {
  Pic p(640, 480);
  p.Gradient(0, 0, 640, 480, C(255, 226, 120), C(250, 150, 80), 8);
  for (int k = 0; k < 24; ++k) {
    // Twenty-four wedges 15 degrees apart, each 0.13 rad wide. Their length of 600 exceeds the 400
    // from centre to corner, so every wedge reaches the edge.
    double a = k * 3.14159 / 12;
    // Each ray gets its own transparent picture so it can be blended at 60 over the gradient.
    Pic ray(640, 480);
    ray.Poly({{320, 240}, {320 + std::cos(a) * 600, 240 + std::sin(a) * 600}, {320 + std::cos(a + 0.13) * 600, 240 + std::sin(a + 0.13) * 600}}, pal::kWhite);
    p.BlitAlpha(ray, 0, 0, 60);
  }
  Font f{72, true, -1};
  // The width is measured so the word can be centred on x 320.
  int tw = TextWidth("イベント", f);
  TextOutlined(p, 320 - tw / 2, 190, "イベント", f, pal::kWhite, C(180, 60, 40), 4);
  p.Frame(0, 0, 640, 480, C(180, 60, 40), 4);
  return p;
}

Pic Painting(int which) {
  Pic lo(160, 120);
  // which 1 to 4 picks a scene; any other value falls through to the cherry trees.
  switch (which) {
    case 1:  // the ballpark at night
      lo.Gradient(0, 0, 160, 70, C(20, 30, 80), C(60, 60, 130), 6);
      lo.Rect(0, 50, 160, 20, C(60, 66, 110));
      Crowd(lo, 0, 52, 160, 18, 3, 0.8);
      lo.Rect(0, 70, 160, 50, C(70, 150, 70));
      // The ellipse is centred at row 130, below the 120-row canvas, so only its upper arc shows.
      lo.Ellipse(80, 130, 70, 40, C(200, 150, 96));
      // Two light towers, at x 20 and 140.
      for (int t : {20, 140}) {
        lo.Rect(t, 20, 2, 30, C(120, 120, 140));
        lo.Rect(t - 6, 16, 14, 5, C(255, 250, 220));
      }
      break;
    case 2:  // a mountain lake
      lo.Gradient(0, 0, 160, 70, C(140, 196, 240), C(220, 236, 250), 6);
      Ridge(lo, 70, 40, 40, 41, C(110, 140, 180), C(246, 246, 250), true);
      lo.Gradient(0, 74, 160, 46, C(120, 170, 210), C(70, 120, 180), 5);
      lo.Rect(0, 70, 160, 4, C(80, 140, 90));
      break;
    case 3:  // the seaside
      lo.Gradient(0, 0, 160, 60, C(120, 190, 246), C(210, 236, 252), 6);
      Cloud(lo, 20, 12, 40, pal::kCloud, C(210, 222, 240));
      lo.Gradient(0, 60, 160, 30, C(60, 140, 200), C(110, 180, 220), 4);
      lo.Rect(0, 90, 160, 30, C(236, 214, 160));
      for (int x = 0; x < 160; x += 12) lo.HLine(x, x + 6, 88, pal::kWhite);
      break;
    case 4:  // a town street
      lo.Gradient(0, 0, 160, 120, C(250, 220, 170), C(230, 170, 120), 6);
      for (int k = 0; k < 6; ++k) House(lo, k * 28, 96, 24, 30 + (k % 2) * 8, C(230, 220, 200), k % 2 ? C(150, 70, 60) : C(70, 90, 140), true);
      lo.Rect(0, 96, 160, 24, C(150, 140, 130));
      break;
    default:  // cherry trees in bloom
      lo.Gradient(0, 0, 160, 120, C(200, 226, 250), C(246, 240, 236), 6);
      lo.Rect(0, 90, 160, 30, C(130, 190, 100));
      for (int k = 0; k < 4; ++k) Tree(lo, 20 + k * 40, 100, 14, C(240, 170, 196));
      break;
  }
  // 160x120 doubled to 320x240, exactly the size of the frames below.
  Pic p = lo.Scaled(2);
  // A gilt frame.
  p.Frame(0, 0, 320, 240, C(150, 110, 40), 6);
  // A lighter band inside the outer frame.
  p.Frame(2, 2, 316, 236, C(226, 190, 90), 2);
  return p;
}

Pic ClearPicture() {
  Pic p(512, 192);
  p.Gradient(0, 0, 512, 192, C(60, 90, 190), C(30, 40, 110), 8);
  // The fixed seed makes the confetti identical on every call.
  Rng r(5);
  for (int i = 0; i < 80; ++i) {
    Rgb c = i % 3 == 0 ? pal::kYellow : i % 3 == 1 ? pal::kPink : pal::kLime;
    // Range includes both ends, so positions top out at 508 and 188, keeping each 4x3 piece inside
    // the 512x192 card.
    p.Rect(r.Range(0, 508), r.Range(0, 188), 4, 3, c);
  }
  Font f{96, true, -1};
  int tw = TextWidth("クリア！", f);
  TextOutlined(p, 256 - tw / 2, 44, "クリア！", f, pal::kYellow, C(150, 40, 40), 4);
  p.Frame(0, 0, 512, 192, pal::kGold, 4);
  return p;
}

Pic ThugsCutin() {
  // The scoreboard after the woman's team crushed the thugs: 20 to 0, and the word 「大差」.
  Pic lo(kLoW, kLoH);
  lo.Gradient(0, 0, kLoW, kLoH, C(20, 24, 60), C(60, 50, 100), 8);
  // Forty stars in the top 120 rows, at hashed positions.
  for (int k = 0; k < 40; ++k) lo.Set(static_cast<int>(Hash01(k, 0, 2) * kLoW), static_cast<int>(Hash01(k, 1, 2) * 120), C(230, 230, 250));
  // Light towers and the crowd's silhouettes below the board.
  for (int x = 0; x < kLoW; ++x) lo.VLine(x, 300 + static_cast<int>(8 * std::sin(x / 30.0)), kLoH - 1, C(30, 30, 56));
  // Heads every 5 columns follow the same sine as the silhouette's edge.
  for (int x = 0; x < kLoW; x += 5) lo.Disc(x + 2, 300 + 8 * std::sin(x / 30.0) - 2, 2.5, C(40, 40, 70));
  Pic p = lo.Scaled(2);
  // In doubled coordinates the board spans 72..952 by 60..400, inside a 12-pixel grey surround.
  const int bx = 72, by = 60, bw = 880, bh = 340;
  p.Rect(bx - 12, by - 12, bw + 24, bh + 24, C(90, 90, 110));
  p.Rect(bx, by, bw, bh, C(24, 62, 44));
  p.Frame(bx, by, bw, bh, C(200, 200, 210), 3);
  Font head{34, false, -1}, name{30, false, -1}, digit{40, true, -1};  // plain faces keep the kanji open
  TextCentred(p, 512, by + 18, "試合終了", head, C(250, 220, 90));
  // Line score: innings 1..9 and the total.
  const int cellX = bx + 250, cellW = 58;
  for (int i = 0; i < 9; ++i) TextCentred(p, cellX + i * cellW + cellW / 2, by + 84, std::to_string(i + 1), Font{20, false, -1}, pal::kWhite);
  TextCentred(p, cellX + 9 * cellW + 40, by + 84, "計", Font{20, false, -1}, pal::kYellow);
  // The thugs batted first; the woman's side, leading, never needed its last half inning.
  const int woman[9] = {3, 4, 2, 5, 0, 1, 2, 3, -1};
  const char* teams[2] = {"悪モブ", "？？？"};
  for (int row = 0; row < 2; ++row) {
    // The two team rows sit at 250 and 340.
    int y = by + 130 + row * 90;
    p.Rect(bx + 20, y - 8, bw - 40, 70, C(16, 44, 30));
    Text(p, bx + 40, y + 12, teams[row], name, pal::kWhite);
    for (int i = 0; i < 9; ++i) {
      // Row 0 prints 0 in every inning; row 1 reads woman.
      std::string s = row == 1 ? (woman[i] < 0 ? "×" : std::to_string(woman[i])) : "0";
      TextCentred(p, cellX + i * cellW + cellW / 2, y + 6, s, digit, C(250, 236, 150));
    }
    TextCentred(p, cellX + 9 * cellW + 40, y + 6, row == 1 ? "20" : "0", digit, C(255, 150, 90));
  }
  // The word itself, huge and shaking.
  Font big{190, true, -1};
  int tw = TextWidth("大差", big);
  int tx = 512 - tw / 2, ty = 470;
  // Six speed lines on each side step down 24 and outward 10 each.
  for (int k = 0; k < 6; ++k) p.Line(tx - 60 - k * 10, ty + 30 + k * 24, tx - 10 - k * 10, ty + 30 + k * 24, C(250, 200, 80), 3);
  for (int k = 0; k < 6; ++k) p.Line(tx + tw + 10 + k * 10, ty + 30 + k * 24, tx + tw + 60 + k * 10, ty + 30 + k * 24, C(250, 200, 80), 3);
  // The shadow draws the word and its outline in one dark red, offset 6 down and right, under the
  // red-and-white copy.
  TextOutlined(p, tx + 6, ty + 6, "大差", big, C(60, 10, 20), C(60, 10, 20), 6);
  TextOutlined(p, tx, ty, "大差", big, C(230, 40, 40), pal::kWhite, 6);
  return p;
}

}  // namespace content::art
