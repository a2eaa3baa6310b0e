// Whole games in the skipped form: the paced and unpaced forms agree, a closed window leaves the
// game unjudged, the statistics land in the right slots, and odd rosters still make a game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "match/match.h"
#include "match/match_fixture.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using match_test::DrawsTaken;
using match_test::Fixture;

// League-like abilities on both sides, so that games look like games.
void League(Fixture& f) {
  for (PlayerRecord* squad : {f.g.firstSquad, f.g.cpuFirstSquad}) {
    for (int k = 0; k < 14; ++k) {
      PlayerRecord& p = squad[k];
      if (p.position == kPitcher) {
        p.velocity = 146;
        p.sharpness = 375;
        p.control = 985;
        p.pitchPower = 900;
        p.stamina = k == 9 ? 140 : 70;
        p.pitchType[0] = kSlider;
        p.pitchLevel[0] = 100;
        p.pitchType[1] = kFork;
        p.pitchLevel[1] = 100;
        continue;
      }
      p.contactRight = p.contactLeft = 570 + k % 2;
      p.battingEye = 260;
      p.power = 850 + 10 * k;
      p.wrist = 300;
      p.speed = k % 3 == 1 ? 1250 : 1000;
      p.stealing = k % 3 == 1 ? 500 : 200;
      p.baseRunning = 1100;
      p.armStrength = 700;
      p.throwingSpeed = 600;
      p.throwingAccuracy = 2500;
      p.catching = 3500;
      p.firstStep = 4200;
      if (p.position == kCatcher) p.catcherLead = 500;
    }
  }
}

int TotalPitches(const BoxScore& s) {
  int n = 0;
  for (int side = 0; side < 2; ++side) {
    for (int p = 0; p < kPitcherEntries; ++p) n += s.pitches[side][p];
  }
  return n;
}

void ExpectSameGame(const BoxScore& a, const BoxScore& b) {
  EXPECT_EQ(a.runs[0], b.runs[0]);
  EXPECT_EQ(a.runs[1], b.runs[1]);
  EXPECT_EQ(std::memcmp(a.paResult, b.paResult, sizeof a.paResult), 0);
  EXPECT_EQ(std::memcmp(a.pitches, b.pitches, sizeof a.pitches), 0);
  EXPECT_EQ(std::memcmp(a.inningRuns, b.inningRuns, sizeof a.inningRuns), 0);
}

// Two frames of MPEG-1 layer III silence: enough for the kit to take it as a sound.
std::string TinyMp3() {
  std::string frame(417, '\0');
  frame[0] = static_cast<char>(0xFF);
  frame[1] = static_cast<char>(0xFB);
  frame[2] = static_cast<char>(0x90);
  return frame + frame;
}

class SkippedForm : public ::testing::Test {
 protected:
  testing_support::TempDir shipped_, save_;
};

TEST_F(SkippedForm, ShowsOncePerPitchAndPlaysTheSameGameAsTheUnpacedForm) {
  testing_support::WriteFixture(shipped_.Path(), "material/se/change.mp3", TinyMp3());
  testing_support::HeadlessKit kit(shipped_.Path(), save_.Path());
  gAssets.sndPitcherChange = kit::LoadSound("material/se/change.mp3");
  ASSERT_NE(gAssets.sndPitcherChange, kit::kNoHandle);

  Fixture paced;
  League(paced);
  paced.g.cpuFirstSquad[9].stamina = 60;  // tires within the game
  kit::SeedRand(11);
  ASSERT_EQ(PlaySkippedMatch(paced.g, paced.m, Pacing::kShowEachPitch), MatchEnd::kFinished);
  const int afterPaced = kit::Rand();
  EXPECT_EQ(kit.Backend().Frame(), TotalPitches(paced.m.score));
  // The chime sounds once for every change of the opponent's pitcher.
  int chimes = 0;
  for (const auto& e : kit.Backend().SoundLog()) chimes += e.action == "play";
  EXPECT_GT(paced.m.score.pitcherIndex[1], 0);
  EXPECT_EQ(chimes, paced.m.score.pitcherIndex[1]);

  Fixture unpaced;
  League(unpaced);
  unpaced.g.cpuFirstSquad[9].stamina = 60;
  kit::SeedRand(11);
  ASSERT_EQ(PlaySkippedMatch(unpaced.g, unpaced.m, Pacing::kNone), MatchEnd::kFinished);
  ExpectSameGame(paced.m.score, unpaced.m.score);
  EXPECT_EQ(kit::Rand(), afterPaced);

  // The two public forms store the same result.
  Fixture a, b;
  League(a);
  League(b);
  kit::SeedRand(12);
  EXPECT_EQ(SimulateMatch(a.g), MatchEnd::kFinished);
  kit::SeedRand(12);
  EXPECT_EQ(SimulateMatchUnpaced(b.g), MatchEnd::kFinished);
  EXPECT_EQ(a.g.ourRuns, b.g.ourRuns);
  EXPECT_EQ(a.g.oppRuns, b.g.oppRuns);
  EXPECT_EQ(std::memcmp(a.g.seasonStats, b.g.seasonStats, sizeof a.g.seasonStats), 0);
  gAssets.sndPitcherChange = kit::kNoHandle;
}

