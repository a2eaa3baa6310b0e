// The match engine: set-up, the pitch, the ball in play, runners, bookkeeping, the end of the
// game, the statistics written back, and the substitutions.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "match/match.h"
#include "match/wrapping.h"

#include "platform/banned.h"

namespace {

using wrapping::Add;
using wrapping::Mul;
using wrapping::S;
using wrapping::Sub;
using wrapping::U;

// Who stands where nobody was put: a blank record (no range, no glove, no bat). A missing
// catcher calls no game (lead 500 is neutral) and has no arm, so nearly every runner who
// tries is safe.
const PlayerRecord kNobody{};
// Every field except the lead is zero-initialised, so throwing values are nil while the lead term
// in SwingValue cancels out.
PlayerRecord MakeNoCatcher() {
  PlayerRecord r{};
  r.catcherLead = 500;
  return r;
}
const PlayerRecord kNoCatcher = MakeNoCatcher();

// One band of hitSpot for one hit direction: who fields the ball and which result codes record an
// out or an error.
struct FielderRow {
  int lastSpot;  // the row covers hitSpot up to this value
  int position;
  int outCode;
  int errorCode;
  // BallInPlay compares Rand() % 100 times the fielder's catching against this and calls an error
  // when the product is below it; with catching 100 and 8100, draws 0 to 80 err, 81 percent.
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

// The first four are declared in hit-kind order so BallInPlay can cast its kind 0 to 3 (single to
// home run) straight into this enum.
enum class RunnerEvent { kSingle, kDouble, kTriple, kHomeRun, kWalk, kError };

// Sums the levels of every slot holding a pitch type, with wrapping addition; the result becomes
// henka, which raises the threshold a batter must beat to lay off a ball outside the zone.
std::int32_t BreakingBallTotal(const PlayerRecord& p) {
  std::int32_t sum = 0;
  for (int j = 0; j < 7; ++j) {
    if (p.pitchType[j] != kNoPitch) sum = Add(sum, p.pitchLevel[j]);
  }
  return sum;
}

int ClampCount(int count) { return std::clamp(count, 0, kWorkingRoster); }

// The slot k whose line-up code is 1, the last one; the tenth slot when none is.
int LineupPitcherSlot(const GameState& g) {
  int p = -1;
  for (int k = 0; k < 10; ++k) {
    if (g.lineupPositions[k] == kPitcher) p = k;
  }
  return p < 0 ? 9 : p;
}

// Season records belong to first-squad slots; a blank stand-in in an empty slot earns none.
StatsRecord* SeasonRecord(GameState& g, int slot) {
  // Bounded by both the squad's player count and the size of the season table, so a slot past
  // either gets null and callers skip the write.
  if (slot < 0 || slot >= std::min(g.firstSquadCount, kStatsRecords)) return nullptr;
  return &g.seasonStats[slot];
}

// For positions 1 to 9, records the first batting slot playing there; index 0 is unused. The
// catcher slot is overwritten on each match, so it ends as the last catcher. The hero's side takes
// positions from the line-up, the CPU side from each record's own position.
void FindFielders(const GameState& g, MatchState& m, int side) {
  std::int8_t* slots = m.fielderSlot[side];
  std::fill(slots, slots + 10, static_cast<std::int8_t>(-1));
  m.catcherSlot[side] = -1;
  for (int k = 0; k < kBattingSlots; ++k) {
    int position = side == 0 ? g.lineupPositions[k] : m.enemytemp[k].position;
    if (position < 1 || position > 9) continue;
    if (slots[position] < 0) slots[position] = static_cast<std::int8_t>(k);
    if (position == kCatcher) m.catcherSlot[side] = static_cast<std::int8_t>(k);
  }
}

PlayerRecord* Roster(MatchState& m, int side) { return side == 0 ? m.temporary : m.enemytemp; }

// A position nobody holds gets the blank kNobody record, so lookups never index with -1.
const PlayerRecord& Fielder(MatchState& m, int side, int position) {
  int slot = m.fielderSlot[side][position];
  return slot < 0 ? kNobody : Roster(m, side)[slot];
}

const PlayerRecord& Catcher(MatchState& m, int side) {
  int slot = m.catcherSlot[side];
  return slot < 0 ? kNoCatcher : Roster(m, side)[slot];
}

// Goes through m.tmp as scratch space, so whatever m.tmp held before is overwritten.
void SwapRecords(MatchState& m, PlayerRecord& a, PlayerRecord& b) {
  m.tmp = a;
  a = b;
  b = m.tmp;
}

// Moves the record at bench row `row` to the end of a bench of `bench` records, keeping the
// others' order, as the substitutions do with a player who leaves the game.
void MoveToBenchEnd(MatchState& m, PlayerRecord* roster, int row, int bench) {
  // Bench rows are counted from roster index 10; for example row 1 of a bench of 4 swaps 11 with
  // 12, then 12 with 13, leaving the record that was at 11 at 13.
  for (int i = row; i < bench - 1; ++i) SwapRecords(m, roster[10 + i], roster[10 + i + 1]);
}

// One pitch in progress: the sides, the people and the draws' bookkeeping.
class Pitch {
 public:
  // Side 0 bats in the top half. turn is 1-based, hence the - 1. pitcher_ refers to the copy in
  // usedPitchers, so stamina and control changes stay on that copy rather than on the roster
  // record.
  Pitch(GameState& g, MatchState& m, MatchForm form)
      : g_(g),
        m_(m),
        form_(form),
        b_(m.score.topHalf ? 0 : 1),
        f_(1 - b_),
        s_(m.turn[b_] - 1),
        pi_(m.score.pitcherIndex[f_]),
        pitcher_(g.usedPitchers[f_][pi_]),
        batter_(Roster(m, b_)[s_]) {
    report_.batterSide = b_;
    report_.batterSlot = s_;
  }

