// The engine behind match.h's steps, inline so that a game's loop compiles into one function:
// one object plays a whole game's pitches, keeping what stays fixed for a plate appearance and
// the line score's running sum instead of working them out again on every pitch. The public
// steps build a fresh one per call, so they read every value anew.
#pragma once

#include <algorithm>
#include <cstdint>

#include "match/match.h"
#include "match/wrapping.h"
#include "platform/kit.h"

namespace match_detail {

using wrapping::Add;
using wrapping::Mul;
using wrapping::S;
using wrapping::Sub;
using wrapping::U;

// Who stands where nobody was put: a blank record (no range, no glove, no bat). A missing
// catcher calls no game (lead 500 is neutral) and has no arm, so nearly every runner who
// tries is safe.
inline const PlayerRecord kNobody{};
inline const PlayerRecord kNoCatcher = [] {
  PlayerRecord r{};
  r.catcherLead = 500;
  return r;
}();

struct FielderRow {
  int lastSpot;  // the row covers hitSpot up to this value
  int position;
  int outCode;
  int errorCode;
  std::uint32_t errorThreshold;
};
// By hitDirection (left, centre, right), three rows each, by hitSpot.
constexpr FielderRow kFielderTable[3][3] = {
    {{15, kThirdBase, kGroundOutThird, kErrorThird, 8100},
     {21, kLeftField, kFlyOutLeft, kErrorLeft, 3100},
     {29, kShortstop, kGroundOutShort, kErrorShort, 9100}},
    {{11, kShortstop, kGroundOutShort, kErrorShort, 9100},
     {23, kSecondBase, kGroundOutSecond, kErrorSecond, 7800},
     {29, kCenterField, kFlyOutCenter, kErrorCenter, 3500}},
    {{10, kFirstBase, kGroundOutFirst, kErrorFirst, 7100},
     {17, kSecondBase, kGroundOutSecond, kErrorSecond, 7800},
     {29, kRightField, kFlyOutRight, kErrorRight, 3300}},
};

// Season records belong to first-squad slots; a blank stand-in in an empty slot earns none.
inline StatsRecord* SeasonRecord(GameState& g, int slot) {
  if (slot < 0 || slot >= std::min(g.firstSquadCount, kStatsRecords)) return nullptr;
  return &g.seasonStats[slot];
}

// The ninth inning's bottom half has ended, or side 1 leads in it (or after the top of it).
inline bool GameOver(const BoxScore& score) {
  const int inning = static_cast<int>(score.inning);
  const int end = static_cast<int>(score.endInning);
  if (inning == end) return true;
  return inning == end - 1 && score.topHalf == 0 && score.runs[1] > score.runs[0];
}

// The rival's pitcher-change test: -1, or the bench row whose pitcher comes in. `draw` is the
// generator.
template <typename Draw>
inline int RollRivalPitcher(const GameState& g, const MatchState& m, Draw draw) {
  const PlayerRecord& pitcher = g.usedPitchers[1][m.score.pitcherIndex[1]];
  // The draw is made on every top-half pitch, even when the bench is empty.
  const bool tired = Add(draw() % 50, pitcher.stamina) < 40;
  if (!tired || m.benchmuch[1] <= 0) return -1;
  return draw() % m.benchmuch[1];
}

inline PlayerRecord* Roster(MatchState& m, int side) { return side == 0 ? m.temporary : m.enemytemp; }

inline const PlayerRecord& Fielder(MatchState& m, int side, int position) {
  int slot = m.fielderSlot[side][position];
  return slot < 0 ? kNobody : Roster(m, side)[slot];
}

inline const PlayerRecord& Catcher(MatchState& m, int side) {
  int slot = m.catcherSlot[side];
  return slot < 0 ? kNoCatcher : Roster(m, side)[slot];
}

// x % d for a draw of the generator (0..32767) by a divisor that stays fixed for a while, with
// a multiply in place of the division: floor(x * ceil(2^32 / d) / 2^32) is x / d exactly for
// every x below 2^15 and every d from 1 below 2^17.
class Remainder {
 public:
  void SetDivisor(std::uint32_t d) {
    divisor_ = d;
    magic_ = ((std::uint64_t{1} << 32) + d - 1) / d;
  }
  int Of(int x) const {
    const std::uint64_t quotient = (static_cast<std::uint64_t>(x) * magic_) >> 32;
    return x - static_cast<int>(quotient * divisor_);
  }

