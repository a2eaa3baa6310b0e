// Text drawing speed: typical game lines in the game's five fonts, glyphs already cached.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit.h"

namespace {

// 100 lines as the screens draw them: mixed full-width and half-width, about 20 characters.
std::vector<std::string> GameLines() {
  const char* names[] = {"山田太郎", "ｲﾁﾛｰ", "もちまる", "佐藤", "鈴木一朗", "ﾍﾞｰｽﾗﾝﾆﾝｸﾞ", "高橋", "田中翔太", "ＡＢＣ", "渡辺"};
  std::vector<std::string> lines;
  char buf[128];
  for (int i = 0; i < 10; ++i) {
    const char* n = names[i];
    std::snprintf(buf, sizeof(buf), "%d番　　　　 %s", i + 1, n);
    lines.push_back(buf);
    std::snprintf(buf, sizeof(buf), "現打者　　 %6s %6d %6d", n, 100 + i * 37, 250 - i * 11);
    lines.push_back(buf);
    std::snprintf(buf, sizeof(buf), "%d年%d月%d日　所持金 %d万円", 2024 + i, 4 + i % 6, 1 + i * 3, 1200 * i + 350);
    lines.push_back(buf);
    std::snprintf(buf, sizeof(buf), "年俸 %d万円　%d年目 %s", 800 + i * 120, i + 1, n);
    lines.push_back(buf);
    std::snprintf(buf, sizeof(buf), "打率 %.3f 本塁打 %d 打点 %d", 0.251 + i * 0.011, i * 3, i * 9 + 4);
    lines.push_back(buf);
    std::snprintf(buf, sizeof(buf), "【%s】→ 投手交代！★", n);
    lines.push_back(buf);
    std::snprintf(buf, sizeof(buf), "%d回表 %d 点　ﾍﾞｰｽﾗﾝﾆﾝｸﾞ×%d", i + 1, i % 4, i);
    lines.push_back(buf);
    std::snprintf(buf, sizeof(buf), "トレードする選手を選択…%d", i);
    lines.push_back(buf);
    std::snprintf(buf, sizeof(buf), "巧打 %d　パワー %d　走力 %d", 30 + i * 5, 70 - i * 3, 40 + i);
    lines.push_back(buf);
    std::snprintf(buf, sizeof(buf), "防御率 %.2f　%d勝%d敗 ＯＫ？", 2.5 + i * 0.37, i + 3, 9 - i);
    lines.push_back(buf);
  }
  return lines;
}

struct FontArgs {
  const char* face;
  int size, thickness;
};
const FontArgs kFonts[] = {
    {nullptr, 16, kit::kDefaultThickness}, {"HG創英角ﾎﾟｯﾌﾟ体", 30, kit::kDefaultThickness},
    {nullptr, 20, kit::kDefaultThickness}, {nullptr, 12, kit::kDefaultThickness},
    {nullptr, 16, 2},
};

// Draws the 100 lines in each of the fonts, over and over.
void DrawLines(benchmark::State& state, const std::vector<int>& fonts) {
  const std::vector<std::string> lines = GameLines();
  auto drawAll = [&] {
    int i = 0;
    for (int font : fonts) {
      for (const std::string& line : lines) {
        kit::DrawText((i * 37) % 500, (i * 23) % 730, line.c_str(), 0xFFFF00, font);
        ++i;
      }
    }
  };
  drawAll();  // every glyph rendered and cached before timing
  for (auto _ : state) {
    drawAll();
    benchmark::ClobberMemory();
  }
  const double strings = static_cast<double>(fonts.size() * lines.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(strings));
  state.counters["ns_per_string"] =
      benchmark::Counter(strings * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The game's five fonts together.
void BM_Strings(benchmark::State& state) {
  std::vector<int> fonts;
  for (const FontArgs& f : kFonts) fonts.push_back(kit::MakeFont(f.face, f.size, f.thickness));
  DrawLines(state, fonts);
}
BENCHMARK(BM_Strings)->Unit(benchmark::kMicrosecond);

// One font at a time (0 default 16, 1 pop 30, 2 default 20, 3 default 12, 4 default 16 thick).
void BM_StringsInFont(benchmark::State& state) {
  const FontArgs& f = kFonts[state.range(0)];
  DrawLines(state, {kit::MakeFont(f.face, f.size, f.thickness)});
}
BENCHMARK(BM_StringsInFont)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
