// The quick result: strength sums, the bands of the difference, duplicate draws, empty squads,
// and the shipped squads' balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "match/match.h"
#include "match/match_fixture.h"
#include "match/roster_loader.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using match_test::Draws;
using match_test::DrawsTaken;
using match_test::SeedWhere;
using D = std::vector<int>;

// Each ability is a distinct power of two, so a wrong sum shows which ability was dropped or
// counted wrongly.
TEST(QuickResult, StrengthSumsThirteenAbilities) {
  PlayerRecord p{};
  p.contactRight = 1;
  p.contactLeft = 2;
  p.power = 4;
  p.wrist = 8;
  p.speed = 16;
  p.battingEye = 32;
  p.catching = 64;
  p.armStrength = 128;
  p.velocity = 256;  // counted three times
  p.pitchPower = 1024;
  p.control = 2048;
  p.stamina = 4096;
  p.mental = 8192;
  // None of these counts.
  p.baseRunning = p.stealing = p.throwingSpeed = p.throwingAccuracy = p.firstStep = 77777;
  p.catcherLead = p.sharpness = p.quickDelivery = 77777;
  p.pitchLevel[0] = 77777;
  EXPECT_EQ(QuickStrength(p), 1 + 2 + 4 + 8 + 16 + 32 + 64 + 128 + 3 * 256 + 1024 + 2048 + 4096 + 8192);
}