 private:
  std::uint64_t divisor_ = 1;
  std::uint64_t magic_ = std::uint64_t{1} << 32;
};

enum class RunnerEvent { kSingle, kDouble, kTriple, kHomeRun, kWalk, kError };

// The generator's step is affine (state * a + c, modulo 2^32), and so are two and three steps:
// a pitch works out its second and third state straight from its first, so its early draws do
// not wait on one another. Taken from the kit's own generator, stepped from 0 and from 1.
struct RandJumps {
  std::uint32_t mul[4];
  std::uint32_t add[4];
};
inline const RandJumps kRandJumps = [] {
  RandJumps jumps{};
  std::uint32_t fromZero = 0, fromOne = 1;
  for (int k = 0; k < 4; ++k) {
    jumps.mul[k] = fromOne - fromZero;
    jumps.add[k] = fromZero;
    kit::NextRand(fromZero);
    kit::NextRand(fromOne);
  }
  return jumps;
}();
// The state `steps` (0..3) steps after `state`, and the number that state gives.
inline std::uint32_t RandJump(std::uint32_t state, int steps) {
  return state * kRandJumps.mul[steps] + kRandJumps.add[steps];
}
inline int RandValue(std::uint32_t state) { return static_cast<int>((state >> 16) & 0x7FFF); }

// The engine draws from its own copy of the kit's generator state, which stays in a register
// through a pitch; it hands the state back when it goes (or at Flush), so the draws are the
// kit's own sequence. Nothing else may draw while an engine lives, except after a Flush and
// before a Reload.
template <bool kReport>
class Engine {
 public:
  Engine(GameState& g, MatchState& m) : g_(g), m_(m), rand_(kit::RandState()) {}
  ~Engine() { Flush(); }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  void Flush() const { kit::SeedRand(static_cast<std::uint32_t>(rand_)); }
  void Reload() { rand_ = kit::RandState(); }

  // One pitch for the side at bat; with kReport, what happened goes into `report` (which the
  // caller has cleared).
  void Pitch(MatchForm form, PitchReport* report = nullptr);
  // The rival's pitcher-change test and change; true when the pitcher changed.
  bool RivalPitcherCheck();
  // The line score and the end test, with the earlier innings' runs kept between calls. Only
  // this engine may change the box score between its calls.
  bool EndOfPitch();

 private:
  // The fields a pitch reads over and over are 64-bit (or bool, or pointers): the box score's
  // 32- and 16-bit stores cannot alias them, so the compiler keeps them in registers.
  using Wide = std::int64_t;

  // What the fielding side's pitcher and catcher bring to every pitch they work together. Each
  // holds a 32-bit value (see Wide above).
  struct BatteryValues {
    Remainder scatterWidth;        // W of the pitch's location
    std::int64_t scatterHalf;      // H
    std::int64_t swingAgainst;     // 5 velocity + sharpness + (catcherLead - 500), wrapped
    std::uint64_t chaseThreshold;  // unsigned 32-bit
    std::int64_t catcherArm;       // armStrength + throwingSpeed
    std::int64_t catcherAccuracy;  // throwingAccuracy / 100
  };
  // The fielding side's fielder by position: his range and his glove.
  struct FieldValues {
    std::int64_t range[10];
    std::uint64_t catching[10];
  };

