// The game's results pinned: thousands of seeded games and quick results on the shipped rosters
// must give, to the bit, the box scores, season statistics and generator state they gave when
// the values below were taken. Any change to the engine that moves a draw or a rule fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "match/match.h"
#include "match/roster_loader.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

// FNV-1a over the values fed to it, each widened to 64 bits (doubles by their bits).
class Hash {
 public:
  void Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      value_ ^= (v >> (8 * i)) & 0xFF;
      value_ *= 0x100000001B3ull;
    }
  }
  void AddDouble(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    Add(bits);
  }
  template <typename T, std::size_t N>
  void AddAll(const T (&values)[N]) {
    for (const T& v : values) AddValue(v);
  }
  std::uint64_t Value() const { return value_; }

 private:
  template <typename T>
  void AddValue(const T& v) {
    if constexpr (std::is_array_v<T>) {
      AddAll(v);
    } else if constexpr (std::is_floating_point_v<T>) {
      AddDouble(v);
    } else {
      Add(static_cast<std::uint64_t>(v));
    }
  }
  std::uint64_t value_ = 0xCBF29CE484222325ull;
};

void AddBoxScore(Hash& h, const BoxScore& s) {
  h.AddAll(s.runs);
  h.AddAll(s.inningRuns);
  h.AddAll(s.paResult);
  h.AddAll(s.paInning);
  h.Add(s.inning);
  h.Add(s.endInning);
  h.Add(s.topHalf);
  h.AddAll(s.atBats);
  h.AddAll(s.hits);
  h.AddAll(s.runsBattedIn);
  h.AddAll(s.strikeouts);
  h.AddAll(s.walks);
  h.AddAll(s.homeRuns);
  h.AddAll(s.pitcherIndex);
  h.AddAll(s.runsAllowed);
  h.AddAll(s.pitches);
  h.AddAll(s.hitsAllowed);
  h.AddAll(s.pitcherStrikeouts);
  h.AddAll(s.walksAllowed);
  h.AddAll(s.stolenBases);
  h.AddAll(s.inningsPitched);
}

// The box score, what the game kept of the match (used pitchers, runs) and the state the match
// ended in.
void AddGame(Hash& h, const GameState& g, const MatchState& m) {
  AddBoxScore(h, m.score);
  h.AddAll(m.turn);
  h.AddAll(m.dB);
  h.AddAll(m.d3A);
  h.AddAll(m.d3B);
  h.AddAll(m.henka);
  h.AddAll(m.benchmuch);
  h.Add(static_cast<std::uint32_t>(m.strikeCount));
  h.Add(static_cast<std::uint32_t>(m.ballCount));
  h.Add(static_cast<std::uint32_t>(m.outCount));
  for (int t = 0; t < kSides; ++t) {
    for (int i = 0; i <= m.score.pitcherIndex[t]; ++i) {
      h.Add(g.usedPitchers[t][i].stamina);
      h.Add(g.usedPitchers[t][i].control);
    }
  }
  for (int k = 0; k < kBattingSlots; ++k) {
    h.Add(m.temporary[k].battingEye);  // lowered by the blow-out rule
    h.Add(m.enemytemp[k].battingEye);
  }
  h.Add(static_cast<std::uint32_t>(g.ourRuns));
  h.Add(static_cast<std::uint32_t>(g.oppRuns));
}

void AddSeason(Hash& h, const GameState& g) {
  for (const StatsRecord& s : g.seasonStats) {
    h.Add(s.atBats);
    h.Add(s.hits);
    h.Add(s.runsBattedIn);
    h.Add(s.doubles);
    h.Add(s.triples);
    h.Add(s.homeRuns);
    h.Add(s.strikeouts);
    h.Add(s.walks);
    h.Add(s.runsAllowed);
    h.Add(s.hitsAllowed);
    h.Add(s.pitcherStrikeouts);
    h.Add(s.walksAllowed);
    h.Add(s.stolenBases);
    h.Add(s.caughtStealing);
    h.AddDouble(s.inningsPitched);
  }
}

void AddReport(Hash& h, const PitchReport& r) {
  for (int v : {r.batterSide, r.batterSlot, r.dx, r.dy, static_cast<int>(r.inZone), static_cast<int>(r.chased),
                static_cast<int>(r.outcome), r.hitKind, r.direction, r.fielder, r.stealResult, r.code, r.runs}) {
    h.Add(static_cast<std::uint32_t>(v));
  }
}

