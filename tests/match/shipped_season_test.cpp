// The shipped rosters played with the skipped form: a season's numbers must look like baseball,
// and stronger opponent files must win more.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "match/match.h"
#include "match/roster_loader.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

// Kept as doubles so per-game rates and the batting average divide without integer truncation.
struct SideTotals {
  double atBats = 0, hits = 0, runs = 0, homeRuns = 0, walks = 0, strikeouts = 0, doubles = 0, triples = 0;
  double steals = 0, errors = 0, pitches = 0;
};

// side[0] is the hero and side[1] the opponent, matching the order of the box score's runs.
struct Totals {
  int games = 0, wins = 0, losses = 0, ties = 0;
  SideTotals side[2];
};

// Plays n seeded games and adds up both sides' lines.
Totals Play(GameState& g, int n, std::uint32_t seed) {
  // One MatchState is reused across games; each game is seeded with seed + i, so game i is
  // reproducible on its own.
  Totals t;
  MatchState m;
  for (int i = 0; i < n; ++i) {
    kit::SeedRand(seed + static_cast<std::uint32_t>(i));
    EXPECT_EQ(PlaySkippedMatch(g, m, Pacing::kNone), MatchEnd::kFinished);
    const BoxScore& s = m.score;
    ++t.games;
    // Wins and losses are counted from the hero's side, runs[0], and equal runs count as a tie.
    if (s.runs[0] > s.runs[1]) ++t.wins;
    if (s.runs[0] < s.runs[1]) ++t.losses;
    if (s.runs[0] == s.runs[1]) ++t.ties;
    for (int side = 0; side < 2; ++side) {
      SideTotals& st = t.side[side];
      st.runs += s.runs[side];
      for (int k = 0; k < kBattingSlots; ++k) {
        st.atBats += s.atBats[side][k];
        st.hits += s.hits[side][k];
        st.homeRuns += s.homeRuns[side][k];
        st.walks += s.walks[side][k];
        st.strikeouts += s.strikeouts[side][k];
        st.steals += s.stolenBases[side][k];
        for (int c = 0; c < kPaColumns; ++c) {
          int code = s.paResult[side][k][c];
          if (code >= kSingleLeft && code <= kHomeRunRight) {
            // Result codes from kSingleLeft to kHomeRunRight come in groups of four. The remainder
            // picks the kind: 1 counts as a double and 2 as a triple. For example, kSingleLeft + 5
            // gives 5 % 4 = 1, a double.
            int kind = (code - kSingleLeft) % 4;
            st.doubles += kind == 1;
            st.triples += kind == 2;
          }
          // Every code at or above kErrorFirst counts as one error for the batting side.
          st.errors += code >= kErrorFirst;
        }
      }
      // Pitches faced by this side are those thrown by the other side's pitchers, hence index 1 −
      // side.
      for (int p = 0; p < kPitcherEntries; ++p) st.pitches += s.pitches[1 - side][p];
    }
  }
  return t;
}

void PrintSide(const char* name, const SideTotals& s, int games) {
  std::printf("  %-10s AVG %.3f  R %.2f  H %.2f  2B %.2f  3B %.2f  HR %.2f  BB %.2f  SO %.2f  SB %.2f  E %.2f  P %.0f\n",
              name, s.hits / s.atBats, s.runs / games, s.hits / games, s.doubles / games, s.triples / games,
              s.homeRuns / games, s.walks / games, s.strikeouts / games, s.steals / games, s.errors / games,
              s.pitches / games);
}

class ShippedSeason : public ::testing::Test {
 protected:
  void SetUp() override {
    kit_ = std::make_unique<testing_support::HeadlessKit>(testing_support::ShippedData(), save_.Path());
    game_ = match_test::LoadShippedGame();
    ASSERT_NE(game_, nullptr) << "the shipped team files do not load";
  }
  testing_support::TempDir save_;
  std::unique_ptr<testing_support::HeadlessKit> kit_;
  std::unique_ptr<GameState> game_;
};

// Runs 2000 games on seeds 1000..2999. Both sides must land in the same bands for average, runs,
// home runs, walks and strikeouts, with at most 2000 × 15 / 100 = 300 ties.
TEST_F(ShippedSeason, FirstSquadAgainstMekabuzuLooksLikeBaseball) {
  const int games = 2000;
  Totals t = Play(*game_, games, 1000);
  std::printf("2,000 skipped games, first squad against mekabuzu (per team and game):\n");
  PrintSide("hero", t.side[0], games);
  PrintSide("mekabuzu", t.side[1], games);
  std::printf("  wins %.1f%%  losses %.1f%%  ties %.1f%%\n", 100.0 * t.wins / games, 100.0 * t.losses / games,
              100.0 * t.ties / games);
  for (const SideTotals& s : t.side) {
    EXPECT_GE(s.hits / s.atBats, 0.240);
    EXPECT_LE(s.hits / s.atBats, 0.300);
    EXPECT_GE(s.runs / games, 3.0);
    EXPECT_LE(s.runs / games, 5.5);
    EXPECT_GE(s.homeRuns / games, 0.5);
    EXPECT_LE(s.homeRuns / games, 1.6);
    EXPECT_GE(s.walks / games, 2.0);
    EXPECT_LE(s.walks / games, 4.0);
    EXPECT_GE(s.strikeouts / games, 5.0);
    EXPECT_LE(s.strikeouts / games, 9.0);
  }
  EXPECT_LE(t.ties, games * 15 / 100);
}

// Plays 1000 games against each file and sums the results by tier; tiers with two files, such as
// −2 from indices 2 and 3, get 2000 games. Seeds start at 50000 + 1000 × index, so no two files
// share a seed.
TEST_F(ShippedSeason, StrongerOpponentFilesWinMore) {
  // Tier of each opponent file (index 0 is めかぶズ).
  const int tiers[18] = {0, 1, -2, -2, -1, -1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
  std::map<int, Totals> byTier;
  const int games = 1000;
  for (int index = 0; index < 18; ++index) {
    // LoadOpponent replaces cpuFirstSquad, so each file's games use only that file's team.
    ASSERT_TRUE(match_test::LoadOpponent(*game_, index)) << index;
    Totals t = Play(*game_, games, 50000 + 1000 * static_cast<std::uint32_t>(index));
    Totals& sum = byTier[tiers[index]];
    sum.games += t.games;
    sum.wins += t.wins;
    sum.losses += t.losses;
    sum.ties += t.ties;
    for (int side = 0; side < 2; ++side) {
      sum.side[side].runs += t.side[side].runs;
      sum.side[side].hits += t.side[side].hits;
      sum.side[side].atBats += t.side[side].atBats;
    }
  }
  std::printf("The first squad against the opponent files, by tier (%d games a file):\n", games);
  std::printf("  tier   win    loss   tie    runs for-against  AVG for-against\n");
  // The map walks tiers in ascending order, from −2 to 6. Starting above any possible rate lets
  // the lowest tier pass, and each later tier must win strictly less often than the one before.
  double previous = 2.0;
  for (const auto& [tier, t] : byTier) {
    double win = static_cast<double>(t.wins) / t.games;
    std::printf("  %+d   %5.1f%% %5.1f%% %5.1f%%   %.2f - %.2f     %.3f - %.3f\n", tier, 100.0 * win,
                100.0 * t.losses / t.games, 100.0 * t.ties / t.games, t.side[0].runs / t.games,
                t.side[1].runs / t.games, t.side[0].hits / t.side[0].atBats, t.side[1].hits / t.side[1].atBats);
    EXPECT_LT(win, previous) << "tier " << tier;
    previous = win;
  }
}

}  // namespace
