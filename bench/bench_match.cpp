// The match engine's speed with pacing off: single games, a game's set-up and a whole season of
// the shipped first squad against めかぶズ.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_shipped.h"
#include "match/match.h"

namespace {

// The shipped team files, loaded once through the kit over the generated data.
GameState& Shipped() {
  static std::unique_ptr<GameState> game = StartOnShippedData("bench_match");
  return *game;
}

void BM_SkippedGame(benchmark::State& state) {
  GameState& g = Shipped();
  auto m = std::make_unique<MatchState>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlaySkippedMatch(g, *m, Pacing::kNone));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SkippedGame);

// A game's set-up alone: the working rosters copied, the box score cleared.
void BM_StartMatch(benchmark::State& state) {
  GameState& g = Shipped();
  auto m = std::make_unique<MatchState>();
  for (auto _ : state) {
    StartMatch(g, *m);
    benchmark::DoNotOptimize(m->score.runs[0]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StartMatch);

// Every first-squad game of a season: 72 game days, results and season statistics stored.
void BM_Season(benchmark::State& state) {
  GameState& g = Shipped();
  for (auto _ : state) {
    for (StatsRecord& s : g.seasonStats) s = StatsRecord{};
    int wins = 0;
    for (int day = 0; day < 72; ++day) {
      SimulateMatchUnpaced(g);
      wins += g.ourRuns > g.oppRuns;
    }
    benchmark::DoNotOptimize(wins);
  }
  state.SetItemsProcessed(state.iterations() * 72);
}
BENCHMARK(BM_Season)->Unit(benchmark::kMillisecond);

}  // namespace