  PitchReport Play();

 private:
  bool BlowOut() const { return m_.score.runs[b_] > 30; }
  std::int32_t SwingValue();
  void Strike(bool swinging);
  void Strikeout(int code);
  void Foul();
  void WeakGrounder();
  void Ball();
  void ApplySteal(bool insideGrounder);
  void BallInPlay();
  void RecordHit(int kind, int direction);
  void AdvanceRunners(RunnerEvent event);
  void EndPlateAppearance(int code);
  void AddInningsPitched();
  void RecordOut();
  void ScoreRun();
  void AdvanceTurn() { m_.turn[b_] = m_.turn[b_] % 9 + 1; }
  void EndHalfInning();

  GameState& g_;
  MatchState& m_;
  MatchForm form_;
  // The batting and fielding sides, the batter's slot and the pitcher are fixed for the whole
  // pitch: a third out flips topHalf, but the out, the at-bat and the turn stay with this side.
  const int b_, f_, s_, pi_;
  PlayerRecord& pitcher_;
  PlayerRecord& batter_;
  // 0 means no steal attempt this pitch, 1 a runner who gets to second, 2 one caught.
  int steal_ = 0;
  PitchReport report_;
};

PitchReport Pitch::Play() {
  // Control is capped so the scatter width stays positive.
  if (pitcher_.control >= 1499) pitcher_.control = 1498;
  const std::int32_t control = S(pitcher_.control);
  const std::int32_t w = (1500 - control) / 2;
  const std::int32_t h = (1500 - control) / 4;
  // With control 900, w = 300 and h = 150, so each draw spans -150 to 149 and dx lands in -50 to
  // 49 while dy lands in -75 to 74, before the zone test below.
  const int dx = (kit::Rand() % w - h) / 3;
  const int dy = (kit::Rand() % w - h) / 2;
  report_.dx = dx;
  report_.dy = dy;

  // Stamina falls by one on every pitch; RivalPitcherRoll reads it to decide when the CPU pitcher
  // tires.
  pitcher_.stamina = Sub(pitcher_.stamina, 1);
  m_.score.pitches[f_][pi_] += 1;

  // The runner on first decides before the outcome; the steal stands only after some outcomes.
  if (m_.dB[0] == 1 && m_.dB[1] == 0) {
    const PlayerRecord& catcher = Catcher(m_, f_);
    const PlayerRecord& runner = Roster(m_, b_)[m_.dBr[0]];
    std::int32_t arm = S(catcher.armStrength + catcher.throwingSpeed);
    const std::int32_t accuracy = S(catcher.throwingAccuracy / 100);
    const std::int32_t run = S(runner.speed + runner.stealing);
    if (Sub(run, arm) > 100 && kit::Rand() % 3 == 0) {
      if (accuracy < kit::Rand() % 100) arm = Sub(arm, 200);
      steal_ = kit::Rand() % 300 + 250 < Sub(run, arm) ? 1 : 2;
    }
  }

  report_.inZone = -65 < dx && dx < 20 && -84 < dy && dy < 25;
  if (report_.inZone) {
    // A pitch in the zone is swung at four times in five. Swing values of 171 or more go into
    // play, 91 to 170 foul, 51 to 90 become a weak grounder, and 50 or less is a swinging strike.
    if (kit::Rand() % 5 < 4) {
      std::int32_t value = SwingValue();
      // Once the batting side passes 30 runs the swing is replaced by a draw: at most 98 when
      // watched, so never in play, otherwise up to 267.
      if (BlowOut()) value = form_ == MatchForm::kWatched ? 2 * (kit::Rand() % 50) : 3 * (kit::Rand() % 90);
      if (value >= 171) {
        BallInPlay();
      } else if (value >= 91) {
        Foul();
      } else if (value >= 51) {
        WeakGrounder();
      } else {
        Strike(true);
      }
    } else {
      Strike(false);
    }
    return report_;
  }

  if (BlowOut()) batter_.battingEye -= 260;  // unsigned: wraps below 260
  // A draw of 0 chases whenever the threshold is above zero; with eye 200 and a threshold of 500,
  // draws 0, 1 and 2 chase, 30 percent.
  const std::uint32_t chase = static_cast<std::uint32_t>(kit::Rand() % 10) * batter_.battingEye;
  const std::uint32_t threshold = pitcher_.velocity + pitcher_.sharpness / 2 + U(m_.henka[f_]);
  if (chase < threshold) {
    report_.chased = true;
    std::int32_t value = SwingValue();
    if (BlowOut()) {
      // Which of the two blow-out draws applies depends on both the form and which side bats; the
      // narrow one tops out at 398, so it can never reach a hit.
      const bool wide = (form_ == MatchForm::kSkipped) == (b_ == 0);
      value = wide ? 3 * (kit::Rand() % 250) : 2 * (kit::Rand() % 200);
    }
    const int direction = kit::Rand() % 3;
    if (value >= 651) {
      // Nobody can stop a chased ball hit this well: a single to the drawn direction.
      report_.outcome = PitchOutcome::kHit;
      report_.direction = direction;
      RecordHit(0, direction);
      AdvanceRunners(RunnerEvent::kSingle);
      AdvanceTurn();
    } else if (value >= 301 && value <= 649) {
      Foul();
    } else {
      Strike(true);
    }
    return report_;
  }
  Ball();
  return report_;
}

// The batter's contact against the pitcher's hand is doubled, then five times the velocity, the
// sharpness and the catcher's lead above 500 are subtracted, and the result is scaled by a draw
// from 0 to 9. Contact 1200, velocity 140, sharpness 300 and lead 500 give 1400 per step, so any
// draw but 0 goes into play; a draw of 0 or a negative base is always a strike.
std::int32_t Pitch::SwingValue() {
  const PlayerRecord& catcher = Catcher(m_, f_);
  const std::uint32_t contact = pitcher_.hand == kLeftHanded ? batter_.contactLeft : batter_.contactRight;
  std::int32_t k = Mul(2, S(contact));
  k = Sub(k, Mul(5, S(pitcher_.velocity)));
  k = Sub(k, S(pitcher_.sharpness));
  k = Sub(k, Sub(S(catcher.catcherLead), 500));
  return Mul(k, kit::Rand() % 10);
}

void Pitch::Strike(bool swinging) {
  m_.strikeCount += 1;
  if (m_.strikeCount >= 3) {
    report_.outcome = swinging ? PitchOutcome::kStrikeoutSwinging : PitchOutcome::kStrikeoutLooking;
    Strikeout(swinging ? kStrikeoutSwinging : kStrikeoutLooking);
    return;
  }
  report_.outcome = swinging ? PitchOutcome::kSwingingStrike : PitchOutcome::kCalledStrike;
  ApplySteal(false);
}

void Pitch::Strikeout(int code) {
  // The result is logged before RecordOut, because a third out advances the inning and the log
  // must carry the inning the out happened in.
  EndPlateAppearance(code);
  RecordOut();  // the strikeout's one out
  m_.score.atBats[b_][s_] += 1;
  m_.score.strikeouts[b_][s_] += 1;
  m_.score.pitcherStrikeouts[f_][pi_] += 1;
  AdvanceTurn();
}

void Pitch::Foul() {
  report_.outcome = PitchOutcome::kFoul;
  // A foul counts as a strike only up to two, so it can never end the plate appearance.
  if (m_.strikeCount < 2) m_.strikeCount += 1;
}

void Pitch::WeakGrounder() {
  report_.outcome = PitchOutcome::kWeakGrounder;
  // Draws one of four consecutive ground-out codes starting at kGroundOutFirst.
  EndPlateAppearance(kGroundOutFirst + kit::Rand() % 4);
  // The batter's out earns innings pitched here, while ApplySteal adds a caught runner's out
  // without them; both outs are counted before the single three-out check below, so the
  // half-inning ends once.
  AddInningsPitched();
  m_.score.atBats[b_][s_] += 1;
  ApplySteal(true);  // a runner caught here is out before the batter
  m_.outCount += 1;
  if (m_.outCount >= 3) EndHalfInning();
  AdvanceTurn();
}

void Pitch::Ball() {
  m_.ballCount += 1;
  if (m_.ballCount >= 4) {
    report_.outcome = PitchOutcome::kWalk;
    EndPlateAppearance(kWalk);
    m_.score.walks[b_][s_] += 1;
    m_.score.walksAllowed[f_][pi_] += 1;
    AdvanceRunners(RunnerEvent::kWalk);
    AdvanceTurn();
    return;
  }
  report_.outcome = PitchOutcome::kBall;
  ApplySteal(false);
}

void Pitch::ApplySteal(bool insideGrounder) {
  if (steal_ == 0) return;
  report_.stealResult = steal_;
  const int runner = m_.dBr[0];
  if (steal_ == 1) {
    m_.dB[0] = 0;
    m_.dB[1] = 1;
    m_.dBr[1] = runner;
    // Stolen bases go under the runner's batting slot, not the batter's.
    m_.score.stolenBases[b_][runner] += 1;
    return;
  }
  m_.dB[0] = 0;
  m_.outCount += 1;  // no innings pitched for a runner caught stealing
  if (b_ == 0) {
    // Only the hero's side keeps season records, so a CPU runner caught stealing is counted only
    // in the out total.
    if (StatsRecord* season = SeasonRecord(g_, runner)) season->caughtStealing += 1;
  }
  if (m_.outCount >= 3 && !insideGrounder) EndHalfInning();
}

void Pitch::BallInPlay() {
  const int direction = kit::Rand() % 3;
  const int spot = kit::Rand() % 30;
  const FielderRow* row = kFielderTable[direction];
  while (spot > row->lastSpot) ++row;
  const PlayerRecord& fielder = Fielder(m_, f_, row->position);
  report_.direction = direction;
  report_.fielder = row->position;

  const std::int32_t range = S(fielder.speed + fielder.firstStep);
  // The better the fielder's range, the lower the hit chance: range 5000 gives 400 - 100 = 300 of
  // 500 draws, 60 percent.
  if (kit::Rand() % 500 < Sub(400, range / 50)) {
    const std::int32_t strength = Sub(Add(S(batter_.power), S(batter_.wrist / 3)), S(pitcher_.pitchPower));
    const std::int32_t power = Mul(strength, kit::Rand() % 5);
    // With strength 100, draws 0 to 4 give 0, 100, 200, 300 and 400: two singles, a double and two
    // home runs. Triples need the narrow band 280 to 299.
    const int kind = power < 150 ? 0 : power < 280 ? 1 : power < 300 ? 2 : 3;
    report_.outcome = PitchOutcome::kHit;
    report_.hitKind = kind;
    RecordHit(kind, direction);
    AdvanceRunners(static_cast<RunnerEvent>(kind));
    AdvanceTurn();
    return;
  }
  const std::uint32_t drop = static_cast<std::uint32_t>(kit::Rand() % 100) * fielder.catching;
  if (drop < row->errorThreshold) {
    report_.outcome = PitchOutcome::kError;
    EndPlateAppearance(row->errorCode);
    m_.score.atBats[b_][s_] += 1;
    // An error counts as an at-bat but not an out, and runners move as on a single, without the
    // stretch to second.
    AdvanceRunners(RunnerEvent::kError);
    AdvanceTurn();
    return;
  }
  report_.outcome = PitchOutcome::kFieldedOut;
  EndPlateAppearance(row->outCode);
  RecordOut();
  m_.score.atBats[b_][s_] += 1;
  AdvanceTurn();
}

void Pitch::RecordHit(int kind, int direction) {
  // Result codes run four per direction, single to home run, so direction 2 with kind 1 is
  // kSingleLeft + 9.
  EndPlateAppearance(kSingleLeft + 4 * direction + kind);
  m_.score.atBats[b_][s_] += 1;
  m_.score.hits[b_][s_] += 1;
  m_.score.hitsAllowed[f_][pi_] += 1;
  if (kind == 3) m_.score.homeRuns[b_][s_] += 1;
  // Doubles and triples go to the season record at once; FinishMatch adds the other batting totals
  // at the end.
  if (b_ == 0 && (kind == 1 || kind == 2)) {
    if (StatsRecord* season = SeasonRecord(g_, s_)) {
      if (kind == 1) season->doubles += 1;
      if (kind == 2) season->triples += 1;
    }
  }
}

void Pitch::AdvanceRunners(RunnerEvent event) {
  std::uint8_t* on = m_.dB;
  std::int32_t* who = m_.dBr;
  switch (event) {
    case RunnerEvent::kSingle:
    case RunnerEvent::kError: {
      // Sampled before the shift; if first was free, second is free after it, so the batter can
      // take second without meeting a runner.
      const bool firstWasFree = on[0] == 0;
      if (on[2]) ScoreRun();
      on[2] = on[1];
      who[2] = who[1];
      on[1] = on[0];
      who[1] = who[0];
      on[0] = 1;
      who[0] = s_;
      // A single with first base free stretches into a double for a good base runner.
      if (event == RunnerEvent::kSingle && firstWasFree &&
          static_cast<std::uint32_t>(kit::Rand() % 3000 + 1000) < batter_.baseRunning) {
        on[0] = 0;
        on[1] = 1;
        who[1] = s_;
      }
      break;
    }
    case RunnerEvent::kDouble:
      // Runners on second and third score and the runner from first reaches third.
      if (on[2]) ScoreRun();
      if (on[1]) ScoreRun();
      on[2] = on[0];
      who[2] = who[0];
      on[1] = 1;
      who[1] = s_;
      on[0] = 0;
      break;
    case RunnerEvent::kTriple:
      for (int base = 2; base >= 0; --base) {
        if (on[base]) ScoreRun();
      }
      on[0] = on[1] = 0;
      on[2] = 1;
      who[2] = s_;
      break;
    case RunnerEvent::kHomeRun:
      for (int base = 2; base >= 0; --base) {
        if (on[base]) ScoreRun();
      }
      // The batter scores too, so a bases-loaded home run adds four runs.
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
      who[0] = s_;
      break;
  }
}

void Pitch::EndPlateAppearance(int code) {
  // Each side keeps one plate-appearance counter per batting slot. Results are stored only while
  // the counter is below kPaColumns, and the counter stops at 255, so later appearances are
  // counted but not logged.
  std::uint8_t* count = b_ == 0 ? m_.d3A : m_.d3B;
  const int column = count[s_];
  if (column < kPaColumns) {
    m_.score.paResult[b_][s_][column] = static_cast<std::uint16_t>(code);
    m_.score.paInning[b_][s_][column] = static_cast<std::uint8_t>(m_.score.inning);
  }
  if (count[s_] < 255) count[s_] += 1;
  m_.strikeCount = 0;
  m_.ballCount = 0;
  report_.code = code;
}

void Pitch::AddInningsPitched() {
  double& ip = m_.score.inningsPitched[f_][pi_];
  // Innings are kept in thirds, 0.3 per out; when the fraction passes 0.8 it rolls to the next
  // whole inning, so 1.6 becomes 1.9 and then 2.0.
  ip += 0.3;
  if (std::fmod(ip, 1.0) > 0.8) ip += 0.1;
}

void Pitch::RecordOut() {
  AddInningsPitched();
  m_.outCount += 1;
  if (m_.outCount >= 3) EndHalfInning();
}

void Pitch::ScoreRun() {
  m_.score.runs[b_] += 1;
  // Every run, including one forced in by a walk or scored on an error, is credited to the current
  // batter.
  m_.score.runsBattedIn[b_][s_] += 1;
  m_.score.runsAllowed[f_][pi_] += 1;
  report_.runs += 1;
}

void Pitch::EndHalfInning() {
  m_.outCount = 0;
  m_.dB[0] = m_.dB[1] = m_.dB[2] = 0;
  m_.strikeCount = 0;
  m_.ballCount = 0;
  // Top to bottom keeps the inning; bottom to top starts the next one. The runner slots in dBr
  // stay as they were but are not read while dB is zero.
  if (m_.score.topHalf == 1) {
    m_.score.topHalf = 0;
  } else {
    m_.score.topHalf = 1;
    m_.score.inning = m_.score.inning + 1;
  }
}

}  // namespace

void StartMatch(GameState& g, MatchState& m) {
  m.strikeCount = m.ballCount = m.outCount = 0;
  std::memset(m.dB, 0, sizeof m.dB);
  std::memset(m.dBr, 0, sizeof m.dBr);
  m.turn[0] = m.turn[1] = 1;

  m.score = BoxScore{};
  std::memset(m.d3A, 0, sizeof m.d3A);
  std::memset(m.d3B, 0, sizeof m.d3B);
  m.score.inning = 1;
  // EndOfPitch ends the game once the inning reaches 10, which is after the bottom of the ninth.
  m.score.endInning = 10;
  m.score.topHalf = 1;
  m.henka[0] = m.henka[1] = 0;
  m.tmp = PlayerRecord{};

  // Side 1's slots 14..27 come from the second CPU squad: two arrays, never one read past the
  // end of the other.
  for (int i = 0; i < kWorkingRoster; ++i) {
    m.temporary[i] = g.firstSquad[i];
    m.enemytemp[i] = i < kCpuRosterSize ? g.cpuFirstSquad[i] : g.cpuSecondSquad[i - kCpuRosterSize];
  }
  // A line-up slot with no player behind it holds a blank record, never a stale one.
  const int ourCount = ClampCount(g.firstSquadCount);
  const int theirCount = ClampCount(g.cpuFirstSquadCount);
  for (int k = 0; k < 10; ++k) {
    if (k >= ourCount) m.temporary[k] = PlayerRecord{};
    if (k >= theirCount) m.enemytemp[k] = PlayerRecord{};
  }

  // The pitchers are copied before the doubling below, so their first-step values in usedPitchers
  // stay as listed.
  g.usedPitchers[0][0] = m.temporary[LineupPitcherSlot(g)];
  g.usedPitchers[1][0] = m.enemytemp[9];
  m.dh[0] = m.dh[1] = 1;
  m.henka[0] = BreakingBallTotal(g.usedPitchers[0][0]);
  m.henka[1] = BreakingBallTotal(g.usedPitchers[1][0]);

  for (int k = 0; k < kBattingSlots; ++k) {
    // The hero's players get doubled first step only when the line-up puts them at their own
    // position; every CPU batting slot doubles regardless.
    if (g.lineupPositions[k] == m.temporary[k].position) m.temporary[k].firstStep *= 2;
    m.enemytemp[k].firstStep *= 2;
  }
  // The bench starts after the nine fielders and the designated hitter; a squad of 16 leaves 16 -
  // 9 - 1 = 6 bench rows, and a squad of ten or fewer leaves none.
  m.benchmuch[0] = ourCount - 9 - m.dh[0];
  m.benchmuch[1] = theirCount - 9 - m.dh[1];

  FindFielders(g, m, 0);
  FindFielders(g, m, 1);
}

int RivalPitcherRoll(GameState& g, MatchState& m) {
  const PlayerRecord& pitcher = g.usedPitchers[1][m.score.pitcherIndex[1]];
  // The draw is made on every top-half pitch, even when the bench is empty.
  const bool tired = Add(kit::Rand() % 50, pitcher.stamina) < 40;
  if (!tired || m.benchmuch[1] <= 0) return -1;
  return kit::Rand() % m.benchmuch[1];
}

void ChangeRivalPitcher(GameState& g, MatchState& m, int row) {
  // A row outside the current bench, or a full pitcher list, leaves everything unchanged.
  if (row < 0 || row >= m.benchmuch[1] || m.score.pitcherIndex[1] + 1 >= kPitcherEntries) return;
  PlayerRecord* roster = m.enemytemp;
  const int bench = 9 + m.dh[1] + row;
  // The current CPU pitcher is the first of the ten slots listed as a pitcher, or slot 9 when none
  // is.
  int p = 9;
  for (int k = 0; k <= 9; ++k) {
    if (roster[k].position == kPitcher) {
      p = k;
      break;
    }
  }
  m.score.pitcherIndex[1] += 1;
  g.usedPitchers[1][m.score.pitcherIndex[1]] = roster[bench];
  // The outgoing pitcher lands on the bench row just vacated and is then moved past the shrinking
  // bench's end, so he cannot come back in.
  SwapRecords(m, roster[p], roster[bench]);
  MoveToBenchEnd(m, roster, row, m.benchmuch[1]);
  m.benchmuch[1] -= 1;
  m.henka[1] = BreakingBallTotal(g.usedPitchers[1][m.score.pitcherIndex[1]]);
  FindFielders(g, m, 1);  // the newcomer may have taken a batting slot
}

bool RivalPitcherCheck(GameState& g, MatchState& m) {
  const int row = RivalPitcherRoll(g, m);
  if (row < 0) return false;
  ChangeRivalPitcher(g, m, row);
  return true;
}

// A fresh Pitch per call resets the steal decision and the report.
PitchReport PlayPitch(GameState& g, MatchState& m, MatchForm form) { return Pitch(g, m, form).Play(); }

bool EndOfPitch(MatchState& m) {
  BoxScore& score = m.score;
  const int inning = static_cast<int>(score.inning);
  if (inning >= 1 && inning <= kInnings) {
    for (int t = 0; t < kSides; ++t) {
      std::int32_t before = 0;
      for (int i = 0; i < inning - 1; ++i) before += score.inningRuns[t][i];
      // Each inning's score is the side's total minus the innings already recorded: a total of 5
      // after innings of 1 and 2 leaves 2 for the current one.
      score.inningRuns[t][inning - 1] = score.runs[t] - before;
    }
  }
  const int end = static_cast<int>(score.endInning);
  if (inning == end) return true;
  // In the last scheduled inning's bottom half, the side batting second ends the game as soon as
  // it leads, including at the moment the bottom half begins.
  return inning == end - 1 && score.topHalf == 0 && score.runs[1] > score.runs[0];
}

void FinishMatch(GameState& g, const MatchState& m) {
  const BoxScore& score = m.score;
  for (int k = 0; k < kBattingSlots; ++k) {
    StatsRecord* season = SeasonRecord(g, k);
    if (!season) continue;
    season->atBats += score.atBats[0][k];
    season->hits += score.hits[0][k];
    season->runsBattedIn += score.runsBattedIn[0][k];
    season->homeRuns += score.homeRuns[0][k];
    season->strikeouts += score.strikeouts[0][k];
    season->walks += score.walks[0][k];
    season->stolenBases += score.stolenBases[0][k];
  }
  // The pitching line of the pitcher on the mound at the end goes to the line-up's pitcher slot.
  if (StatsRecord* season = SeasonRecord(g, LineupPitcherSlot(g))) {
    const int pi = score.pitcherIndex[0];
    season->runsAllowed += score.runsAllowed[0][pi];
    season->hitsAllowed += score.hitsAllowed[0][pi];
    season->pitcherStrikeouts += score.pitcherStrikeouts[0][pi];
    season->walksAllowed += score.walksAllowed[0][pi];
    season->inningsPitched += score.inningsPitched[0][pi];
  }
  g.ourRuns = score.runs[0];
  g.oppRuns = score.runs[1];
}

bool PinchHit(GameState&, MatchState& m, int k) {
  // Only while the hero's side bats; the substitute takes the slot due up next, inherits its
  // box-score line, and the replaced player leaves the usable bench.
  if (m.score.topHalf != 1 || k < 0 || k >= m.benchmuch[0]) return false;
  const int s = m.turn[0] - 1;
  SwapRecords(m, m.temporary[s], m.temporary[9 + m.dh[0] + k]);
  MoveToBenchEnd(m, m.temporary, k, m.benchmuch[0]);
  m.benchmuch[0] -= 1;
  return true;
}

int PitcherSlot(const GameState& g) { return LineupPitcherSlot(g); }

bool ChangePitcher(GameState& g, MatchState& m, int k) {
  // Only while the hero's side fields. Unlike ChangeRivalPitcher no fielder search is needed,
  // because this side's positions come from the line-up, which the swap does not change.
  if (m.score.topHalf != 0 || k < 0 || k >= m.benchmuch[0] || m.score.pitcherIndex[0] + 1 >= kPitcherEntries) {
    return false;
  }
  const int p = PitcherSlot(g);
  const int bench = 9 + m.dh[0] + k;
  m.score.pitcherIndex[0] += 1;
  g.usedPitchers[0][m.score.pitcherIndex[0]] = m.temporary[bench];
  SwapRecords(m, m.temporary[p], m.temporary[bench]);
  MoveToBenchEnd(m, m.temporary, k, m.benchmuch[0]);
  m.benchmuch[0] -= 1;
  // henka is recomputed so the new pitcher's breaking balls set the chase threshold from the next
  // pitch on.
  m.henka[0] = BreakingBallTotal(g.usedPitchers[0][m.score.pitcherIndex[0]]);
  return true;
}
