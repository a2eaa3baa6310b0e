// The engine's rules on small fixtures: each test forces its branch by the abilities it sets
// and by a seed whose draws it reads, then checks the bookkeeping the rules give by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "match/match.h"
#include "match/match_fixture.h"

#include "platform/banned.h"

namespace {

using match_test::Draws;
using match_test::DrawsTaken;
using match_test::Fixture;
using match_test::Scatter;
using match_test::WideOfTheZone;
using match_test::SeedWhere;
using O = PitchOutcome;
using D = std::vector<int>;

// The batter at the plate.
PlayerRecord& AtBat(Fixture& f) {
  const int side = f.m.score.topHalf ? 0 : 1;
  return f.Player(side, f.m.turn[side] - 1);
}

// ------------------------------------------------------------------ the count

TEST(Pitch, CalledAndSwingingStrikes) {
  struct Case {
    bool swing;
    O outcome;
    int draws;  // scatter x, scatter y, swing or take, and the swing's value
  };
  for (Case c : {Case{false, O::kCalledStrike, 3}, Case{true, O::kSwingingStrike, 4}}) {
    Fixture f;
    f.Start();
    const std::uint32_t seed = SeedWhere(3, [&](const D& d) { return (d[2] % 5 < 4) == c.swing; });
    PitchReport r = f.Pitch(seed);
    EXPECT_TRUE(r.inZone);
    EXPECT_EQ(r.dx, 0);  // control 1498 throws to the aim point
    EXPECT_EQ(r.dy, 0);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.code, kPaNone);
    EXPECT_EQ(f.m.strikeCount, 1);
    EXPECT_EQ(DrawsTaken(seed), c.draws);
    // The pitch is spent on the used-pitcher copy, never on the roster.
    EXPECT_EQ(f.m.score.pitches[1][0], 1);
    EXPECT_EQ(f.PitcherOf(1).stamina, 139);
    EXPECT_EQ(f.g.cpuFirstSquad[9].stamina, 140);
  }
}

