// The match engine: set-up, the pitch, the ball in play, runners, bookkeeping, the end of the
// game, the statistics written back, and the substitutions.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "match/engine.h"
#include "match/match.h"

#include "platform/banned.h"

namespace {

using namespace match_detail;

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


void SwapRecords(MatchState& m, PlayerRecord& a, PlayerRecord& b) {
  m.tmp = a;
  a = b;
  b = m.tmp;
}

// Moves the record at bench row `row` to the end of a bench of `bench` records, keeping the
// others' order, as the substitutions do with a player who leaves the game.
void MoveToBenchEnd(MatchState& m, PlayerRecord* roster, int row, int bench) {
  for (int i = row; i < bench - 1; ++i) SwapRecords(m, roster[10 + i], roster[10 + i + 1]);
}

}  // namespace


void StartMatch(GameState& g, MatchState& m) {
  m.strikeCount = m.ballCount = m.outCount = 0;
  std::memset(m.dB, 0, sizeof m.dB);
  std::memset(m.dBr, 0, sizeof m.dBr);
  m.turn[0] = m.turn[1] = 1;

  static_assert(std::is_trivially_copyable_v<BoxScore>);
  std::memset(&m.score, 0, sizeof m.score);
  std::memset(m.d3A, 0, sizeof m.d3A);
  std::memset(m.d3B, 0, sizeof m.d3B);
  m.score.inning = 1;
  m.score.endInning = 10;
  m.score.topHalf = 1;
  m.henka[0] = m.henka[1] = 0;
  m.tmp = PlayerRecord{};

  // Side 1's slots 14..27 come from the second CPU squad: two arrays, never one read past the
  // end of the other.
  static_assert(std::is_trivially_copyable_v<PlayerRecord>);
  static_assert(kFirstSquadSlots >= kWorkingRoster && 2 * kCpuRosterSize == kWorkingRoster);
  std::memcpy(m.temporary, g.firstSquad, sizeof m.temporary);
  std::memcpy(m.enemytemp, g.cpuFirstSquad, kCpuRosterSize * sizeof(PlayerRecord));
  std::memcpy(m.enemytemp + kCpuRosterSize, g.cpuSecondSquad, (kWorkingRoster - kCpuRosterSize) * sizeof(PlayerRecord));
  // A line-up slot with no player behind it holds a blank record, never a stale one.
  const int ourCount = ClampCount(g.firstSquadCount);
  const int theirCount = ClampCount(g.cpuFirstSquadCount);
  for (int k = 0; k < 10; ++k) {
    if (k >= ourCount) m.temporary[k] = PlayerRecord{};
    if (k >= theirCount) m.enemytemp[k] = PlayerRecord{};
  }

  g.usedPitchers[0][0] = m.temporary[LineupPitcherSlot(g)];
  g.usedPitchers[1][0] = m.enemytemp[9];
  m.dh[0] = m.dh[1] = 1;
  m.henka[0] = BreakingBallTotal(g.usedPitchers[0][0]);
  m.henka[1] = BreakingBallTotal(g.usedPitchers[1][0]);

  for (int k = 0; k < kBattingSlots; ++k) {
    if (g.lineupPositions[k] == m.temporary[k].position) m.temporary[k].firstStep *= 2;
    m.enemytemp[k].firstStep *= 2;
  }
  m.benchmuch[0] = ourCount - 9 - m.dh[0];
  m.benchmuch[1] = theirCount - 9 - m.dh[1];

  FindFielders(g, m, 0);
  FindFielders(g, m, 1);
}

int RivalPitcherRoll(GameState& g, MatchState& m) { return RollRivalPitcher(g, m, [] { return kit::Rand(); }); }

void ChangeRivalPitcher(GameState& g, MatchState& m, int row) {
  if (row < 0 || row >= m.benchmuch[1] || m.score.pitcherIndex[1] + 1 >= kPitcherEntries) return;
  PlayerRecord* roster = m.enemytemp;
  const int bench = 9 + m.dh[1] + row;
  int p = 9;
  for (int k = 0; k <= 9; ++k) {
    if (roster[k].position == kPitcher) {
      p = k;
      break;
    }
  }
  m.score.pitcherIndex[1] += 1;
  g.usedPitchers[1][m.score.pitcherIndex[1]] = roster[bench];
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

PitchReport PlayPitch(GameState& g, MatchState& m, MatchForm form) {
  PitchReport report;
  match_detail::Engine<true>(g, m).Pitch(form, &report);
  return report;
}

bool EndOfPitch(MatchState& m) {
  BoxScore& score = m.score;
  const int inning = static_cast<int>(score.inning);
  if (inning >= 1 && inning <= kInnings) {
    for (int t = 0; t < kSides; ++t) {
      std::int32_t before = 0;
      for (int i = 0; i < inning - 1; ++i) before += score.inningRuns[t][i];
      score.inningRuns[t][inning - 1] = score.runs[t] - before;
    }
  }
  return GameOver(score);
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
  if (m.score.topHalf != 1 || k < 0 || k >= m.benchmuch[0]) return false;
  const int s = m.turn[0] - 1;
  SwapRecords(m, m.temporary[s], m.temporary[9 + m.dh[0] + k]);
  MoveToBenchEnd(m, m.temporary, k, m.benchmuch[0]);
  m.benchmuch[0] -= 1;
  return true;
}

int PitcherSlot(const GameState& g) { return LineupPitcherSlot(g); }

bool ChangePitcher(GameState& g, MatchState& m, int k) {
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
  m.henka[0] = BreakingBallTotal(g.usedPitchers[0][m.score.pitcherIndex[0]]);
  return true;
}
