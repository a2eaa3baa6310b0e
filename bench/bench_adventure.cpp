// Costs of the adventure's maps: a whole adventure frame (the map around the hero and its
// people) and a map change (the sheet from the cache, both grids read and edited).
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/detail/pictures.h"

namespace {

// Sheets that cannot be decoded are replaced by pictures of the same kind, so the figures
// always measure the same drawing: opaque tiles, and 32 x 32 people keyed round their figure.
void EnsureTiles(GameState& gs) {
  if (gs.tileHandles[0] > 0) return;
  for (int t = 0; t < kTileCount; ++t) {
    std::vector<std::uint16_t> px(kTileSize * kTileSize, static_cast<std::uint16_t>(0x2104 + t * 37));
    gs.tileHandles[t] = kit::detail::PictureFromPixels(kTileSize, kTileSize, px.data());
  }
}

void LoadPeople(GameState& gs) {
  for (int actor : {0, 1, 4, 5, 7}) {
    int count = 0;
    int* frames = const_cast<int*>(WalkFrames(gs, actor, &count));
    std::string path = "./material/ad/キャラ/$Actor" + std::to_string(actor) + ".png";
    if (kit::LoadTiles(path.c_str(), count, 3, count / 3, 32, 32, frames) == 0) continue;
    std::vector<std::uint16_t> px(32 * 32, 0);
    for (int y = 2; y < 32; ++y) {
      for (int x = 2; x < 20; ++x) px[y * 32 + x] = static_cast<std::uint16_t>(0x8410 + actor * 97 + x);
    }
    for (int f = 0; f < count; ++f) frames[f] = kit::detail::PictureFromPixels(32, 32, px.data());
  }
}

struct World {
  std::unique_ptr<GameState> gs;
  World() {
    kit::headless::InstallHeadless();
    std::string save = std::string(HAKKYU_BUILD_DIR) + "/bench-save";
    ::mkdir(save.c_str(), 0755);
    kit::SetStoreRoots(HAKKYU_DATA_DIR, save);
    kit::Start();
    gs = std::make_unique<GameState>();
    for (std::int32_t& f : gs->storyFlags) f = 0;
    gs->stepCount = 0;
    gs->facing = kFacingUp;
    LoadPeople(*gs);
  }
};

World& TheWorld() {
  static World world;
  return world;
}

// The second town with the hero in its middle: a full screen of tiles, the shop keeper, the
// thugs and the young woman, the hero in the middle of a step.
void BM_AdventureFrame(benchmark::State& state) {
  GameState& gs = *TheWorld().gs;
  gs.currentMap = 5;
  gs.heroX = 20;
  gs.heroY = 18;
  if (!LoadMap(gs)) state.SkipWithError("the shipped map 5 cannot be loaded");
  EnsureTiles(gs);
  PlaceMapNpcs(gs);
  gs.stepCount = 2;
  for (auto _ : state) {
    kit::ClearScreen();
    DrawAdventureMap(gs, 0, -8);
    benchmark::DoNotOptimize(kit::Canvas()[368 * kit::kScreenWidth + 500]);
  }
}
BENCHMARK(BM_AdventureFrame)->Unit(benchmark::kMicrosecond);

// A warp between the two towns: the sheets are cut once and cached, the grids read each time.
void BM_MapChange(benchmark::State& state) {
  GameState& gs = *TheWorld().gs;
  for (int map : {1, 5}) {
    gs.currentMap = map;
    LoadMap(gs);  // first loads cut the sheets
  }
  int map = 1;
  for (auto _ : state) {
    gs.currentMap = map;
    bool ok = LoadMap(gs);
    benchmark::DoNotOptimize(ok);
    map = map == 1 ? 5 : 1;
  }
}
BENCHMARK(BM_MapChange)->Unit(benchmark::kMicrosecond);

}  // namespace