// The zone's edges, pitch by pitch: a wild pitcher (control 0) and seeds whose scatter puts the
// pitch one pixel either side of each edge.
TEST(Pitch, TheZoneEdges) {
  struct Case {
    int dx, dy;
    bool inZone;
  };
  const Case cases[] = {
      {-64, 0, true}, {-65, 0, false}, {19, 0, true},  {20, 0, false},
      {0, -83, true}, {0, -84, false}, {0, 24, true},  {0, 25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Fixture f;
    f.Start();
    f.PitcherOf(1).control = 0;
    const std::uint32_t seed = SeedWhere(2, [&](const D& d) {
      const match_test::Offset o = Scatter(0, d[0], d[1]);
      return o.dx == c.dx && o.dy == c.dy;
    });
    PitchReport r = f.Pitch(seed);
    EXPECT_EQ(r.dx, c.dx);
    EXPECT_EQ(r.dy, c.dy);
    EXPECT_EQ(r.inZone, c.inZone);
  }
}

// A swing in the zone by its value: up to 50 a miss, 51..90 a weak grounder, 91..170 a foul,
// from 171 the ball is in play. The value is (2 x contact - sharpness) x the draw, here 1.
TEST(Pitch, SwingValueBands) {
  struct Case {
    std::uint32_t contact, sharpness;
    int value;
    O outcome;
  };
  const Case cases[] = {
      {25, 0, 50, O::kSwingingStrike}, {26, 1, 51, O::kWeakGrounder}, {45, 0, 90, O::kWeakGrounder},
      {46, 1, 91, O::kFoul},           {85, 0, 170, O::kFoul},        {86, 1, 171, O::kHit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Fixture f;
    f.Start();
    ASSERT_EQ(2 * static_cast<int>(c.contact) - static_cast<int>(c.sharpness), c.value);
    AtBat(f).contactRight = c.contact;
    f.PitcherOf(1).sharpness = c.sharpness;
    // Swing, value draw 1, and for a ball in play: a hit (nobody has range) for a single.
    const std::uint32_t seed = SeedWhere(
        8, [](const D& d) { return d[2] % 5 < 4 && d[3] % 10 == 1 && d[6] % 500 < 400 && d[7] % 5 == 0; });
    EXPECT_EQ(f.Pitch(seed).outcome, c.outcome);
  }
}

TEST(Pitch, AFoulNeverMakesTheThirdStrike) {
  for (bool chased : {false, true}) {
    for (int before : {1, 2}) {
      Fixture f;
      f.Start();
      f.m.strikeCount = before;
      std::uint32_t seed;
      if (!chased) {
        AtBat(f).contactRight = 50;  // swing value 100 x (draw % 10): a foul on draw 1
        seed = SeedWhere(4, [](const D& d) { return d[2] % 5 < 4 && d[3] % 10 == 1; });
      } else {
        // Wide pitches; a batter with eye 1 chases them all; value 300 x (draw % 10).
        f.PitcherOf(1).control = 0;
        f.PitcherOf(1).velocity = 100;
        AtBat(f).battingEye = 1;
        AtBat(f).contactRight = 400;
        seed = SeedWhere(4, [](const D& d) { return WideOfTheZone(0, d[0], d[1]) && d[3] % 10 == 2; });
      }
      PitchReport r = f.Pitch(seed);
      EXPECT_EQ(r.chased, chased);
      EXPECT_EQ(r.outcome, O::kFoul);
      EXPECT_EQ(f.m.strikeCount, 2) << "chased " << chased << " before " << before;
      // A chase always draws its direction, even when the ball goes foul.
      EXPECT_EQ(DrawsTaken(seed), chased ? 5 : 4);
    }
  }
}

TEST(Pitch, AWalkMovesOnlyTheForcedRunners) {
  struct Case {
    std::uint8_t before[3];
    std::uint8_t after[3];
    int runs;
  };
  for (Case c : {Case{{1, 1, 1}, {1, 1, 1}, 1}, Case{{0, 1, 0}, {1, 1, 0}, 0}, Case{{1, 0, 1}, {1, 1, 1}, 0}}) {
    Fixture f;
    f.Start();
    f.PitcherOf(1).control = 0;  // wide of the zone often; no speed or break, so nobody chases
    f.m.ballCount = 3;
    f.m.turn[0] = 9;
    std::memcpy(f.m.dB, c.before, 3);
    f.m.dBr[0] = 5;
    f.m.dBr[1] = 6;
    f.m.dBr[2] = 7;
    const std::uint32_t seed = SeedWhere(2, [](const D& d) { return WideOfTheZone(0, d[0], d[1]); });
    PitchReport r = f.Pitch(seed);
    EXPECT_EQ(r.outcome, O::kWalk);
    EXPECT_EQ(DrawsTaken(seed), 3);
    const BoxScore& s = f.m.score;
    EXPECT_EQ(s.paResult[0][8][0], kWalk);
    EXPECT_EQ(s.paInning[0][8][0], 1);
    EXPECT_EQ(s.walks[0][8], 1);
    EXPECT_EQ(s.walksAllowed[1][0], 1);
    EXPECT_EQ(s.atBats[0][8], 0);
    EXPECT_EQ(s.runs[0], c.runs);
    EXPECT_EQ(s.runsBattedIn[0][8], c.runs);
    EXPECT_EQ(s.runsAllowed[1][0], c.runs);
    EXPECT_EQ(std::memcmp(f.m.dB, c.after, 3), 0);
    EXPECT_EQ(f.m.dBr[0], 8);  // the batter stands on first
    EXPECT_EQ(f.m.turn[0], 1);
    EXPECT_EQ(f.m.ballCount, 0);
  }
}

TEST(Pitch, StrikeoutCodesAndTheirOneOut) {
  struct Case {
    bool swing;
    int code;
    O outcome;
  };
  for (Case c : {Case{false, kStrikeoutLooking, O::kStrikeoutLooking},
                 Case{true, kStrikeoutSwinging, O::kStrikeoutSwinging}}) {
    Fixture f;
    f.Start();
    f.m.strikeCount = 2;
    f.m.turn[0] = 4;
    const std::uint32_t seed = SeedWhere(3, [&](const D& d) { return (d[2] % 5 < 4) == c.swing; });
    PitchReport r = f.Pitch(seed);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.code, c.code);
    const BoxScore& s = f.m.score;
    EXPECT_EQ(s.paResult[0][3][0], c.code);
    EXPECT_EQ(f.m.d3A[3], 1);
    EXPECT_EQ(f.m.outCount, 1);  // the strikeout's out is counted once
    EXPECT_EQ(s.atBats[0][3], 1);
    EXPECT_EQ(s.strikeouts[0][3], 1);
    EXPECT_EQ(s.pitcherStrikeouts[1][0], 1);
    EXPECT_NEAR(s.inningsPitched[1][0], 0.3, 1e-9);
    EXPECT_EQ(f.m.turn[0], 5);
    EXPECT_EQ(f.m.strikeCount, 0);
  }
}

TEST(Pitch, TheThirdOutStaysWithTheSideThatBatted) {
  for (int side : {0, 1}) {
    Fixture f;
    f.Start();
    if (side == 1) f.BottomHalf();
    f.m.outCount = 2;
    f.m.strikeCount = 2;
    f.m.turn[side] = 6;
    f.Pitch(1);  // every swing misses: a strikeout either way
    const BoxScore& s = f.m.score;
    EXPECT_EQ(s.strikeouts[side][5], 1);
    EXPECT_EQ(s.atBats[side][5], 1);
    EXPECT_EQ(s.pitcherStrikeouts[1 - side][0], 1);
    EXPECT_EQ(f.m.turn[side], 7);
    EXPECT_EQ(f.m.turn[1 - side], 1);
    EXPECT_EQ(f.m.outCount, 0);
    EXPECT_EQ(s.topHalf, side == 0 ? 0 : 1);
    EXPECT_EQ(static_cast<int>(s.inning), side == 0 ? 1 : 2);
  }
}

TEST(Pitch, InningsPitchedCountInTenths) {
  Fixture f;
  f.Start();
  const char* want[] = {"0.3", "0.6", "1.0", "1.3", "1.6", "2.0"};
  for (const char* w : want) {
    f.m.strikeCount = 2;
    f.Pitch(3);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.1f", f.m.score.inningsPitched[1][0]);
    EXPECT_STREQ(shown, w);
    f.m.outCount = 0;  // keep the same pitcher on the mound
  }
  EXPECT_NEAR(f.m.score.inningsPitched[1][0], 2.0, 1e-9);
}

// Abilities are unsigned but the rules' arithmetic is signed: a slow runner, a weak batter and a
// light hitter stay what they are instead of wrapping into giants.
TEST(Pitch, DifferencesOfAbilitiesAreSigned) {
  {
    SCOPED_TRACE("a runner slower than the catcher's arm never tries");
    Fixture f;
    f.Start();
    f.m.dB[0] = 1;
    f.m.dBr[0] = 4;
    f.Player(0, 4).speed = 500;
    f.Player(1, 0).armStrength = 700;
    f.Player(1, 0).throwingSpeed = 600;
    const std::uint32_t seed = SeedWhere(3, [](const D& d) { return d[2] % 5 == 4; });
    EXPECT_EQ(f.Pitch(seed).stealResult, 0);
    EXPECT_EQ(DrawsTaken(seed), 3);
    EXPECT_EQ(f.m.dB[0], 1);
  }
  {
    SCOPED_TRACE("a batter far below the pitcher always misses");
    Fixture f;
    f.Start();
    f.PitcherOf(1).velocity = 146;
    f.PitcherOf(1).sharpness = 375;
    AtBat(f).contactRight = 300;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      f.m.strikeCount = 0;
      const O outcome = f.Pitch(seed).outcome;
      EXPECT_TRUE(outcome == O::kSwingingStrike || outcome == O::kCalledStrike) << seed;
    }
  }
  {
    SCOPED_TRACE("a hitter without power against a heavy ball hits singles");
    for (int i = 0; i < 5; ++i) {
      Fixture f;
      f.Start();
      f.PitcherOf(1).pitchPower = 900;
      AtBat(f).contactRight = 1000;
      const std::uint32_t seed = SeedWhere(
          8, [&](const D& d) { return d[2] % 5 < 4 && d[3] % 10 >= 1 && d[6] % 500 < 400 && d[7] % 5 == i; });
      PitchReport r = f.Pitch(seed);
      EXPECT_EQ(r.outcome, O::kHit);
      EXPECT_EQ(r.hitKind, 0) << "draw " << i;
    }
  }
}