  // Writes to the view's report; compiled away when nobody reads it.
  template <typename Write>
  void Note(Write write) {
    if constexpr (kReport) write(*report_);
  }
  // The next number of the generator.
  int Draw() {
    std::uint32_t state = static_cast<std::uint32_t>(rand_);
    const int value = kit::NextRand(state);
    rand_ = state;
    return value;
  }
  void StartPlateAppearance();
  void StartBattery();
  void FindFieldValues(Wide side);
  bool BlowOut() const { return m_.score.runs[b_] > 30; }
  std::int32_t SwingValue();
  void Take(bool inZone);
  void Swing(bool inZone);
  void Strikeout(int code);
  void WeakGrounder();
  void Walk();
  void ApplySteal(bool insideGrounder);
  void BallInPlay();
  void RecordHit(int kind, int direction);
  void AdvanceRunners(RunnerEvent event);
  void EndPlateAppearance(int code);
  void AddInningsPitched();
  void RecordOut();
  void ScoreRun();
  void AdvanceTurn() { m_.turn[b_] = m_.turn[b_] == 9 ? 1 : m_.turn[b_] + 1; }  // 1 .. 9, 1 ..
  void EndHalfInning();

  GameState& g_;
  MatchState& m_;

  // The generator's state (32 bits of it).
  std::uint64_t rand_;

  // The plate appearance in progress (set with pa_). The sides, the batter's slot and the
  // pitcher are fixed for the whole pitch: a third out flips topHalf, but the out, the at-bat
  // and the turn stay with this side.
  bool watched_ = false;
  Wide b_ = 0, f_ = 1, s_ = 0, pi_ = 0;
  PlayerRecord* pitcher_ = nullptr;
  PlayerRecord* batter_ = nullptr;
  Wide steal_ = 0;
  PitchReport* report_ = nullptr;

  bool paValid_ = false;
  std::int64_t swingBase_ = 0;  // contactValue before its draw, for this batter
  bool batteryValid_[kSides] = {false, false};
  BatteryValues battery_[kSides]{};
  bool fieldValid_[kSides] = {false, false};
  FieldValues field_[kSides]{};

