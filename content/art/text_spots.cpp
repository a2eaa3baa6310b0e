// The table of places where the screens write over the generated pictures, with the game's own
// positions, fonts and colour ints. Samples are the longest texts the shipped data gives there
// (five-kanji full names, eight-digit money, two-digit scores).
#include "text_spots.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "art.h"

namespace content::art {
namespace {

constexpr int kBlack = 0xFF0000;  // the game's "red", black on the 565 screen
// Every colour an ability value can take on the card: its bands, and 0 below zero.
const std::vector<int> kBands = {0,        0x696969, 0xB0E0E6, 0x1E90FF, 0x191970, 0xFFF8DC, 0xFFDEAD,
                                 0xBDB76B, 0xFA8072, 0xFF0000, 0x800000, 0xADFF2F, 0x00FF00, 0x006400};
// A list name by natural position: pitcher, catcher, infield, outfield, anything else.
const std::vector<int> kPositions = {0xFF0000, 0x0000FF, 0xFFFF00, 0x00FF00, 0};

struct Builder {
  std::vector<TextSpot> spots;
  std::string picture, screen;
  int px = 0, py = 0;
  void On(const char8_t* path, const char8_t* name, int x = 0, int y = 0) {
    picture = U8(path);
    screen = U8(name);
    px = x;
    py = y;
  }
  TextSpot& Add(int x, int y, const char* sample, int size, std::vector<int> colours, int rows = 1, int stepY = 0) {
    TextSpot s;
    s.picture = picture;
    s.pictureX = px;
    s.pictureY = py;
    s.screen = screen;
    s.x = x;
    s.y = y;
    s.sample = sample;
    s.size = size;
    s.colours = std::move(colours);
    s.rows = rows;
    s.stepY = stepY;
    spots.push_back(s);
    return spots.back();
  }
  TextSpot& Pop(int x, int y, const char* sample, std::vector<int> colours) {
    TextSpot& s = Add(x, y, sample, 30, std::move(colours));
    s.pop = true;
    return s;
  }
};

std::vector<TextSpot> Build() {
  Builder b;
  // The team hub.
  b.On(u8"material/ad/画像/編成メイン画面.png", u8"team hub");
  b.Add(5, 1, "2024年12月31日", 16, {0xDC143C});
  b.Add(5, 21, "12345678万円", 16, {0xDC553C});
  // Today's games on the whiteboard, with the white it keeps around them.
  for (auto [x, y, sample] : {std::tuple{120, 5, "今日の試合"}, std::tuple{190, 5, "超スキップ"},
                              std::tuple{120, 20, "デフォルトーズ 12 - 10 めかぶズ"},
                              std::tuple{120, 50, "デフォルトーズ二軍 12 - 10 ぶどうズ"},
                              std::tuple{120, 80, "デフォルトーズ三軍 12 - 10 いわしズ"}}) {
    b.Add(x, y, sample, 12, {0}).margin = 3;
  }
  // The squad screens, over the same picture.
  b.On(u8"material/ad/画像/編成メイン画面.png", u8"squad screens");
  b.Add(5, 1, "2024年12月31日", 16, {0xDC143C});
  b.Add(150, 1, "12345678万円", 16, {0xDC553C}).yields = true;  // the hub's own line shows it too
  b.Add(344, 1, "育成選手は支配下登録するまで一軍に上げられません", 16, {0});  // why a button refused
  b.Add(800, -5, "佐々木栄治", 16, kPositions, 40, 20).extraW = 60;  // squads 2 and 3 scroll anywhere
  b.Add(5, 20, "佐々木 38歳", 20, {0});  // (the hand beside the portrait has a plate of its own)
  b.Add(5, 150, "球速 160キロ", 20, {0}, 11, 30);
  b.Add(5, 480, "一塁手", 20, kPositions);
  b.Add(80, 480, "育成12位指名", 16, {0});
  b.Add(5, 510, "年俸 12345万円", 16, {0});
  b.Add(5, 530, "※育成選手", 16, {0});
  b.Add(5, 550, "12年目", 16, {0});
  b.Add(150, 150, "投げる速さ 9999", 20, {0}, 6, 30);
  b.Add(150, 380, "チェンジアップ 9999", 20, {0}, 7, 30);
  b.Add(300, 300, "打率 0.333", 16, {0}, 4, 20);
  b.Add(400, 320, "盗塁成功率 1.000", 16, {0}, 3, 20);
  b.Add(300, 500, "投球回 123.1回", 16, {0}, 4, 20);
  b.Add(317, 55, "チェンジアップ練習", 16, {0xA495ED}, 9, 20).yields = true;  // a menu open while pointed at
  // The hub's advice in the secretary's speech box.
  b.On(u8"material/ad/画像/発言.png", u8"team hub advice", 220, 558);
  b.Add(240, 568, "監督の辞任を求める声が日に日に", 16, {0}, 3, 20);

  // The watched match.
  b.On(u8"material/back/グラウンド.jpg", u8"watched match");
  b.Add(800, 25, "10回表", 20, {0});
  b.Add(800, 50, "12 点", 20, {0x1E90FF});
  b.Pop(200, 50, "ファーストゴロ", {kBlack, 0xC0C0C0, 0xFFD700});
  b.Pop(220, 50, "ボール", {0x696969});
  b.Pop(280, 50, "エラー！！", {0, 0xC0C0C0});
  b.Pop(300, 50, "盗塁成功", {0xC0C0C0});
  b.Add(0, 700, "9番　　　　 佐々木栄治", 20, {kBlack});
  b.Add(40, 700, "一塁手", 20, {0xFF, 0xFFFF00, 0xFF00, 0});
  b.Add(100, 60, "投手交代", 20, {0x707070});
  b.Add(100, 100, "佐々木", 20, {0});
  b.Add(245, 100, "佐々木", 20, {0});
  b.Pop(210, 200, "→", {0xFFFF00});
  const char8_t* bases[] = {u8"material/fightGazou/base.bmp",   u8"material/fightGazou/base1.bmp",
                            u8"material/fightGazou/base2.bmp",  u8"material/fightGazou/base3.bmp",
                            u8"material/fightGazou/base12.bmp", u8"material/fightGazou/base13.bmp",
                            u8"material/fightGazou/base23.bmp", u8"material/fightGazou/base123.bmp"};
  for (const char8_t* base : bases) {
    b.On(base, u8"watched match runners", 900, 100);
    b.Add(960, 160, "佐々木栄治", 12, {0});
    b.Add(930, 125, "佐々木栄治", 12, {0});
    b.Add(900, 160, "佐々木栄治", 12, {0});
  }

  // The result pages.
  b.On(u8"material/fightGazou/結果.png", u8"match result");
  for (int i = 1; i <= 9; ++i) b.Add(376 + 38 * (i - 1), 155, "12", 16, {0}, 2, 26);
  b.Add(718, 155, "12", 16, {0}, 2, 26);
  b.Add(197, 155, "先攻", 16, {0}, 2, 26);
  b.On(u8"material/fightGazou/詳細成績発表.png", u8"match result details");
  b.Add(45, 60, "佐々木", 16, {0}, 9, 20);
  for (int x : {205, 235, 266, 295, 324, 382, 440}) b.Add(x, 60, "12", 16, {0}, 9, 20);
  b.Add(160, 60, "0.33", 16, {0}, 9, 20);
  for (int i = 1; i <= 9; ++i) b.Add(419 + 52 * i, 60, "振三振", 12, {0}, 9, 20);
  b.Add(70, 423, "佐々木", 16, {0}, 12, 25);
  b.Add(158, 423, "12.34", 16, {0}, 12, 25);
  b.Add(213, 423, "9.0", 16, {0}, 12, 25);
  b.Add(243, 423, "123", 16, {0}, 12, 25);
  for (int x : {284, 316, 346, 380}) b.Add(x, 423, "12", 16, {0}, 12, 25);

  // The ability card: both layouts' headers, the name, every value in any band's colour, the
  // hover details and the pitch list.
  b.On(u8"material/back/スタメンいじり.jpg", u8"ability card");
  b.Add(30, 30, "名前　　　　　　球速　　球威　　制球　　体力　　キレ　 変化球", 20, {0});
  b.Add(30, 30, "名前　　　　　　　巧打　パワー　　走塁　　　肩　　守備　その他", 20, {0});
  b.Add(30, 70, "佐々木栄治", 20, {0});
  for (int k = 0; k < 6; ++k) b.Add(200 + 85 * k, 70, "99999", 20, kBands);
  const std::pair<int, int> labels[] = {{200, 100}, {200, 150}, {285, 100}, {285, 150}, {370, 100}, {370, 200},
                                        {455, 100}, {455, 200}, {540, 100}, {540, 150}, {540, 200}, {625, 100},
                                        {625, 150}, {625, 200}};
  for (auto [x, y] : labels) b.Add(x, y, "一歩目", 20, {0});
  b.Add(370, 150, "ベースランニング", 20, {0});
  b.Add(455, 150, "送球動作", 20, {0});
  const std::pair<int, int> values[] = {{280, 100}, {280, 150}, {365, 100}, {365, 150}, {455, 100}, {555, 150},
                                        {455, 200}, {540, 100}, {545, 200}, {625, 100}, {625, 150}, {630, 200},
                                        {715, 100}, {720, 150}, {720, 200}};
  for (auto [x, y] : values) b.Add(x, y, "9999", 20, kBands);
  b.Add(525, 100, "チェンジアップ", 20, {0}, 7, 50);
  b.Add(720, 100, "9999", 20, kBands, 7, 50);

  // The event catalogue: titles in black, white while hovered; the description lines.
  b.On(u8"material/ad/画像/イベントリスト.png", u8"event catalogue");
  b.Pop(300, 82, "謎の男の襲来", {kBlack, 0xFFFF}).rows = 6;
  b.spots.back().stepY = 93;
  b.Add(225, 630, "あいうえおかきくけこさしすせそたちつてとなにぬねの", 16, {0}, 5, 20);

  // The coaches view.
  b.On(u8"material/back/Pram.jpg", u8"coaches");
  for (int y : {50, 80, 110, 180, 210, 240}) b.Add(0, y, "一軍守備走塁コーチ 佐々木栄治", 16, {0});
  b.Add(400, 100, "99歳", 20, {0});
  b.Add(400, 130, "人心掌握力 9999", 20, {0});
  b.Add(400, 220, "指導力 9999", 20, {0});
  b.Add(400, 250, "年俸 99999万円", 20, {0});
  return b.spots;
}

}  // namespace

Rgb ScreenColour(int colour) {
  std::uint8_t r, g, b;
  kit::From565(static_cast<std::uint16_t>(colour & 0xFFFF), &r, &g, &b);
  return C(r, g, b);
}

double BestCompromise(const std::vector<std::pair<int, double>>& colourNeeds) {
  // Contrast depends on luminance only, so a sweep over grey backgrounds finds the best tone.
  double best = 0;
  for (int k = 0; k <= 1000; ++k) {
    double l = k / 1000.0, worst = 1e9;
    for (auto [colour, needed] : colourNeeds) {
      double lt = Luminance(ScreenColour(colour));
      double ratio = (std::max(l, lt) + 0.05) / (std::min(l, lt) + 0.05);
      worst = std::min(worst, ratio / needed);
    }
    best = std::max(best, worst);
  }
  return best;
}

std::vector<SpotReading> MeasureTextSpots(const std::string& picture, const kit::Image& shown) {
  std::vector<const TextSpot*> spots;
  for (const TextSpot& s : TextSpots())
    if (s.picture == picture) spots.push_back(&s);
  return MeasureTextSpots(spots, shown);
}

std::vector<SpotReading> MeasureTextSpots(const std::vector<const TextSpot*>& spots, const kit::Image& shown) {
  struct Box {
    int x0, y0, x1, y1;  // picture coordinates, half-open
  };
  auto boxesOf = [&](const TextSpot& s) {
    std::vector<Box> boxes;
    int w = TextWidth(s.sample, Font{s.size, s.pop, s.thickness}) + s.extraW;
    for (int r = 0; r < s.rows; ++r) {
      Box b{s.x - s.pictureX - s.margin, s.y + r * s.stepY - s.pictureY - s.margin, 0, 0};
      b.x1 = std::min(b.x0 + w + 2 * s.margin, shown.width);
      b.y1 = std::min(b.y0 + s.size + 2 * s.margin, shown.height);
      b.x0 = std::max(b.x0, 0);
      b.y0 = std::max(b.y0, 0);
      if (b.x0 < b.x1 && b.y0 < b.y1) boxes.push_back(b);
    }
    return boxes;
  };
  // Every pixel's set of texts (colour and need), and what that set asks of the pixel. Texts
  // that yield are left out: each of their rows is measured only beside the span of the texts
  // it meets.
  using Set = std::vector<std::pair<int, double>>;
  std::vector<Set> sets(static_cast<std::size_t>(shown.width) * shown.height);
  for (const TextSpot* s : spots) {
    if (s->yields) continue;
    for (const Box& b : boxesOf(*s))
      for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
          for (int c : s->colours) {
            Set& set = sets[static_cast<std::size_t>(y) * shown.width + x];
            std::pair<int, double> need{c & 0xFFFF, NeededContrast(s->size)};
            if (std::find(set.begin(), set.end(), need) == set.end()) set.push_back(need);
          }
  }
  auto skippedColumns = [&](const TextSpot& s, const Box& row) {
    std::pair<int, int> span{0, 0};
    if (!s.yields) return span;
    for (const TextSpot* o : spots) {
      if (o->yields) continue;
      for (const Box& b : boxesOf(*o)) {
        if (b.x1 <= row.x0 || b.x0 >= row.x1 || b.y1 <= row.y0 || b.y0 >= row.y1) continue;
        span = span.first == span.second ? std::pair{b.x0, b.x1} : std::pair{std::min(span.first, b.x0), std::max(span.second, b.x1)};
      }
    }
    return span;
  };
  // 1 where one tone serves the pixel's whole set, else 0.9 x the best compromise.
  std::map<Set, double> known;
  std::vector<double> scale(sets.size(), 1.0);
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (sets[i].size() < 2) continue;
    Set set = sets[i];
    std::sort(set.begin(), set.end());
    auto it = known.find(set);
    if (it == known.end()) {
      double best = BestCompromise(set);
      it = known.emplace(set, best >= 1 ? 1.0 : 0.9 * best).first;
    }
    scale[i] = it->second;
  }
  std::vector<SpotReading> readings;
  for (const TextSpot* s : spots) {
    for (int c : s->colours) {
      SpotReading r;
      r.spot = s;
      r.colour = c;
      double worst = 1e9;
      Rgb text = ScreenColour(c);
      for (const Box& b : boxesOf(*s)) {
        std::pair<int, int> skip = skippedColumns(*s, b);
        for (int y = b.y0; y < b.y1; ++y)
          for (int x = b.x0; x < b.x1; ++x) {
            if (x >= skip.first && x < skip.second) continue;
            std::size_t i = static_cast<std::size_t>(y) * shown.width + x;
            const std::uint8_t* p = &shown.rgba[i * 4];
            double contrast = Contrast(C(p[0], p[1], p[2]), text);
            double needed = s->yields ? NeededContrast(s->size) : NeededContrast(s->size) * scale[i];
            if (contrast / needed < worst) {
              worst = contrast / needed;
              r.contrast = contrast;
              r.needed = needed;
              r.x = x + s->pictureX;
              r.y = y + s->pictureY;
            }
          }
      }
      if (worst < 1e9) readings.push_back(r);
    }
  }
  return readings;
}

const std::vector<TextSpot>& TextSpots() {
  static const std::vector<TextSpot> spots = Build();
  return spots;
}

}  // namespace content::art
