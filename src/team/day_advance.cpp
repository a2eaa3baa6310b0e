// The pennant calendar and the day advance: practice, the date, the day's games of the three
// squads, their wins and losses, the growth from playing, and the day's income.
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
  g.day += 1;
  const int m = g.month;
  // Equalities only: a date already out of range (an edited calendar file) is left as it is.
  if ((m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10 || m == 12) && g.day == 32) {
    g.day = 1;
    g.month += 1;
  } else if ((m == 4 || m == 6 || m == 9 || m == 11) && g.day == 31) {
    g.day = 1;
    g.month += 1;
  } else if (m == 2 && g.day == 29 && !IsLeapYear(g.year)) {
    g.day = 1;
    g.month += 1;
  } else if (m == 2 && g.day == 30) {
    g.day = 1;
    g.month += 1;
  }
  if (g.month == 13) {
    g.year += 1;
    g.month = 1;
  }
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