TEST_F(SkippedForm, AClosedWindowLeavesTheGameUnjudged) {
  testing_support::HeadlessKit kit(shipped_.Path(), save_.Path(), kit::headless::Script().Close(20));
  Fixture f;
  League(f);
  f.g.ourRuns = 77;
  f.g.oppRuns = 88;
  kit::SeedRand(3);
  EXPECT_EQ(SimulateMatch(f.g), MatchEnd::kLeftEarly);
  EXPECT_EQ(f.g.ourRuns, 77);  // the previous game's runs, which the caller must not count again
  EXPECT_EQ(f.g.oppRuns, 88);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(f.g.seasonStats[k].atBats, 0);
    EXPECT_EQ(f.g.seasonStats[k].inningsPitched, 0.0);
  }
  // Once the window is gone a game ends before its first pitch.
  kit::SeedRand(4);
  EXPECT_EQ(SimulateMatch(f.g), MatchEnd::kLeftEarly);
  EXPECT_EQ(DrawsTaken(4), 0);
}

TEST(Statistics, EachLineupSlotGetsItsOwnLines) {
  Fixture f;
  League(f);
  BoxScore total{};
  MatchState m;
  for (std::uint32_t seed : {21u, 22u}) {
    kit::SeedRand(seed);
    ASSERT_EQ(PlaySkippedMatch(f.g, m, Pacing::kNone), MatchEnd::kFinished);
    for (int k = 0; k < kBattingSlots; ++k) {
      total.atBats[0][k] += m.score.atBats[0][k];
      total.hits[0][k] += m.score.hits[0][k];
      total.runsBattedIn[0][k] += m.score.runsBattedIn[0][k];
      total.homeRuns[0][k] += m.score.homeRuns[0][k];
      total.strikeouts[0][k] += m.score.strikeouts[0][k];
      total.walks[0][k] += m.score.walks[0][k];
      total.stolenBases[0][k] += m.score.stolenBases[0][k];
      // Doubles and triples were added as they happened; the box score's codes show them.
      for (int c = 0; c < std::min<int>(m.d3A[k], kPaColumns); ++c) {
        int code = m.score.paResult[0][k][c];
        if (code >= kSingleLeft && code <= kHomeRunRight) {
          total.walksAllowed[0][k] += (code - kSingleLeft) % 4 == 1;  // doubles, kept here
          total.hitsAllowed[0][k] += (code - kSingleLeft) % 4 == 2;   // triples
        }
      }
    }
    total.runsAllowed[0][0] += m.score.runsAllowed[0][0];
    total.hitsAllowed[1][0] += m.score.hitsAllowed[0][0];
    total.pitcherStrikeouts[0][0] += m.score.pitcherStrikeouts[0][0];
    total.walksAllowed[1][0] += m.score.walksAllowed[0][0];
    total.inningsPitched[0][0] += m.score.inningsPitched[0][0];
    EXPECT_EQ(f.g.ourRuns, m.score.runs[0]);
    EXPECT_EQ(f.g.oppRuns, m.score.runs[1]);
  }
  int atBats = 0;
  for (int k = 0; k < kBattingSlots; ++k) {
    const StatsRecord& s = f.g.seasonStats[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(s.atBats, total.atBats[0][k]);
    EXPECT_EQ(s.hits, total.hits[0][k]);
    EXPECT_EQ(s.runsBattedIn, total.runsBattedIn[0][k]);
    EXPECT_EQ(s.homeRuns, total.homeRuns[0][k]);
    EXPECT_EQ(s.strikeouts, total.strikeouts[0][k]);
    EXPECT_EQ(s.walks, total.walks[0][k]);
    EXPECT_EQ(s.stolenBases, total.stolenBases[0][k]);
    EXPECT_EQ(s.doubles, total.walksAllowed[0][k]);
    EXPECT_EQ(s.triples, total.hitsAllowed[0][k]);
    // The batting slots get no pitching figures.
    EXPECT_EQ(s.runsAllowed + s.hitsAllowed + s.pitcherStrikeouts + s.walksAllowed, 0);
    EXPECT_EQ(s.inningsPitched, 0.0);
    atBats += s.atBats;
  }
  EXPECT_GT(atBats, 50);
  // The tenth slot never bats and gets the pitching line.
  const StatsRecord& p = f.g.seasonStats[9];
  EXPECT_EQ(p.atBats + p.hits + p.walks + p.strikeouts, 0);
  EXPECT_EQ(p.runsAllowed, total.runsAllowed[0][0]);
  EXPECT_EQ(p.hitsAllowed, total.hitsAllowed[1][0]);
  EXPECT_EQ(p.pitcherStrikeouts, total.pitcherStrikeouts[0][0]);
  EXPECT_EQ(p.walksAllowed, total.walksAllowed[1][0]);
  EXPECT_DOUBLE_EQ(p.inningsPitched, total.inningsPitched[0][0]);
  EXPECT_GE(p.inningsPitched, 16.0);
}

// Rosters the editors and files should never produce still make a game that ends.
TEST(OddRosters, AGameAlwaysEndsAndReadsNothingStale) {
  struct Case {
    const char* name;
    int firstSquadCount;
    int codes[10];
    int theirPositions[9];  // 0: keep the fixture's
  };
  const Case cases[] = {
      {"no slot coded 1", 14, {2, 3, 4, 5, 6, 7, 8, 9, 10, 3}, {}},
      {"five players", 5, {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, {}},
      {"no players", 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, {}},
      {"no catcher, no right fielder", 14, {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, {3, 4, 5, 6, 7, 8, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    League(f);
    // Records past the count are stale: a ghost that must not play.
    for (int k = c.firstSquadCount; k < 14; ++k) std::snprintf(f.g.firstSquad[k].fullName, 32, "ghost");
    f.g.firstSquadCount = c.firstSquadCount;
    std::memcpy(f.g.lineupPositions, c.codes, sizeof c.codes);
    if (c.theirPositions[0] != 0) {
      for (int k = 0; k < 9; ++k) f.g.cpuFirstSquad[k].position = static_cast<std::int16_t>(c.theirPositions[k]);
    }
    int rightFlyOuts = 0, rightErrors = 0;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      MatchState m;
      kit::SeedRand(seed);
      ASSERT_EQ(PlaySkippedMatch(f.g, m, Pacing::kNone), MatchEnd::kFinished);
      for (int k = 0; k < 10; ++k) EXPECT_STRNE(m.temporary[k].fullName, "ghost");
      EXPECT_STRNE(f.g.usedPitchers[0][0].fullName, "ghost");
      for (int k = 0; k < kBattingSlots; ++k) {
        for (int col = 0; col < kPaColumns; ++col) {
          rightFlyOuts += m.score.paResult[0][k][col] == kFlyOutRight;
          rightErrors += m.score.paResult[0][k][col] == kErrorRight;
        }
      }
    }
    // Empty slots earn no season figures.
    for (int k = std::max(c.firstSquadCount, 0); k < 10; ++k) {
      EXPECT_EQ(f.g.seasonStats[k].atBats, 0) << k;
      EXPECT_EQ(f.g.seasonStats[k].inningsPitched, 0.0) << k;
    }
    if (c.firstSquadCount == 14) {
      EXPECT_STREQ(f.g.usedPitchers[0][0].fullName, "a09");
      EXPECT_GT(f.g.seasonStats[9].inningsPitched, 0.0);  // the tenth slot pitched
    }
    if (c.theirPositions[0] != 0) {
      // Nobody stands in right field: a ball there falls in or is dropped, never caught.
      EXPECT_EQ(rightFlyOuts, 0);
      EXPECT_GT(rightErrors, 0);
    }
  }
}

}  // namespace