class ResultsPinned : public ::testing::Test {
 protected:
  void SetUp() override {
    kit_ = std::make_unique<testing_support::HeadlessKit>(testing_support::ShippedData(), save_.Path());
    game_ = match_test::LoadShippedGame();
    ASSERT_NE(game_, nullptr) << "the shipped team files do not load";
  }
  // Every 500 games the next opponent file comes in, so weak and strong rosters both play.
  void OpponentFor(int game) {
    if (game % 500 == 0) {
      ASSERT_TRUE(match_test::LoadOpponent(*game_, (game / 500) % 18));
    }
  }
  testing_support::TempDir save_;
  std::unique_ptr<testing_support::HeadlessKit> kit_;
  std::unique_ptr<GameState> game_;
};

TEST_F(ResultsPinned, TenThousandSkippedGames) {
  GameState& g = *game_;
  auto m = std::make_unique<MatchState>();
  Hash games;
  kit::SeedRand(20240331);
  for (int i = 0; i < 10000; ++i) {
    OpponentFor(i);
    ASSERT_EQ(PlaySkippedMatch(g, *m, Pacing::kNone), MatchEnd::kFinished);
    AddGame(games, g, *m);
  }
  Hash season;
  AddSeason(season, g);
  EXPECT_EQ(games.Value(), 0x07aa99d02c8e424eull) << std::hex << games.Value();
  EXPECT_EQ(season.Value(), 0x994a629c687af547ull) << std::hex << season.Value();
  EXPECT_EQ(kit::Rand(), 9427) << "the generator after the games";
}

TEST_F(ResultsPinned, TenThousandQuickResults) {
  GameState& g = *game_;
  Hash results;
  kit::SeedRand(20240401);
  const SquadCode squads[3] = {kFirstSquad, kSecondSquad, kThirdSquad};
  for (int i = 0; i < 10000; ++i) {
    OpponentFor(i);
    const QuickScore s = QuickResult(g, squads[i % 3]);
    for (int v : {s.ours, s.theirs, g.ourRuns, g.oppRuns, g.secondOurRuns, g.secondOppRuns, g.thirdOurRuns,
                  g.thirdOppRuns}) {
      results.Add(static_cast<std::uint32_t>(v));
    }
  }
  EXPECT_EQ(results.Value(), 0x5edcbe117e53f12aull) << std::hex << results.Value();
  EXPECT_EQ(kit::Rand(), 17403) << "the generator after the quick results";
}

// The steps a watched match is built on, called one by one as a view calls them: the rival's
// roll and change apart, the watched form's values, and the player's substitutions (a pinch
// hitter from the seventh inning on, a relief pitcher once the starter tires; the pitcher taken
// out is always the one on the mound, the line-up slot coded 1). Every pitch's report counts.
TEST_F(ResultsPinned, AThousandGamesStepByStep) {
  GameState& g = *game_;
  auto m = std::make_unique<MatchState>();
  Hash games;
  int rivalChanges = 0, pinchHitters = 0, relievers = 0;
  kit::SeedRand(20240402);
  for (int i = 0; i < 1000; ++i) {
    if (i % 100 == 0) {
      ASSERT_TRUE(match_test::LoadOpponent(g, (i / 100) % 18));
    }
    StartMatch(g, *m);
    for (int pitch = 0;; ++pitch) {
      ASSERT_LT(pitch, 5000) << "game " << i << " never ends";
      const bool newBatter = m->strikeCount == 0 && m->ballCount == 0;
      if (m->score.topHalf == 1) {
        const int row = RivalPitcherRoll(g, *m);
        if (row >= 0) {
          ChangeRivalPitcher(g, *m, row);
          ++rivalChanges;
        }
        games.Add(static_cast<std::uint32_t>(row));
        if (newBatter && m->score.inning >= 7 && (m->turn[0] + i) % 4 == 0) {
          const bool done = PinchHit(g, *m, (i + pitch) % 3);
          pinchHitters += done;
          games.Add(done);
        }
      } else if (g.usedPitchers[0][m->score.pitcherIndex[0]].stamina < 60 + i % 40) {
        games.Add(static_cast<std::uint32_t>(PitcherSlot(g)));
        const bool done = ChangePitcher(g, *m, i % 2);
        relievers += done;
        games.Add(done);
      }
      AddReport(games, PlayPitch(g, *m, i % 4 == 0 ? MatchForm::kSkipped : MatchForm::kWatched));
      if (EndOfPitch(*m)) break;
    }
    FinishMatch(g, *m);
    AddGame(games, g, *m);
  }
  // The substitutions really happened.
  EXPECT_GT(rivalChanges, 500);
  EXPECT_GT(pinchHitters, 1000);
  EXPECT_GT(relievers, 1000);
  Hash season;
  AddSeason(season, g);
  EXPECT_EQ(games.Value(), 0xd256582776b7cd12ull) << std::hex << games.Value();
  EXPECT_EQ(season.Value(), 0x6087609e1c2e2d4eull) << std::hex << season.Value();
  EXPECT_EQ(kit::Rand(), 28874) << "the generator after the games";
}

}  // namespace
