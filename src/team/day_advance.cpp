// The pennant calendar and the day advance: practice, the date, the day's games of the three
// squads, their wins and losses, the growth from playing, and the day's income.
#include <cstdint>
#include <limits>

#include "team/team.h"

#include "platform/banned.h"

namespace {

constexpr std::int32_t kIncomeCeiling = 5000000;  // 万円
constexpr std::int32_t kGameDayIncome = 6500;

void Count(std::int32_t ours, std::int32_t theirs, std::int32_t& wins, std::int32_t& losses) {
  if (ours > theirs) {
    wins += 1;
  } else if (ours < theirs) {
    losses += 1;
  }
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsGameDate(int month, int day) {
  if (month < 4 || month > 9) return false;
  switch (day) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 10: case 11: case 12: case 14: case 15: case 16:
      return true;
    default:
      return false;
  }
}

bool IsGameDay(const GameState& g) { return IsGameDate(g.month, g.day); }

void AdvanceDate(GameState& g) {
  // The calendar stops at the last day an int can count: a day or a year already at its largest
  // (only an edited calendar file holds one) leaves the whole date as it is, never wrapped round.
  constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
  if (g.day == kLast) return;
  std::int32_t year = g.year, month = g.month, day = g.day + 1;
  // Equalities only: a date already out of range (an edited calendar file) is left as it is.
  if ((month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12) &&
      day == 32) {
    day = 1;
    month += 1;
  } else if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31) {
    day = 1;
    month += 1;
  } else if (month == 2 && day == 29 && !IsLeapYear(year)) {
    day = 1;
    month += 1;
  } else if (month == 2 && day == 30) {
    day = 1;
    month += 1;
  }
  if (month == 13) {
    if (year == kLast) return;
    year += 1;
    month = 1;
  }
  g.year = year;
  g.month = month;
  g.day = day;
}

void OnDayEnd(GameState&) {}

void AdvanceOneDay(GameState& g, Pacing pacing) {
  ApplyDailyPractice(g);
  AdvanceDate(g);
  if (IsGameDay(g)) {
    // Only a game played to its end is counted and grows the line-up; a game left early (the
    // window closed, or Escape in a watched game) leaves the previous result in the run
    // fields, which must not be counted again.
    bool firstPlayed = true;
    if (g.matchMode == kMatchSkip) {
      firstPlayed = (pacing == Pacing::kNone ? SimulateMatchUnpaced(g) : SimulateMatch(g)) == MatchEnd::kFinished;
    } else if (g.matchMode == kMatchWatch) {
      firstPlayed = WatchMatch(g) == MatchEnd::kFinished;
      kit::IgnoreHeldInput();
    } else {
      QuickResult(g, kFirstSquad);
    }
    if (firstPlayed) Count(g.ourRuns, g.oppRuns, g.firstWins, g.firstLosses);
    if (g.secondSquadCount > 9) {
      QuickResult(g, kSecondSquad);
      Count(g.secondOurRuns, g.secondOppRuns, g.secondWins, g.secondLosses);
    }
    if (g.thirdSquadCount > 9) {
      QuickResult(g, kThirdSquad);
      Count(g.thirdOurRuns, g.thirdOppRuns, g.thirdWins, g.thirdLosses);
    }
    ApplyGameExperience(g, firstPlayed);
    if (g.money < kIncomeCeiling) g.money += kGameDayIncome;
  }
  OnDayEnd(g);
}

void AdvanceOneDay(GameState& g) { AdvanceOneDay(g, Pacing::kShowEachPitch); }