// ------------------------------------------------------------------ steals

TEST(Pitch, TheRunnerOnFirstSteals) {
  struct Case {
    const char* name;
    std::uint32_t runnerSpeed;
    std::uint32_t accuracy;  // the catcher's
    int outsBefore, strikesBefore;
    int drawsBeforeOutcome;  // 2 scatter + the steal rolls made
    bool goes;
    int stealResult;
    int draws;
  };
  const Case cases[] = {
      {"stolen", 3000, 0, 0, 0, 5, true, 1, 6},
      {"stays", 3000, 0, 0, 0, 3, false, 0, 4},
      {"too slow to try", 100, 0, 0, 0, 2, false, 0, 3},
      {"caught for the third out", 200, 10000, 2, 1, 5, true, 2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.Start();
    f.m.dB[0] = 1;
    f.m.dBr[0] = 4;
    f.Player(0, 4).speed = c.runnerSpeed;
    f.Player(1, 0).throwingAccuracy = c.accuracy;
    f.m.outCount = c.outsBefore;
    f.m.strikeCount = c.strikesBefore;
    const int z = c.drawsBeforeOutcome;
    const std::uint32_t seed = SeedWhere(z + 1, [&](const D& d) {
      const bool tries = c.runnerSpeed > 100;
      return (!tries || (d[2] % 3 == 0) == c.goes) && d[z] % 5 == 4;  // then a called strike
    });
    PitchReport r = f.Pitch(seed);
    EXPECT_EQ(r.outcome, O::kCalledStrike);
    EXPECT_EQ(r.stealResult, c.stealResult);
    EXPECT_EQ(DrawsTaken(seed), c.draws);
    const BoxScore& s = f.m.score;
    if (c.stealResult == 1) {
      EXPECT_EQ(f.m.dB[0], 0);
      EXPECT_EQ(f.m.dB[1], 1);
      EXPECT_EQ(f.m.dBr[1], 4);
      EXPECT_EQ(s.stolenBases[0][4], 1);
    } else if (c.stealResult == 2) {
      // The half ends at once with the count cleared; the batter leads off the next half.
      EXPECT_EQ(s.topHalf, 0);
      EXPECT_EQ(f.m.outCount, 0);
      EXPECT_EQ(f.m.strikeCount, 0);
      EXPECT_EQ(f.m.turn[0], 1);
      EXPECT_EQ(f.g.seasonStats[4].caughtStealing, 1);
      EXPECT_EQ(s.inningsPitched[1][0], 0.0);
      EXPECT_EQ(f.m.dB[0], 0);
    } else {
      EXPECT_EQ(f.m.dB[0], 1);
      EXPECT_EQ(s.stolenBases[0][4], 0);
    }
  }
}

TEST(Pitch, AStealDecidedOnAFoulIsDropped) {
  Fixture f;
  f.Start();
  f.m.dB[0] = 1;
  f.m.dBr[0] = 4;
  f.Player(0, 4).speed = 3000;
  AtBat(f).contactRight = 50;
  const std::uint32_t seed =
      SeedWhere(7, [](const D& d) { return d[2] % 3 == 0 && d[5] % 5 < 4 && d[6] % 10 == 1; });
  PitchReport r = f.Pitch(seed);
  EXPECT_EQ(r.outcome, O::kFoul);
  EXPECT_EQ(r.stealResult, 0);
  EXPECT_EQ(f.m.dB[0], 1);
  EXPECT_EQ(f.m.dB[1], 0);
  EXPECT_EQ(f.m.score.stolenBases[0][4], 0);
}

// ------------------------------------------------------------------ outs, hits, errors

TEST(Pitch, AWeakGrounderHoldsTheRunners) {
  Fixture f;
  f.Start();
  AtBat(f).contactRight = 30;  // value 60 on draw 1: a weak grounder
  f.m.dB[2] = 1;
  f.m.dBr[2] = 2;
  const std::uint32_t seed = SeedWhere(5, [](const D& d) { return d[2] % 5 < 4 && d[3] % 10 == 1; });
  const int code = kGroundOutFirst + Draws(seed, 5)[4] % 4;
  PitchReport r = f.Pitch(seed);
  EXPECT_EQ(r.outcome, O::kWeakGrounder);
  EXPECT_EQ(r.code, code);
  EXPECT_EQ(DrawsTaken(seed), 5);
  EXPECT_EQ(f.m.score.paResult[0][0][0], code);
  EXPECT_EQ(f.m.dB[2], 1);  // even a runner on third stays
  EXPECT_EQ(f.m.score.runs[0], 0);
  EXPECT_EQ(f.m.outCount, 1);
  EXPECT_EQ(f.m.score.atBats[0][0], 1);
  EXPECT_NEAR(f.m.score.inningsPitched[1][0], 0.3, 1e-9);
  EXPECT_EQ(f.m.turn[0], 2);
}

TEST(Pitch, AWeakGrounderWithARunnerCaughtEndsTheHalfOnce) {
  for (int outs : {1, 2}) {
    Fixture f;
    f.Start();
    f.m.outCount = outs;
    f.m.dB[0] = 1;
    f.m.dBr[0] = 4;
    f.Player(0, 4).speed = 200;
    f.Player(1, 0).throwingAccuracy = 10000;
    AtBat(f).contactRight = 30;
    const std::uint32_t seed =
        SeedWhere(7, [](const D& d) { return d[2] % 3 == 0 && d[5] % 5 < 4 && d[6] % 10 == 1; });
    PitchReport r = f.Pitch(seed);
    EXPECT_EQ(r.outcome, O::kWeakGrounder);
    EXPECT_EQ(r.stealResult, 2);
    EXPECT_EQ(f.m.score.topHalf, 0) << outs;
    EXPECT_EQ(static_cast<int>(f.m.score.inning), 1);
    EXPECT_EQ(f.m.outCount, 0);
    EXPECT_NEAR(f.m.score.inningsPitched[1][0], 0.3, 1e-9);  // the batter's out only
    EXPECT_EQ(f.g.seasonStats[4].caughtStealing, 1);
    EXPECT_EQ(f.m.turn[0], 2);
  }
}

TEST(Pitch, AHomeRunClearsTheBases) {
  Fixture f;
  f.Start();
  AtBat(f).contactRight = 1000;
  AtBat(f).power = 1000;  // hit value 1000 x (draw % 5): a home run unless the draw is 0
  f.m.dB[0] = f.m.dB[1] = 1;
  f.m.dBr[0] = 5;
  f.m.dBr[1] = 6;
  // Swing, value above 170, direction, spot, a hit (the blank fielder has no range), power.
  const std::uint32_t seed = SeedWhere(
      8, [](const D& d) { return d[2] % 5 < 4 && d[3] % 10 >= 1 && d[6] % 500 < 400 && d[7] % 5 >= 1; });
  const int direction = Draws(seed, 8)[4] % 3;
  PitchReport r = f.Pitch(seed);
  EXPECT_EQ(r.outcome, O::kHit);
  EXPECT_EQ(r.hitKind, 3);
  EXPECT_EQ(r.direction, direction);
  EXPECT_EQ(r.code, kHomeRunLeft + 4 * direction);
  EXPECT_EQ(r.runs, 3);
  EXPECT_EQ(DrawsTaken(seed), 8);
  const BoxScore& s = f.m.score;
  EXPECT_EQ(s.runs[0], 3);
  EXPECT_EQ(s.runsBattedIn[0][0], 3);
  EXPECT_EQ(s.runsAllowed[1][0], 3);
  EXPECT_EQ(s.hitsAllowed[1][0], 1);
  EXPECT_EQ(s.homeRuns[0][0], 1);
  EXPECT_EQ(s.hits[0][0], 1);
  EXPECT_EQ(s.atBats[0][0], 1);
  EXPECT_EQ(f.m.dB[0] + f.m.dB[1] + f.m.dB[2], 0);
}

// Who plays a ball in play, by direction and spot (the edges of each fielder's spots), and the
// drop (draw x catching) below which he errs.
TEST(Pitch, AFieldedBallIsAnOutOrAnErrorByItsFieldersThreshold) {
  struct Case {
    int direction, spot;
    int position, outCode, errorCode;
    std::uint32_t errorsBelow;
  };
  const Case cases[] = {
      {0, 0, kThirdBase, kGroundOutThird, kErrorThird, 8100},
      {0, 15, kThirdBase, kGroundOutThird, kErrorThird, 8100},
      {0, 16, kLeftField, kFlyOutLeft, kErrorLeft, 3100},
      {0, 21, kLeftField, kFlyOutLeft, kErrorLeft, 3100},
      {0, 22, kShortstop, kGroundOutShort, kErrorShort, 9100},
      {0, 29, kShortstop, kGroundOutShort, kErrorShort, 9100},
      {1, 11, kShortstop, kGroundOutShort, kErrorShort, 9100},
      {1, 12, kSecondBase, kGroundOutSecond, kErrorSecond, 7800},
      {1, 23, kSecondBase, kGroundOutSecond, kErrorSecond, 7800},
      {1, 24, kCenterField, kFlyOutCenter, kErrorCenter, 3500},
      {2, 10, kFirstBase, kGroundOutFirst, kErrorFirst, 7100},
      {2, 11, kSecondBase, kGroundOutSecond, kErrorSecond, 7800},
      {2, 17, kSecondBase, kGroundOutSecond, kErrorSecond, 7800},
      {2, 18, kRightField, kFlyOutRight, kErrorRight, 3300},
  };
  for (const Case& c : cases) {
    for (bool error : {true, false}) {
      SCOPED_TRACE(testing::Message() << "direction " << c.direction << " spot " << c.spot << " error " << error);
      Fixture f;
      for (int k = 0; k < 9; ++k) {
        f.g.cpuFirstSquad[k].firstStep = 20000;  // nothing falls in
        // With a drop draw of 1 the drop is the catching itself: one below the threshold or at it.
        f.g.cpuFirstSquad[k].catching = c.errorsBelow - (error ? 1 : 0);
      }
      f.Start();
      AtBat(f).contactRight = 1000;
      f.m.dB[2] = 1;
      f.m.dBr[2] = 7;
      const std::uint32_t seed = SeedWhere(8, [&](const D& d) {
        return d[2] % 5 < 4 && d[3] % 10 >= 1 && d[4] % 3 == c.direction && d[5] % 30 == c.spot && d[7] % 100 == 1;
      });
      PitchReport r = f.Pitch(seed);
      EXPECT_EQ(r.direction, c.direction);
      EXPECT_EQ(r.fielder, c.position);
      const BoxScore& s = f.m.score;
      EXPECT_EQ(s.atBats[0][0], 1);
      EXPECT_EQ(s.hits[0][0], 0);
      if (error) {
        EXPECT_EQ(r.outcome, O::kError);
        EXPECT_EQ(r.code, c.errorCode);
        EXPECT_EQ(f.m.outCount, 0);
        EXPECT_EQ(s.inningsPitched[1][0], 0.0);
        EXPECT_EQ(s.runs[0], 1);  // the runner on third scores, a run batted in
        EXPECT_EQ(s.runsBattedIn[0][0], 1);
        EXPECT_EQ(f.m.dB[0], 1);
        EXPECT_EQ(f.m.dBr[0], 0);
      } else {
        EXPECT_EQ(r.outcome, O::kFieldedOut);
        EXPECT_EQ(r.code, c.outCode);
        EXPECT_EQ(f.m.outCount, 1);
        EXPECT_NEAR(s.inningsPitched[1][0], 0.3, 1e-9);
        EXPECT_EQ(s.runs[0], 0);  // a fielded out moves nobody
        EXPECT_EQ(f.m.dB[2], 1);
      }
    }
  }
}

// A hit's kind by its power (strength x draw, here the batter's power x 1): below 150 a single,
// below 280 a double, below 300 a triple, else a home run.
TEST(Pitch, HitKindBands) {
  struct Case {
    std::uint32_t power;
    int kind;
  };
  for (Case c : {Case{149, 0}, Case{150, 1}, Case{279, 1}, Case{280, 2}, Case{299, 2}, Case{300, 3}}) {
    SCOPED_TRACE(c.power);
    Fixture f;
    f.Start();
    AtBat(f).contactRight = 1000;
    AtBat(f).power = c.power;
    const std::uint32_t seed = SeedWhere(
        8, [](const D& d) { return d[2] % 5 < 4 && d[3] % 10 >= 1 && d[6] % 500 < 400 && d[7] % 5 == 1; });
    PitchReport r = f.Pitch(seed);
    EXPECT_EQ(r.outcome, O::kHit);
    EXPECT_EQ(r.hitKind, c.kind);
  }
}

// A single with first base free becomes a double when the roll (draw % 3000 + 1000) is below the
// batter's base running: at 1999 against 2000 he stretches, at 2000 he stays.
TEST(Pitch, AGoodRunnerStretchesASingle) {
  for (int roll : {1999, 2000}) {
    SCOPED_TRACE(roll);
    Fixture f;
    f.Start();
    AtBat(f).contactRight = 1000;
    AtBat(f).baseRunning = 2000;
    const std::uint32_t seed = SeedWhere(9, [&](const D& d) {
      return d[2] % 5 < 4 && d[3] % 10 >= 1 && d[6] % 500 < 400 && d[8] % 3000 + 1000 == roll;
    });
    PitchReport r = f.Pitch(seed);
    EXPECT_EQ(r.outcome, O::kHit);
    EXPECT_EQ(r.hitKind, 0);
    EXPECT_EQ(DrawsTaken(seed), 9);
    const bool stretched = roll < 2000;
    EXPECT_EQ(f.m.dB[0], stretched ? 0 : 1);
    EXPECT_EQ(f.m.dB[1], stretched ? 1 : 0);
  }
}

// The blow-out rule holds from 31 runs of the side at bat on; at 30 the swing is the usual one.
TEST(Pitch, BlowOutValuesReplaceTheSwing) {
  struct Case {
    MatchForm form;
    int modulus, factor;
    int runs;
  };
  for (Case c : {Case{MatchForm::kSkipped, 90, 3, 31}, Case{MatchForm::kWatched, 50, 2, 31},
                 Case{MatchForm::kSkipped, 90, 3, 30}, Case{MatchForm::kWatched, 50, 2, 30}}) {
    SCOPED_TRACE(c.runs);
    Fixture f;
    f.Start();
    f.m.score.runs[0] = c.runs;
    AtBat(f).contactRight = 1000;  // without the rule every swing on a draw above 0 is in play
    const std::uint32_t seed = SeedWhere(
        5, [&](const D& d) { return d[2] % 5 < 4 && d[3] % 10 >= 1 && c.factor * (d[4] % c.modulus) <= 50; });
    PitchReport r = f.Pitch(seed, c.form);
    if (c.runs > 30) {
      EXPECT_EQ(r.outcome, O::kSwingingStrike);
      EXPECT_EQ(DrawsTaken(seed), 5);  // the usual value is drawn, then replaced
    } else {
      EXPECT_NE(r.outcome, O::kSwingingStrike);
    }
  }
}

TEST(Pitch, BlowOutLowersTheEyeOnWidePitches) {
  Fixture f;
  f.Start();
  f.m.score.runs[0] = 31;
  f.PitcherOf(1).control = 0;
  AtBat(f).battingEye = 100;
  const std::uint32_t seed = SeedWhere(2, [](const D& d) { return WideOfTheZone(0, d[0], d[1]); });
  f.Pitch(seed);
  EXPECT_EQ(AtBat(f).battingEye, 100u - 260u);  // unsigned: it wraps
}

TEST(Pitch, BlowOutChaseValuesDependOnFormAndSide) {
  struct Case {
    MatchForm form;
    int side;
    bool wide;  // 3 x (draw % 250) rather than 2 x (draw % 200)
  };
  const Case cases[] = {{MatchForm::kSkipped, 0, true},
                        {MatchForm::kSkipped, 1, false},
                        {MatchForm::kWatched, 0, false},
                        {MatchForm::kWatched, 1, true}};
  for (const Case& c : cases) {
    Fixture f;
    f.Start();
    if (c.side == 1) f.BottomHalf();
    f.m.score.runs[c.side] = 31;
    f.PitcherOf(1 - c.side).control = 0;
    f.PitcherOf(1 - c.side).velocity = 10;
    AtBat(f).battingEye = 260;  // lowered to 0: he chases everything
    // Wide pitch, chase, value, blow-out value 651 or more only in the wide form.
    const std::uint32_t seed =
        SeedWhere(6, [](const D& d) { return WideOfTheZone(0, d[0], d[1]) && d[4] % 250 >= 217; });
    const int direction = Draws(seed, 6)[5] % 3;
    PitchReport r = f.Pitch(seed, c.form);
    EXPECT_TRUE(r.chased);
    EXPECT_EQ(r.outcome == O::kHit, c.wide);
    if (c.wide) {
      EXPECT_EQ(r.code, kSingleLeft + 4 * direction);  // a single to the drawn direction
      EXPECT_EQ(f.m.score.hits[c.side][0], 1);
    }
    // A single with first base free adds the batter's stretch roll.
    EXPECT_EQ(DrawsTaken(seed), c.wide ? 7 : 6);
  }
}

// ------------------------------------------------------------------ the end of the game

TEST(Game, TheBottomOfTheNinthIsSkippedWhenTheHomeSideLeads) {
  Fixture f;
  f.Start();
  f.m.score.inning = 9;
  f.m.score.runs[0] = f.m.score.inningRuns[0][0] = 1;
  f.m.score.runs[1] = f.m.score.inningRuns[1][0] = 3;
  f.m.outCount = 2;
  f.m.strikeCount = 2;
  f.Pitch(1);
  EXPECT_TRUE(EndOfPitch(f.m));
  EXPECT_EQ(f.m.score.topHalf, 0);
  EXPECT_EQ(static_cast<int>(f.m.score.inning), 9);
  EXPECT_EQ(f.m.score.inningRuns[1][8], 0);
}

TEST(Game, TheTopOfTheNinthWithTheVisitorsAheadGoesOn) {
  Fixture f;
  f.Start();
  f.m.score.inning = 9;
  f.m.score.runs[0] = f.m.score.inningRuns[0][0] = 3;
  f.m.score.runs[1] = f.m.score.inningRuns[1][0] = 1;
  f.m.outCount = 2;
  f.m.strikeCount = 2;
  f.Pitch(1);
  EXPECT_FALSE(EndOfPitch(f.m));
}

TEST(Game, AWalkOffEndsTheGameWithRunnersOn) {
  Fixture f;
  f.Start();
  f.BottomHalf();
  f.m.score.inning = 9;
  f.m.score.runs[0] = f.m.score.inningRuns[0][0] = 3;
  f.m.score.runs[1] = f.m.score.inningRuns[1][0] = 3;
  f.m.dB[0] = f.m.dB[1] = f.m.dB[2] = 1;
  f.m.ballCount = 3;
  f.PitcherOf(0).control = 0;
  const std::uint32_t seed = SeedWhere(2, [](const D& d) { return WideOfTheZone(0, d[0], d[1]); });
  EXPECT_EQ(f.Pitch(seed).outcome, O::kWalk);
  EXPECT_TRUE(EndOfPitch(f.m));
  EXPECT_EQ(f.m.score.inningRuns[1][8], 1);
  EXPECT_EQ(f.m.dB[0] + f.m.dB[1] + f.m.dB[2], 3);
  FinishMatch(f.g, f.m);
  EXPECT_EQ(f.g.ourRuns, 3);
  EXPECT_EQ(f.g.oppRuns, 4);
}

TEST(Game, ATieAfterNineEndsTied) {
  Fixture f;
  f.Start();
  f.BottomHalf();
  f.m.score.inning = 9;
  f.m.score.runs[0] = f.m.score.inningRuns[0][0] = 2;
  f.m.score.runs[1] = f.m.score.inningRuns[1][0] = 2;
  f.m.strikeCount = 2;
  f.m.outCount = 1;
  f.Pitch(1);
  EXPECT_FALSE(EndOfPitch(f.m));  // one out to go
  f.m.strikeCount = 2;
  f.Pitch(1);
  EXPECT_TRUE(EndOfPitch(f.m));
  EXPECT_EQ(static_cast<int>(f.m.score.inning), 10);
  FinishMatch(f.g, f.m);
  EXPECT_EQ(f.g.ourRuns, 2);
  EXPECT_EQ(f.g.oppRuns, 2);
}

TEST(Game, TheLineScoreFollowsTheRuns) {
  Fixture f;
  f.Start();
  f.m.score.inning = 3;
  f.m.score.inningRuns[0][0] = 2;
  f.m.score.inningRuns[0][1] = 1;
  f.m.score.runs[0] = 5;
  EXPECT_FALSE(EndOfPitch(f.m));
  EXPECT_EQ(f.m.score.inningRuns[0][2], 2);
  EXPECT_EQ(f.m.score.inningRuns[1][2], 0);
}

// ------------------------------------------------------------------ pitchers used

TEST(Pitchers, TheRivalChangesItsTiredPitcher) {
  Fixture f;
  for (int k = 10; k < 14; ++k) {
    f.g.cpuFirstSquad[k].pitchType[0] = kSlider;
    f.g.cpuFirstSquad[k].pitchLevel[0] = 10 * k;
    f.g.cpuFirstSquad[k].pitchType[1] = kNoPitch;  // an empty slot's level never counts
    f.g.cpuFirstSquad[k].pitchLevel[1] = 999;
  }
  f.Start();
  f.PitcherOf(1).stamina = 0;
  const std::uint32_t seed = SeedWhere(2, [](const D& d) { return d[0] % 50 < 40 && d[1] % 4 == 1; });
  kit::SeedRand(seed);
  ASSERT_TRUE(RivalPitcherCheck(f.g, f.m));
  EXPECT_EQ(DrawsTaken(seed), 2);
  // Row 1 (b11) comes in; b09 goes to the end of the bench, the others keep their order.
  EXPECT_EQ(f.m.score.pitcherIndex[1], 1);
  EXPECT_STREQ(f.g.usedPitchers[1][1].fullName, "b11");
  EXPECT_STREQ(f.m.enemytemp[9].fullName, "b11");
  const char* bench[] = {"b10", "b12", "b13", "b09"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(f.m.enemytemp[10 + i].fullName, bench[i]);
  EXPECT_EQ(f.m.benchmuch[1], 3);
  EXPECT_EQ(f.m.henka[1], 110);
  // The newcomer's pitches are spent on his copy.
  f.Pitch(5);
  EXPECT_EQ(f.g.usedPitchers[1][1].stamina, 139);
  EXPECT_EQ(f.g.cpuFirstSquad[11].stamina, 140);
  EXPECT_EQ(f.m.score.pitches[1][1], 1);
  EXPECT_EQ(f.m.score.pitches[1][0], 0);
}

// Tired means the draw (% 50) and the stamina together below 40.
TEST(Pitchers, TheRivalTiresBelowForty) {
  struct Case {
    int stamina, draw;
    bool changes;
  };
  for (Case c : {Case{0, 39, true}, Case{1, 39, false}, Case{39, 0, true}, Case{40, 0, false}, Case{-10, 49, true}}) {
    SCOPED_TRACE(testing::Message() << c.stamina << " + " << c.draw);
    Fixture f;
    f.Start();
    f.PitcherOf(1).stamina = c.stamina;
    const std::uint32_t seed = SeedWhere(1, [&](const D& d) { return d[0] % 50 == c.draw; });
    kit::SeedRand(seed);
    EXPECT_EQ(RivalPitcherCheck(f.g, f.m), c.changes);
    EXPECT_EQ(f.m.score.pitcherIndex[1], c.changes ? 1 : 0);
  }
}

// The pitcher the rival takes out is the first of slots 0..9 playing pitcher.
TEST(Pitchers, TheRivalTakesOutTheFirstPitcherOfItsLineup) {
  Fixture f;
  f.g.cpuFirstSquad[8].position = kPitcher;  // a pitcher at the DH, ahead of the one on the mound
  f.Start();
  f.PitcherOf(1).stamina = 0;
  const std::uint32_t seed = SeedWhere(2, [](const D& d) { return d[0] % 50 < 40 && d[1] % 4 == 0; });
  kit::SeedRand(seed);
  ASSERT_TRUE(RivalPitcherCheck(f.g, f.m));
  EXPECT_STREQ(f.m.enemytemp[8].fullName, "b10");
  EXPECT_STREQ(f.m.enemytemp[9].fullName, "b09");
  EXPECT_STREQ(f.m.enemytemp[13].fullName, "b08");
}

TEST(Pitchers, TheRivalRollIsDrawnOnEveryTopHalfPitch) {
  struct Case {
    int stamina, bench;
  };
  for (Case c : {Case{140, 4}, Case{0, 0}}) {  // rested; tired with nobody left
    Fixture f;
    f.Start();
    f.PitcherOf(1).stamina = c.stamina;
    f.m.benchmuch[1] = c.bench;
    kit::SeedRand(9);
    EXPECT_FALSE(RivalPitcherCheck(f.g, f.m));
    EXPECT_EQ(DrawsTaken(9), 1);
    EXPECT_EQ(f.m.score.pitcherIndex[1], 0);
  }
}

TEST(Pitchers, OurPitcherIsTheLastSlotCodedOne) {
  struct Case {
    int codes[10];
    const char* pitcher;
  };
  const Case cases[] = {
      {{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, "a09"},
      {{2, 3, 1, 5, 6, 7, 8, 1, 10, 4}, "a07"},
      {{2, 3, 4, 5, 6, 7, 8, 9, 10, 3}, "a09"},  // nobody coded 1: the tenth slot pitches
  };
  for (const Case& c : cases) {
    Fixture f;
    std::memcpy(f.g.lineupPositions, c.codes, sizeof c.codes);
    f.Start();
    EXPECT_STREQ(f.g.usedPitchers[0][0].fullName, c.pitcher);
  }
}

// The season's pitching line is that of the pitcher on the mound at the end, not the starter's.
TEST(Pitchers, TheSeasonsPitchingLineIsTheLastPitchers) {
  Fixture f;
  f.Start();
  BoxScore& s = f.m.score;
  s.pitcherIndex[0] = 1;
  s.runsAllowed[0][0] = 5, s.runsAllowed[0][1] = 2;
  s.hitsAllowed[0][0] = 9, s.hitsAllowed[0][1] = 3;
  s.pitcherStrikeouts[0][0] = 4, s.pitcherStrikeouts[0][1] = 1;
  s.walksAllowed[0][0] = 6, s.walksAllowed[0][1] = 7;
  s.inningsPitched[0][0] = 5.3, s.inningsPitched[0][1] = 2.0;
  FinishMatch(f.g, f.m);
  const StatsRecord& line = f.g.seasonStats[9];
  EXPECT_EQ(line.runsAllowed, 2);
  EXPECT_EQ(line.hitsAllowed, 3);
  EXPECT_EQ(line.pitcherStrikeouts, 1);
  EXPECT_EQ(line.walksAllowed, 7);
  EXPECT_DOUBLE_EQ(line.inningsPitched, 2.0);
}

TEST(Pitchers, ThePlayersSubstitutions) {
  Fixture f;
  f.g.firstSquad[12].pitchType[0] = kFork;
  f.g.firstSquad[12].pitchLevel[0] = 40;
  f.Start();
  f.m.turn[0] = 3;
  EXPECT_TRUE(PinchHit(f.g, f.m, 1));
  EXPECT_STREQ(f.m.temporary[2].fullName, "a11");
  const char* bench[] = {"a10", "a12", "a13"};
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(f.m.temporary[10 + i].fullName, bench[i]);
  EXPECT_STREQ(f.m.temporary[13].fullName, "a02");  // beyond the bench: out of the game
  EXPECT_EQ(f.m.benchmuch[0], 3);
  EXPECT_FALSE(PinchHit(f.g, f.m, 3));
  EXPECT_FALSE(ChangePitcher(f.g, f.m, 0));  // only while the opponent bats

  f.BottomHalf();
  EXPECT_FALSE(PinchHit(f.g, f.m, 0));  // only while we bat
  EXPECT_EQ(f.m.benchmuch[0], 3);
  EXPECT_STREQ(f.m.temporary[10].fullName, "a10");
  EXPECT_EQ(PitcherSlot(f.g), 9);
  EXPECT_TRUE(ChangePitcher(f.g, f.m, 1));  // bench row 1 is a12
  EXPECT_EQ(f.m.score.pitcherIndex[0], 1);
  EXPECT_STREQ(f.g.usedPitchers[0][1].fullName, "a12");
  EXPECT_STREQ(f.m.temporary[9].fullName, "a12");
  EXPECT_EQ(f.m.henka[0], 40);
  EXPECT_EQ(f.m.benchmuch[0], 2);
  EXPECT_STREQ(f.m.temporary[11].fullName, "a13");
  EXPECT_STREQ(f.m.temporary[12].fullName, "a09");
}

}  // namespace

// The pitcher taken out is the one on the mound (the line-up slot coded 1), also when a natural
// pitcher bats as the DH and the mound is held by a player of another position.
TEST(Pitchers, AChangeReplacesThePitcherOnTheMoundNotAPitcherAtDh) {
  Fixture f;
  f.g.firstSquad[8].position = kPitcher;   // bats as the DH (code 10)
  f.g.firstSquad[9].position = kFirstBase; // pitches (code 1)
  f.Start();
  f.BottomHalf();
  EXPECT_EQ(PitcherSlot(f.g), 9);
  ASSERT_TRUE(ChangePitcher(f.g, f.m, 0));
  EXPECT_STREQ(f.m.temporary[8].fullName, "a08");
  EXPECT_STREQ(f.m.temporary[9].fullName, "a10");
  EXPECT_STREQ(f.g.usedPitchers[0][1].fullName, "a10");
  // With no slot coded 1 the tenth slot is the mound.
  int codes[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 3};
  std::memcpy(f.g.lineupPositions, codes, sizeof codes);
  EXPECT_EQ(PitcherSlot(f.g), 9);
  codes[4] = 1;
  std::memcpy(f.g.lineupPositions, codes, sizeof codes);
  EXPECT_EQ(PitcherSlot(f.g), 4);
}
