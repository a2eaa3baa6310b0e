// Frame costs of the neutral kit: a full map frame and a full-screen picture.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/detail/pictures.h"

namespace {

// Pictures for both benchmarks, built once: 480 tiles of 16 x 16, four 32 x 32 sprites, one
// full-screen picture and a font.
struct Scene {
  std::vector<int> tiles;
  std::vector<int> sprites;
  int font = -1;
  int back = -1;
  // The headless backend is installed before kit::Start, and every picture below is made only
  // after the kit has started.
  Scene() {
    kit::headless::InstallHeadless();
    kit::Start();
    // 480 tiles: most fully opaque, every fifth with a keyed hole, like a real sheet.
    for (int t = 0; t < 480; ++t) {
      std::vector<std::uint16_t> px(256);
      for (int i = 0; i < 256; ++i) px[i] = static_cast<std::uint16_t>(0x2000 + t * 37 + i);
      if (t % 5 == 0) {
        for (int i = 0; i < 256; i += 3) px[i] = 0;
      }
      tiles.push_back(kit::detail::PictureFromPixels(16, 16, px.data()));
    }
    for (int s = 0; s < 4; ++s) {
      // Pixels left at 0 frame the figure: columns 2 to 19 of rows 4 to 31 are filled, and the
      // rest of the 32 x 32 stays 0.
      std::vector<std::uint16_t> px(32 * 32, 0);
      for (int y = 4; y < 32; ++y) {
        for (int x = 2; x < 20; ++x) px[y * 32 + x] = static_cast<std::uint16_t>(0x8410 + s * 999 + x);
      }
      sprites.push_back(kit::detail::PictureFromPixels(32, 32, px.data()));
    }
    std::vector<std::uint16_t> full(1024 * 768);
    for (int i = 0; i < 1024 * 768; ++i) full[i] = static_cast<std::uint16_t>(i * 2654435761u >> 16);
    back = kit::detail::PictureFromPixels(1024, 768, full.data());
    font = kit::MakeFont(nullptr, 16, kit::kDefaultThickness);
  }
};

// A function-local static: whichever benchmark runs first pays for building the scene, and both
// benchmarks then share it.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_MapFrame(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    kit::ClearScreen();
    // 49 rows by 65 columns, starting one tile above and left of the 4-pixel origin, so the first
    // row and column lie at -12.
    for (int i = -1; i < 48; ++i) {
      for (int j = -1; j < 64; ++j) {
        // The index never goes negative: at i = -1, j = -1 it is -64 - 1 + 65 = 0, and it then
        // climbs through the 480 tiles and wraps.
        kit::DrawPicture(4 + 16 * j, 4 + 16 * i, s.tiles[(i * 64 + j + 65) % 480], true);
      }
    }
    for (int k = 0; k < 4; ++k) kit::DrawPicture(300 + 60 * k, 300, s.sprites[k], true);
    for (int k = 0; k < 30; ++k) kit::DrawText(10, 10 + 20 * k, "ヒイラギ 真子「ようこそ！」", 0xFFFF, s.font);
    benchmark::DoNotOptimize(kit::Canvas()[5000]);
  }
}
BENCHMARK(BM_MapFrame);

void BM_FullScreenPicture(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    kit::DrawPicture(0, 0, s.back, false);
    benchmark::DoNotOptimize(kit::Canvas()[5000]);
  }
}
BENCHMARK(BM_FullScreenPicture);

}  // namespace