  // The line score and the end test read only the inning, the half and the runs: after a pitch
  // that changed none of them, EndOfPitch would write what the cells already hold.
  bool scoreChanged_ = true;
  int sumInning_ = 0;                         // the inning runsBefore_ was summed for, 0 for none
  std::int32_t runsBefore_[kSides] = {0, 0};  // runs of innings 1 .. sumInning_ - 1
};

// ------------------------------------------------------------------ the rules, inline

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::StartPlateAppearance() {
  b_ = m_.score.topHalf ? 0 : 1;
  f_ = 1 - b_;
  s_ = m_.turn[b_] - 1;
  pi_ = m_.score.pitcherIndex[f_];
  pitcher_ = &g_.usedPitchers[f_][pi_];
  batter_ = &Roster(m_, static_cast<int>(b_))[s_];

  if (!batteryValid_[f_]) StartBattery();
  const BatteryValues& battery = battery_[f_];
  const std::uint32_t contact = pitcher_->hand == kLeftHanded ? batter_->contactLeft : batter_->contactRight;
  // 2 contact - 5 velocity - sharpness - (catcherLead - 500), all wrapping.
  swingBase_ = Sub(Mul(2, S(contact)), static_cast<std::int32_t>(battery.swingAgainst));
  paValid_ = true;
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::StartBattery() {
  BatteryValues& battery = battery_[f_];
  // Control is capped so the scatter width stays positive (1..750).
  if (pitcher_->control >= 1499) pitcher_->control = 1498;
  const std::int32_t control = S(pitcher_->control);
  battery.scatterWidth.SetDivisor(static_cast<std::uint32_t>((1500 - control) / 2));
  battery.scatterHalf = (1500 - control) / 4;
  const PlayerRecord& catcher = Catcher(m_, static_cast<int>(f_));
  battery.swingAgainst =
      Add(Add(Mul(5, S(pitcher_->velocity)), S(pitcher_->sharpness)), Sub(S(catcher.catcherLead), 500));
  battery.chaseThreshold = pitcher_->velocity + pitcher_->sharpness / 2 + U(m_.henka[f_]);
  battery.catcherArm = S(catcher.armStrength + catcher.throwingSpeed);
  battery.catcherAccuracy = S(catcher.throwingAccuracy / 100);
  batteryValid_[f_] = true;
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::FindFieldValues(Wide side) {
  FieldValues& field = field_[side];
  for (int position = 0; position < 10; ++position) {
    const PlayerRecord& fielder = Fielder(m_, static_cast<int>(side), position);
    field.range[position] = S(fielder.speed + fielder.firstStep);
    field.catching[position] = fielder.catching;
  }
  fieldValid_[side] = true;
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::Pitch(MatchForm form, PitchReport* report) {
  watched_ = form == MatchForm::kWatched;
  if (!paValid_) StartPlateAppearance();
  steal_ = 0;
  report_ = report;
  Note([&](PitchReport& r) {
    r.batterSide = static_cast<int>(b_);
    r.batterSlot = static_cast<int>(s_);
  });

  const BatteryValues& battery = battery_[f_];
  const int half = static_cast<int>(battery.scatterHalf);
  // The pitch's offset from the aim point is (across / 3, down / 2), each rounded toward zero.
  // The first three draws of the pitch (the second two, and the decision when no runner tries
  // to steal) come straight from its first state.
  const std::uint32_t start = static_cast<std::uint32_t>(rand_);
  const std::uint32_t second = RandJump(start, 2), third = RandJump(start, 3);
  const int across = battery.scatterWidth.Of(RandValue(RandJump(start, 1))) - half;
  const int down = battery.scatterWidth.Of(RandValue(second)) - half;
  rand_ = second;
  Note([&](PitchReport& r) {
    r.dx = across / 3;
    r.dy = down / 2;
  });

  pitcher_->stamina = Sub(pitcher_->stamina, 1);
  m_.score.pitches[f_][pi_] += 1;

  // The runner on first decides before the outcome; the steal stands only after some outcomes.
  // He may go when first is taken and second free (third either way) and he outruns the
  // catcher's arm by more than 100. (The runner's slot is read before first base is: it always
  // names a working-roster record.)
  const PlayerRecord& runner = Roster(m_, static_cast<int>(b_))[m_.dBr[0]];
  std::int32_t arm = static_cast<std::int32_t>(battery.catcherArm);
  const std::int32_t run = S(runner.speed + runner.stealing);
  // One draw, after the steal's, decides whether the batter goes after the pitch (below).
  int decision;
  if ((m_.dB[0] == 1) & (m_.dB[1] == 0) & (Sub(run, arm) > 100)) {
    if (Draw() % 3 == 0) {
      if (battery.catcherAccuracy < Draw() % 100) arm = Sub(arm, 200);
      steal_ = Draw() % 300 + 250 < Sub(run, arm) ? 1 : 2;
    }
    decision = Draw();
  } else {
    rand_ = third;
    decision = RandValue(third);
  }

  // -65 < dx < 20 and -84 < dy < 25, that is -194 <= across <= 59 and -167 <= down <= 49 (no
  // division waits on the draws), as two unsigned range tests that need no branch.
  const bool inZone = (static_cast<unsigned>(across + 194) < 254u) & (static_cast<unsigned>(down + 167) < 217u);
  Note([&](PitchReport& r) { r.inZone = inZone; });
  // Out of the zone the blow-out rule lowers the batter's eye before he decides.
  if (BlowOut() && !inZone) batter_->battingEye -= 260;  // unsigned: wraps below 260
  // In the zone four in five swing; out of it he chases when the decision's draw times his eye
  // falls below the pitch's deception. The two forms of the decision are worked out side by
  // side, so the pitch branches once on it.
  const bool chases = static_cast<std::uint32_t>(decision % 10) * batter_->battingEye < battery.chaseThreshold;
  const bool swings = decision % 5 < 4;
  if (inZone ? swings : chases) {
    Swing(inZone);
  } else {
    Take(inZone);
  }
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::Take(bool inZone) {
  // A called strike or a ball; only the third strike or the fourth ball ends the at-bat.
  m_.strikeCount += inZone;
  m_.ballCount += !inZone;
  if (m_.strikeCount >= 3) {
    Note([](PitchReport& r) { r.outcome = PitchOutcome::kStrikeoutLooking; });
    Strikeout(kStrikeoutLooking);
  } else if (m_.ballCount >= 4) {
    Walk();
  } else {
    Note([&](PitchReport& r) { r.outcome = inZone ? PitchOutcome::kCalledStrike : PitchOutcome::kBall; });
    ApplySteal(false);
  }
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::Swing(bool inZone) {
  std::int32_t value = SwingValue();
  if (BlowOut()) {
    // The side 0 and side 1 values of a chase swap between the forms.
    const bool wide = !watched_ == (b_ == 0);
    value = inZone ? (watched_ ? 2 * (Draw() % 50) : 3 * (Draw() % 90))
                   : (wide ? 3 * (Draw() % 250) : 2 * (Draw() % 200));
  }
  int direction = 0;
  if (!inZone) {
    Note([](PitchReport& r) { r.chased = true; });
    direction = Draw() % 3;
  }
  // What the swing made of it, as one level: 0 a miss, 1 a weak grounder, 2 a foul, 3 a ball in
  // play, 4 a chased single. In the zone: 50 or less a miss, 51..90 weak, 91..170 foul, 171 or
  // more in play. On a chase: 651 or more a single nobody can stop, 301..649 foul, and 650 or
  // 300 or less a miss.
  const int inZoneLevel = (value >= 51) + (value >= 91) + (value >= 171);
  const int chaseLevel = 2 * (value >= 301 && value != 650) + 2 * (value >= 651);
  const int level = inZone ? inZoneLevel : chaseLevel;
  if (level == 1) {
    WeakGrounder();
  } else if (level == 3) {
    BallInPlay();
  } else if (level == 4) {
    Note([&](PitchReport& r) {
      r.outcome = PitchOutcome::kHit;
      r.direction = direction;
    });
    RecordHit(0, direction);
    AdvanceRunners(RunnerEvent::kSingle);
    AdvanceTurn();
  } else {
    // A miss is a strike, the third one a strikeout; a foul is a strike only below two.
    const bool miss = level == 0;
    m_.strikeCount += miss | (m_.strikeCount < 2);
    if (m_.strikeCount >= 3) {
      Note([](PitchReport& r) { r.outcome = PitchOutcome::kStrikeoutSwinging; });
      Strikeout(kStrikeoutSwinging);
      return;
    }
    Note([&](PitchReport& r) { r.outcome = miss ? PitchOutcome::kSwingingStrike : PitchOutcome::kFoul; });
    if (steal_ != 0 && miss) ApplySteal(false);  // a foul drops the steal
  }
}

template <bool kReport>
[[gnu::always_inline]] inline std::int32_t Engine<kReport>::SwingValue() {
  return Mul(static_cast<std::int32_t>(swingBase_), Draw() % 10);
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::Strikeout(int code) {
  EndPlateAppearance(code);
  RecordOut();  // the strikeout's one out
  m_.score.atBats[b_][s_] += 1;
  m_.score.strikeouts[b_][s_] += 1;
  m_.score.pitcherStrikeouts[f_][pi_] += 1;
  AdvanceTurn();
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::WeakGrounder() {
  Note([](PitchReport& r) { r.outcome = PitchOutcome::kWeakGrounder; });
  EndPlateAppearance(kGroundOutFirst + Draw() % 4);
  AddInningsPitched();
  m_.score.atBats[b_][s_] += 1;
  ApplySteal(true);  // a runner caught here is out before the batter
  m_.outCount += 1;
  if (m_.outCount >= 3) EndHalfInning();
  AdvanceTurn();
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::Walk() {
  Note([](PitchReport& r) { r.outcome = PitchOutcome::kWalk; });
  EndPlateAppearance(kWalk);
  m_.score.walks[b_][s_] += 1;
  m_.score.walksAllowed[f_][pi_] += 1;
  AdvanceRunners(RunnerEvent::kWalk);
  AdvanceTurn();
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::ApplySteal(bool insideGrounder) {
  if (steal_ == 0) return;
  Note([&](PitchReport& r) { r.stealResult = static_cast<int>(steal_); });
  const int runner = m_.dBr[0];
  if (steal_ == 1) {
    m_.dB[0] = 0;
    m_.dB[1] = 1;
    m_.dBr[1] = runner;
    m_.score.stolenBases[b_][runner] += 1;
    return;
  }
  m_.dB[0] = 0;
  m_.outCount += 1;  // no innings pitched for a runner caught stealing
  if (b_ == 0) {
    if (StatsRecord* season = SeasonRecord(g_, runner)) season->caughtStealing += 1;
  }
  if (m_.outCount >= 3 && !insideGrounder) EndHalfInning();
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::BallInPlay() {
  const int direction = Draw() % 3;
  const int spot = Draw() % 30;
  const FielderRow* rows = kFielderTable[direction];
  const FielderRow* row = rows + (spot > rows[0].lastSpot) + (spot > rows[1].lastSpot);
  if (!fieldValid_[f_]) FindFieldValues(f_);
  const FieldValues& field = field_[f_];
  Note([&](PitchReport& r) {
    r.direction = direction;
    r.fielder = row->position;
  });

  const std::int32_t range = static_cast<std::int32_t>(field.range[row->position]);
  if (Draw() % 500 < Sub(400, range / 50)) {
    const std::int32_t strength = Sub(Add(S(batter_->power), S(batter_->wrist / 3)), S(pitcher_->pitchPower));
    const std::int32_t power = Mul(strength, Draw() % 5);
    const int kind = power < 150 ? 0 : power < 280 ? 1 : power < 300 ? 2 : 3;
    Note([&](PitchReport& r) {
      r.outcome = PitchOutcome::kHit;
      r.hitKind = kind;
    });
    RecordHit(kind, direction);
    AdvanceRunners(static_cast<RunnerEvent>(kind));
    AdvanceTurn();
    return;
  }
  const std::uint32_t drop =
      static_cast<std::uint32_t>(Draw() % 100) * static_cast<std::uint32_t>(field.catching[row->position]);
  if (drop < row->errorThreshold) {
    Note([](PitchReport& r) { r.outcome = PitchOutcome::kError; });
    EndPlateAppearance(row->errorCode);
    m_.score.atBats[b_][s_] += 1;
    AdvanceRunners(RunnerEvent::kError);
    AdvanceTurn();
    return;
  }
  Note([](PitchReport& r) { r.outcome = PitchOutcome::kFieldedOut; });
  EndPlateAppearance(row->outCode);
  RecordOut();
  m_.score.atBats[b_][s_] += 1;
  AdvanceTurn();
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::RecordHit(int kind, int direction) {
  EndPlateAppearance(kSingleLeft + 4 * direction + kind);
  m_.score.atBats[b_][s_] += 1;
  m_.score.hits[b_][s_] += 1;
  m_.score.hitsAllowed[f_][pi_] += 1;
  if (kind == 3) m_.score.homeRuns[b_][s_] += 1;
  if (b_ == 0 && (kind == 1 || kind == 2)) {
    if (StatsRecord* season = SeasonRecord(g_, static_cast<int>(s_))) {
      if (kind == 1) season->doubles += 1;
      if (kind == 2) season->triples += 1;
    }
  }
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::AdvanceRunners(RunnerEvent event) {
  std::uint8_t* on = m_.dB;
  std::int32_t* who = m_.dBr;
  const std::int32_t batter = static_cast<std::int32_t>(s_);
  switch (event) {
    case RunnerEvent::kSingle:
    case RunnerEvent::kError: {
      const bool firstWasFree = on[0] == 0;
      if (on[2]) ScoreRun();
      on[2] = on[1];
      who[2] = who[1];
      on[1] = on[0];
      who[1] = who[0];
      on[0] = 1;
      who[0] = batter;
      // A single with first base free stretches into a double for a good base runner.
      if (event == RunnerEvent::kSingle && firstWasFree &&
          static_cast<std::uint32_t>(Draw() % 3000 + 1000) < batter_->baseRunning) {
        on[0] = 0;
        on[1] = 1;
        who[1] = batter;
      }
      break;
    }
    case RunnerEvent::kDouble:
      if (on[2]) ScoreRun();
      if (on[1]) ScoreRun();
      on[2] = on[0];
      who[2] = who[0];
      on[1] = 1;
      who[1] = batter;
      on[0] = 0;
      break;
    case RunnerEvent::kTriple:
      for (int base = 2; base >= 0; --base) {
        if (on[base]) ScoreRun();
      }
      on[0] = on[1] = 0;
      on[2] = 1;
      who[2] = batter;
      break;
    case RunnerEvent::kHomeRun:
      for (int base = 2; base >= 0; --base) {
        if (on[base]) ScoreRun();
      }
      ScoreRun();
      on[0] = on[1] = on[2] = 0;
      break;
    case RunnerEvent::kWalk:
      // Only forced runners move.
      if (on[0]) {
        if (on[1]) {
          if (on[2]) ScoreRun();
          on[2] = 1;
          who[2] = who[1];
        }
        on[1] = 1;
        who[1] = who[0];
      }
      on[0] = 1;
      who[0] = batter;
      break;
  }
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::EndPlateAppearance(int code) {
  std::uint8_t* count = b_ == 0 ? m_.d3A : m_.d3B;
  const int column = count[s_];
  if (column < kPaColumns) {
    m_.score.paResult[b_][s_][column] = static_cast<std::uint16_t>(code);
    m_.score.paInning[b_][s_][column] = static_cast<std::uint8_t>(m_.score.inning);
  }
  if (count[s_] < 255) count[s_] += 1;
  m_.strikeCount = 0;
  m_.ballCount = 0;
  Note([&](PitchReport& r) { r.code = code; });
  paValid_ = false;  // the next pitch is to the next batter
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::AddInningsPitched() {
  double& ip = m_.score.inningsPitched[f_][pi_];
  ip += 0.3;
  // The fraction of a non-negative value, exactly as the floating remainder by 1.0 gives it;
  // adding 0 leaves a non-negative value as it is.
  const bool roundUp = ip - static_cast<double>(static_cast<std::int64_t>(ip)) > 0.8;
  ip += roundUp ? 0.1 : 0.0;
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::RecordOut() {
  AddInningsPitched();
  m_.outCount += 1;
  if (m_.outCount >= 3) EndHalfInning();
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::ScoreRun() {
  m_.score.runs[b_] += 1;
  m_.score.runsBattedIn[b_][s_] += 1;
  m_.score.runsAllowed[f_][pi_] += 1;
  Note([](PitchReport& r) { r.runs += 1; });
  scoreChanged_ = true;
}

template <bool kReport>
[[gnu::always_inline]] inline void Engine<kReport>::EndHalfInning() {
  m_.outCount = 0;
  m_.dB[0] = m_.dB[1] = m_.dB[2] = 0;
  m_.strikeCount = 0;
  m_.ballCount = 0;
  if (m_.score.topHalf == 1) {
    m_.score.topHalf = 0;
  } else {
    m_.score.topHalf = 1;
    m_.score.inning = m_.score.inning + 1;
  }
  paValid_ = false;
  scoreChanged_ = true;
}

template <bool kReport>
[[gnu::always_inline]] inline bool Engine<kReport>::RivalPitcherCheck() {
  const int row = RollRivalPitcher(g_, m_, [this] { return Draw(); });
  if (row < 0) return false;
  ChangeRivalPitcher(g_, m_, row);
  // A new pitcher throws to the batter, and he may have taken a fielder's slot.
  paValid_ = false;
  batteryValid_[1] = false;
  fieldValid_[1] = false;
  return true;
}

template <bool kReport>
[[gnu::always_inline]] inline bool Engine<kReport>::EndOfPitch() {
  if (!scoreChanged_) return false;
  scoreChanged_ = false;
  BoxScore& score = m_.score;
  const int inning = static_cast<int>(score.inning);
  if (inning >= 1 && inning <= kInnings) {
    if (inning != sumInning_) {
      for (int t = 0; t < kSides; ++t) {
        std::int32_t before = 0;
        for (int i = 0; i < inning - 1; ++i) before += score.inningRuns[t][i];
        runsBefore_[t] = before;
      }
      sumInning_ = inning;
    }
    for (int t = 0; t < kSides; ++t) score.inningRuns[t][inning - 1] = score.runs[t] - runsBefore_[t];
  }
  return GameOver(score);
}


}  // namespace match_detail
