// Costs of the team screens' frames on the shipped team: the second squad's screen with forty
// players and a selection with the drill menu open, and the line-up editor with the special
// players and a pending choice.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "team/team.h"

namespace {

struct Team {
  std::unique_ptr<GameState> g;
  bool ready = false;
  explicit Team(int x, int y) {
    kit::headless::Script script;
    script.Move(0, x, y);
    kit::headless::InstallHeadless(script);
    const std::string save = std::string(HAKKYU_BUILD_DIR) + "/bench-save";
    ::mkdir(save.c_str(), 0755);
    kit::SetStoreRoots(HAKKYU_DATA_DIR, save);
    kit::Start();
    kit::PumpMessages();  // the pointer where the figure wants it
    if (LoadGlobalAssets() != 0) return;
    g = std::make_unique<GameState>();
    ready = LoadSaveTexts(*g);
  }
  ~Team() { kit::Shutdown(); }
};

void BM_SquadScreenFrame(benchmark::State& state) {
  Team team(340, 105);  // over the drill menu's third row
  if (!team.ready) {
    state.SkipWithError("the shipped team cannot be loaded");
    return;
  }
  GameState& g = *team.g;
  for (int i = g.secondSquadCount; i < 40; ++i) g.secondSquad[i] = g.secondSquad[i % g.secondSquadCount];
  g.secondSquadCount = 40;
  SquadScreen s;
  s.squad = kSecondSquad;
  s.che[5] = 1;
  s.selected = true;
  s.strip.menuOpen = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SquadScreenFrame(g, s));
    benchmark::DoNotOptimize(kit::Canvas()[100 * kit::kScreenWidth + 320]);
  }
}
BENCHMARK(BM_SquadScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_LineupEditorFrame(benchmark::State& state) {
  Team team(600, 70 * 7 + 20);  // over slot 7's player box
  if (!team.ready) {
    state.SkipWithError("the shipped team cannot be loaded");
    return;
  }
  GameState& g = *team.g;
  for (int m = 0; m < 2; ++m) {
    g.firstSquad[28 + m] = g.secondSquad[m];
    g.firstSquad[28 + m].practice = kSpecialMark;
  }
  g.specialCount = 2;
  LineupEditor e;
  e.withSpecials = true;
  LineupClick(g, e, LineupTargetKind::kPlayer, 28);  // the first special player into slot 4
  LineupClick(g, e, LineupTargetKind::kPlayer, 4);
  LineupClick(g, e, LineupTargetKind::kPlayer, 12);  // a bench player chosen, the choice pending
  for (auto _ : state) {
    benchmark::DoNotOptimize(LineupEditorFrame(g, e));
    benchmark::DoNotOptimize(kit::Canvas()[500 * kit::kScreenWidth + 600]);
  }
}
BENCHMARK(BM_LineupEditorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
