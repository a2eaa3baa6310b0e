// Costs of the adventure: the drawing of a map frame (the map around the hero and its people), a
// map change (the sheet from the cache, both grids read and edited), one whole frame of the loop,
// a warp, and the resident memory across a thousand warps.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_backend.h"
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

// The hero's walk during the loop's frames: one tile right, one tile left, over and over, with
// the pointer resting on the side menu's "ステータス" (drawn and hovered, never clicked).
kit::headless::Script Pacing() {
  kit::headless::Script script;
  script.Move(0, 950, 250);
  for (int f = 0; f < 200000; f += 8) {
    script.Hold(f, kit::key::kRight, 4);
    script.Hold(f + 4, kit::key::kLeft, 4);
  }
  return script;
}

// The headless backend, or with HAKKYU_BENCH_SDL set the SDL window and mixer (run under
// scripts/with-xvfb; no input then, so the hero of the loop's frames stands still).
struct World {
  std::unique_ptr<GameState> gs;
  World() {
    if (std::getenv("HAKKYU_BENCH_SDL") != nullptr) {
      kit::InstallBackend(kit::MakeSdlBackend());
    } else {
      kit::headless::InstallHeadless(Pacing())->SetFrameLimit(1 << 30);
    }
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

// One whole frame of the adventure loop in the second town with its people: keys, the step, the
// warp tests, the events, the map, the side menu and the show, the hero walking to and fro.
void BM_AdventureLoopFrame(benchmark::State& state) {
  GameState& gs = *TheWorld().gs;
  // Entered once: the runs that follow go on walking in step with the keys.
  static AdventureFrame frame;
  static const bool entered = [&] {
    gs.currentMap = 5;
    gs.startX = 32;
    gs.startY = 28;
    gs.startFacing = kFacingRight;
    const bool ok = StartAdventure(gs);
    EnsureTiles(gs);
    LoadPeople(gs);
    return ok;
  }();
  if (!entered) state.SkipWithError("the adventure cannot start on the shipped data");
  for (auto _ : state) {
    if (RunAdventureFrame(gs, frame) != AdventureStep::kGoOn) state.SkipWithError("the loop ended");
  }
  if (gs.currentMap != 5 || gs.heroY != 28 || gs.heroX < 32 || gs.heroX > 33) state.SkipWithError("the hero left his way");
}
BENCHMARK(BM_AdventureLoopFrame)->Unit(benchmark::kMicrosecond);

// Puts the hero on the bar's door of the second town, or inside the bar on its way out.
void OnTheBarsDoor(GameState& gs) {
  if (gs.currentMap == 5) {
    gs.heroX = 11;
    gs.heroY = 20;
  } else {
    gs.heroX = 28;
    gs.heroY = 43;
  }
}

// A warp between the second town and the bar: the door's sound, the landing, the people of the
// new map placed and its map loaded.
void BM_Warp(benchmark::State& state) {
  GameState& gs = *TheWorld().gs;
  gs.currentMap = 5;
  for (auto _ : state) {
    OnTheBarsDoor(gs);
    if (!ApplyWarps(gs)) state.SkipWithError("a map of the warp cannot be loaded");
  }
  benchmark::DoNotOptimize(gs.npcOffsetX[11]);
}
BENCHMARK(BM_Warp)->Unit(benchmark::kMicrosecond);

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A thousand warps in and out of the laboratory (with its music changes), each followed by the
// four frames of a step as in play: the resident size before them and after them.
// With HAKKYU_BENCH_SDL this also counts the mixer's decoded music.
void BM_WarpMemory(benchmark::State& state) {
  GameState& gs = *TheWorld().gs;
  gs.currentMap = 1;

  auto show = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      kit::PumpMessages();
      DrawAdventureMap(gs, 0, 0);
      kit::ShowFrame();
    }
  };
  auto warp = [&] {
    if (gs.currentMap == 1) {
      gs.heroX = 55;
      gs.heroY = 13;
    } else {
      gs.heroX = 14;
      gs.heroY = 25;
    }
    gs.isMoving = 0;
    if (!ApplyWarps(gs)) state.SkipWithError("a map of the warp cannot be loaded");
    show(4);
  };
  for (auto _ : state) {
    // Each measure a second after a warp back to the first map, when its music plays (the SDL
    // mixer decodes a piece when it is first played and frees it once nothing plays it): the same
    // map and music at both, so that the growth is what the thousand warps between them left.
    warp();
    warp();
    show(60);
    const long first = ResidentKb();
    for (int i = 0; i < 1000; ++i) warp();
    show(60);
    const long after = ResidentKb();
    state.counters["rss_first_MB"] = static_cast<double>(first) / 1024;
    state.counters["rss_after_MB"] = static_cast<double>(after) / 1024;
    state.counters["growth_MB"] = static_cast<double>(after - first) / 1024;
  }
}
BENCHMARK(BM_WarpMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
