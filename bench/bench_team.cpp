// The pennant race's speed on the shipped team: one game day and a whole season through the day
// advance (skip mode, unpaced), the heaviest frames of the watched match and its result, and the
// frames of the second squad's screen and of the line-up editor with the special players.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <memory>

#include "bench_shipped.h"
#include "match/screens.h"
#include "shell/shell.h"
#include "team/team.h"

namespace {

// The shipped team files and the global assets, loaded once through the kit over the data.
GameState& Shipped() {
  static std::unique_ptr<GameState> game = [] {
    // The pointer rests over the drill menu's third row, for the frames that read it.
    kit::headless::Script pointer;
    pointer.Move(0, 340, 105);
    std::unique_ptr<GameState> g = StartOnShippedData("bench_team", pointer);
    if (LoadGlobalAssets() != 0) {
      std::fprintf(stderr, "bench_team: the global pictures do not load from %s\n", HAKKYU_DATA_DIR);
      std::exit(1);
    }
    return g;
  }();
  return *game;
}

// The day before a game day: the advance plays all three squads, with practice and growth.
void BM_DayAdvance(benchmark::State& state) {
  GameState& g = Shipped();
  g.matchMode = kMatchSkip;
  for (auto _ : state) {
    g.month = 3;
    g.day = 31;
    AdvanceOneDay(g, Pacing::kNone);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DayAdvance)->Unit(benchmark::kMillisecond);

// 3/31 to 10/1: 184 day advances, 72 of them game days.
void BM_PennantSeason(benchmark::State& state) {
  GameState& g = Shipped();
  g.matchMode = kMatchSkip;
  for (auto _ : state) {
    g.month = 3;
    g.day = 31;
    while (!(g.month == 10 && g.day == 1)) AdvanceOneDay(g, Pacing::kNone);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PennantSeason)->Unit(benchmark::kMillisecond);

// A wait for the pitch with the bases loaded: the field, the runners, the count and the batter.
void BM_WatchedFrame(benchmark::State& state) {
  GameState& g = Shipped();
  auto m = std::make_unique<MatchState>();
  StartMatch(g, *m);
  m->dB[0] = m->dB[1] = m->dB[2] = 1;
  m->dBr[0] = 3, m->dBr[1] = 4, m->dBr[2] = 5;
  m->strikeCount = 2, m->ballCount = 3, m->outCount = 2;
  for (auto _ : state) {
    kit::ClearScreen();
    DrawWatchedScene(g, *m);
    benchmark::DoNotOptimize(kit::Canvas()[0]);
  }
}
BENCHMARK(BM_WatchedFrame)->Unit(benchmark::kMillisecond);

// The result screen after a whole game: 0 the main page, 1 a detail page (the heavier).
void BM_ResultPage(benchmark::State& state) {
  GameState& g = Shipped();
  auto m = std::make_unique<MatchState>();
  kit::SeedRand(12);
  PlaySkippedMatch(g, *m, Pacing::kNone);
  for (auto _ : state) {
    kit::ClearScreen();
    if (state.range(0) == 0) {
      DrawResultPage(m->score);
    } else {
      DrawDetailPage(g, m->score, 0);
    }
    benchmark::DoNotOptimize(kit::Canvas()[0]);
  }
}
BENCHMARK(BM_ResultPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The second squad's screen with forty players listed, one selected and the drill menu open
// under the pointer: the list, the panel, the strip and the menu.
void BM_SquadScreenFrame(benchmark::State& state) {
  GameState& g = Shipped();
  kit::PumpMessages();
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
BENCHMARK(BM_SquadScreenFrame)->Unit(benchmark::kMillisecond);

// The line-up editor with two special players, one of them in the line-up and his regular in
// the off list, and a bench player's choice pending.
void BM_LineupEditorFrame(benchmark::State& state) {
  GameState& g = Shipped();
  kit::PumpMessages();
  for (int m = 0; m < 2; ++m) {
    g.firstSquad[28 + m] = g.secondSquad[m];
    g.firstSquad[28 + m].practice = kSpecialMark;
  }
  g.specialCount = 2;
  LineupEditor e;
  e.withSpecials = true;
  LineupClick(g, e, LineupTargetKind::kPlayer, 28);
  LineupClick(g, e, LineupTargetKind::kPlayer, 4);
  LineupClick(g, e, LineupTargetKind::kPlayer, 12);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LineupEditorFrame(g, e));
    benchmark::DoNotOptimize(kit::Canvas()[500 * kit::kScreenWidth + 600]);
  }
}
BENCHMARK(BM_LineupEditorFrame)->Unit(benchmark::kMillisecond);

}  // namespace