TEST(QuickResult, TheDifferenceGivesTheRuns) {
  struct Case {
    int d;
    int margin;   // ours - theirs, or 99 for the 33 - 4 rows
  };
  // Differences from -19 to 20 tie. Each further 20 moves the margin by one, so 41 gives 2 and -40
  // gives -2. Beyond 220 or below -219, the fixed 33 - 4 applies.
  const Case cases[] = {{0, 0},    {20, 0},    {-19, 0},    {21, 1},    {40, 1},     {41, 2},   {220, 10},
                        {221, 99}, {-20, -1},  {-39, -1},   {-40, -2},  {-219, -10}, {-220, 99}, {5000, 99},
                        {-5000, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    // The draw is replayed from seed 5 without touching the live generator. The reseed just below
    // makes it the draw that QuickScoreForDifference takes.
    const int r = Draws(5, 1)[0] % 10;
    kit::SeedRand(5);
    QuickScore s = QuickScoreForDifference(c.d);
    if (c.margin == 99) {
      // Beyond the bands the player's squad wins 33 - 4, whichever side is stronger.
      EXPECT_EQ(s.ours, 33);
      EXPECT_EQ(s.theirs, 4);
      // A score outside the bands takes no draw.
      EXPECT_EQ(DrawsTaken(5), 0);
      continue;
    }
    EXPECT_EQ(DrawsTaken(5), 1);
    EXPECT_EQ(s.ours - s.theirs, c.margin);
    if (c.margin == 0) {
      // A tie gives both sides r + 1, so neither scores 0.
      EXPECT_EQ(s.ours, r + 1);
    } else if (c.margin > 0) {
      // The loser's runs are the draw, and the winner gets the margin on top.
      EXPECT_EQ(s.theirs, r);
    } else {
      EXPECT_EQ(s.ours, r);
    }
  }
}

// A first squad whose players' strengths are 30, 60 and 120 against a blank CPU squad: the
// margin names the sum, so the test sees which players counted.
std::unique_ptr<GameState> SmallSquads() {
  auto g = std::make_unique<GameState>();
  const int strength[3] = {30, 60, 120};
  // Only contactRight is set, and it counts once, so each player's strength equals the value
  // written.
  for (int k = 0; k < 3; ++k) g->firstSquad[k].contactRight = static_cast<std::uint32_t>(strength[k]);
  g->firstSquadCount = 3;
  // The CPU squad is a full roster of blank players, all of strength 0, so the margin is our drawn
  // sum alone.
  g->cpuFirstSquadCount = kCpuRosterSize;
  return g;
}

TEST(QuickResult, ASlotDrawnTwiceCountsOnce) {
  struct Case {
    int me[3];
    int margin;  // of the sum of the distinct players drawn
  };
  // 60 + 120 = 180 (band 8, not 240 and 33 - 4); 120 alone (band 5); all three, 210 (band 10).
  for (Case c : {Case{{1, 1, 2}, 8}, Case{{2, 2, 2}, 5}, Case{{0, 1, 2}, 10}}) {
    auto g = SmallSquads();
    // Seven draws are replayed. Draws 0, 2 and 4 pick our slots modulo 3, the odd draws pick
    // theirs, and draw 6 gives their runs.
    const std::uint32_t seed = SeedWhere(7, [&](const D& d) {
      return d[0] % 3 == c.me[0] && d[2] % 3 == c.me[1] && d[4] % 3 == c.me[2];  // me and you alternate
    });
    kit::SeedRand(seed);
    QuickScore s = QuickResult(*g, kFirstSquad);
    EXPECT_EQ(s.ours - s.theirs, c.margin);
    // Their runs come from the seventh draw modulo 10.
    EXPECT_EQ(s.theirs, Draws(seed, 7)[6] % 10);
    EXPECT_EQ(g->ourRuns, s.ours);
    EXPECT_EQ(g->oppRuns, s.theirs);
  }
}

TEST(QuickResult, TheTwoHundredTwentyRuleCutsBothWays) {
  for (bool weWeaker : {true, false}) {
    auto g = std::make_unique<GameState>();
    // Mental counts once per player, so every slot differs by 1000 and any draw is far beyond 220
    // in either direction.
    g->secondSquadCount = 12;
    for (int k = 0; k < 12; ++k) g->secondSquad[k].mental = weWeaker ? 0 : 1000;
    for (int k = 0; k < kCpuRosterSize; ++k) g->cpuSecondSquad[k].mental = weWeaker ? 1000 : 0;
    kit::SeedRand(8);
    QuickScore s = QuickResult(*g, kSecondSquad);
    EXPECT_EQ(s.ours, 33);
    EXPECT_EQ(s.theirs, 4);
    EXPECT_EQ(g->secondOurRuns, 33);
    EXPECT_EQ(g->secondOppRuns, 4);
    // Both sides draw three slots each. The run draw is skipped once the difference leaves the
    // bands.
    EXPECT_EQ(DrawsTaken(8), 6);
  }
}

TEST(QuickResult, EachInstanceWritesItsOwnFieldsAndAnEmptySquadDrawsNothing) {
  for (SquadCode squad : {kFirstSquad, kSecondSquad, kThirdSquad}) {
    auto g = std::make_unique<GameState>();
    // The 55 marks any field that QuickResult leaves untouched.
    g->ourRuns = g->oppRuns = g->secondOurRuns = g->secondOppRuns = g->thirdOurRuns = g->thirdOppRuns = 55;
    kit::SeedRand(2);
    QuickScore s = QuickResult(*g, squad);  // every squad count is 0
    EXPECT_EQ(s.ours, 0);
    EXPECT_EQ(s.theirs, 0);
    EXPECT_EQ(DrawsTaken(2), 0);
    const std::int32_t* fields[3][2] = {
        {&g->ourRuns, &g->oppRuns}, {&g->secondOurRuns, &g->secondOppRuns}, {&g->thirdOurRuns, &g->thirdOppRuns}};
    for (int i = 0; i < 3; ++i) {
      // Taking squad - 1 as the index relies on the three squad codes being 1, 2 and 3.
      const int want = i == squad - 1 ? 0 : 55;
      EXPECT_EQ(*fields[i][0], want);
      EXPECT_EQ(*fields[i][1], want);
    }
  }
}

TEST(QuickResult, TheShippedSquadsAreEvenlyMatched) {
  testing_support::TempDir save;
  testing_support::HeadlessKit kit(testing_support::ShippedData(), save.Path());
  std::unique_ptr<GameState> g = match_test::LoadShippedGame();
  ASSERT_NE(g, nullptr);
  struct Pair {
    SquadCode squad;
    const PlayerRecord* ours;
    int count;
    const PlayerRecord* theirs;
    const char* name;
  };
  const Pair pairs[] = {{kFirstSquad, g->firstSquad, g->firstSquadCount, g->cpuFirstSquad, "first  vs mekabuzu"},
                        {kSecondSquad, g->secondSquad, g->secondSquadCount, g->cpuSecondSquad, "second vs budouzu"},
                        {kThirdSquad, g->thirdSquad, g->thirdSquadCount, g->cpuThirdSquad, "third  vs iwashizu"}};
  std::printf("Quick results of the shipped squads (20,000 draws each):\n");
  std::printf("  pair                 strengths        33-4    win    loss   tie\n");
  for (const Pair& p : pairs) {
    // The bounds start at plus and minus 2^30, so the first strength seen replaces both.
    int lo = 1 << 30, hi = -(1 << 30);
    for (int k = 0; k < p.count; ++k) {
      lo = std::min(lo, QuickStrength(p.ours[k]));
      hi = std::max(hi, QuickStrength(p.ours[k]));
    }
    for (int k = 0; k < kCpuRosterSize; ++k) {
      lo = std::min(lo, QuickStrength(p.theirs[k]));
      hi = std::max(hi, QuickStrength(p.theirs[k]));
    }
    // Every player of the pair within 50 of a common target.
    EXPECT_LE(hi - lo, 100) << p.name;
    int blowouts = 0, wins = 0, losses = 0, ties = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
      // Seeds 1 to 20,000 each give one result, so the counts repeat from run to run.
      kit::SeedRand(static_cast<std::uint32_t>(i + 1));
      QuickScore s = QuickResult(*g, p.squad);
      if (s.ours == 33 && s.theirs == 4) {
        ++blowouts;
      } else if (s.ours > s.theirs) {
        ++wins;
      } else if (s.ours < s.theirs) {
        ++losses;
      } else {
        ++ties;
      }
    }
    std::printf("  %s   %d..%d   %5.1f%% %5.1f%% %5.1f%% %5.1f%%\n", p.name, lo, hi, 100.0 * blowouts / n,
                100.0 * wins / n, 100.0 * losses / n, 100.0 * ties / n);
    // Wins and losses must each be at least 3,000 of the 20,000, and ties at most 7,000.
    EXPECT_GE(wins, n * 15 / 100) << p.name;
    EXPECT_GE(losses, n * 15 / 100) << p.name;
    EXPECT_LE(ties, n * 35 / 100) << p.name;
  }
}

}  // namespace
