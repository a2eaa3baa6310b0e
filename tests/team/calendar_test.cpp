// The pennant calendar, the secretary's advice and the day advance's counting and income.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "team/team.h"

#include "platform/banned.h"

namespace {

std::unique_ptr<GameState> NewState() {
  auto g = std::make_unique<GameState>();
  g->firstSquadCount = g->secondSquadCount = g->thirdSquadCount = 0;
  g->cpuFirstSquadCount = g->cpuSecondSquadCount = g->cpuThirdSquadCount = kCpuRosterSize;
  return g;
}

void SetDate(GameState& g, int y, int m, int d) {
  g.year = y;
  g.month = m;
  g.day = d;
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Calendar, AdvanceDate) {
  struct Case {
    int y, m, d, toY, toM, toD;
  } cases[] = {
      {2000, 2, 28, 2000, 2, 29}, {2000, 2, 29, 2000, 3, 1},  {1900, 2, 28, 1900, 3, 1},
      {2024, 2, 28, 2024, 2, 29}, {2024, 2, 29, 2024, 3, 1},  {2023, 2, 28, 2023, 3, 1},
      {2024, 12, 31, 2025, 1, 1}, {2024, 4, 30, 2024, 5, 1},  {2024, 3, 31, 2024, 4, 1},
      {2024, 1, 31, 2024, 2, 1},  {2024, 6, 30, 2024, 7, 1},  {2024, 11, 30, 2024, 12, 1},
      {2024, 7, 31, 2024, 8, 1},  {2024, 8, 31, 2024, 9, 1},  {2024, 9, 30, 2024, 10, 1},
      {2024, 4, 15, 2024, 4, 16}, {-4, 2, 28, -4, 2, 29},      {2100, 2, 28, 2100, 3, 1},
      // Dates already out of range (an edited calendar) are not corrected: only equalities roll
      // over, and a month of 13 always becomes January of the next year.
      {2024, 4, 31, 2024, 4, 32}, {2024, 2, 35, 2024, 2, 36}, {2024, 13, 5, 2025, 1, 6},
      // The last day an int can count: a next day past 2147483647 (the day's, or the year's at
      // a year's end) leaves the whole date where it is; short of that the calendar goes on.
      {2024, 3, kMax, 2024, 3, kMax}, {2024, 4, kMax - 1, 2024, 4, kMax}, {kMax, 12, 31, kMax, 12, 31},
      {kMax, 13, 5, kMax, 13, 5},     {kMax, 12, 30, kMax, 12, 31},     {kMax, 2, 28, kMax, 3, 1},
      {kMin, 2, 28, kMin, 2, 29},     {2024, 12, kMin, 2024, 12, kMin + 1},
  };
  auto g = NewState();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "/" << c.m << "/" << c.d);
    SetDate(*g, c.y, c.m, c.d);
    AdvanceDate(*g);
    EXPECT_EQ(g->year, c.toY);
    EXPECT_EQ(g->month, c.toM);
    EXPECT_EQ(g->day, c.toD);
  }
}

TEST(Calendar, GameDaysAreTwelveADayFromAprilToSeptember) {
  int total = 0;
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= 31; ++d) total += IsGameDate(m, d);
  }
  EXPECT_EQ(total, 72);
  struct Case {
    int m, d;
    bool game;
  } cases[] = {{4, 1, true},  {4, 4, false}, {4, 8, false},  {4, 17, false}, {9, 16, true}, {10, 1, false},
               {3, 31, false}, {4, 14, true}, {6, 13, false}, {9, 1, true},   {4, 0, false}, {4, 3, true}};
  auto g = NewState();
  for (const Case& c : cases) {
    SetDate(*g, 2024, c.m, c.d);
    EXPECT_EQ(IsGameDay(*g), c.game) << c.m << "/" << c.d;
  }
}

TEST(Advice, BlocksByDateAndRecord) {
  struct Case {
    int month, day, wins, losses;
    std::vector<AdviceBlock> blocks;
  } cases[] = {
      {3, 1, 0, 0, {{"あと5日でドラフト会議です。", "足りないポジションを", "確認しておきましょう。"}}},
      {3, 5, 0, 0, {{"あと1日でドラフト会議です。", "足りないポジションを", "確認しておきましょう。"}}},
      {3, 6, 0, 0, {}},
      {2, 28, 0, 0, {}},
      {12, 5, 0, 0, {{"あと5日で契約更改です。", "", ""}}},
      {12, 9, 0, 0, {{"あと1日で契約更改です。", "", ""}}},
      {12, 4, 0, 0, {}},
      {12, 10, 0, 0, {}},
      {7, 1, 4, 16, {{"今現在の今年の勝率は.200です。", "監督の辞任を求める声が日に日に", "大きくなっております。"}}},
      {7, 1, 1, 19, {{"今現在の今年の勝率は.050です。", "監督の辞任を求める声が日に日に", "大きくなっております。"}}},
      {7, 1, 1, 199, {{"今現在の今年の勝率は.005です。", "監督の辞任を求める声が日に日に", "大きくなっております。"}}},
      {7, 1, 0, 16, {{"", "監督の辞任を求める声が日に日に", "大きくなっております。"}}},
      {7, 1, 5, 15, {}},   // 15 losses are not enough
      {7, 1, 30, 70, {}},  // exactly .300
      {7, 1, 29, 71, {{"今現在の今年の勝率は.290です。", "監督の辞任を求める声が日に日に", "大きくなっております。"}}},
      // Both at once, in order: the rate, then the draft.
      {3, 2, 0, 20,
       {{"", "監督の辞任を求める声が日に日に", "大きくなっております。"},
        {"あと4日でドラフト会議です。", "足りないポジションを", "確認しておきましょう。"}}},
  };
  auto g = NewState();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << " " << c.wins << "-" << c.losses);
    SetDate(*g, 2024, c.month, c.day);
    g->firstWins = c.wins;
    g->firstLosses = c.losses;
    EXPECT_EQ(HubAdvice(*g), c.blocks);
  }
}

// A first squad whose three drawn players are always the same: `count` copies of one player,
// against a CPU squad of copies of another, so the quick result's band is known.
void QuickSides(GameState& g, std::uint32_t ours, std::uint32_t theirs) {
  PlayerRecord a{}, b{};
  a.contactRight = ours;
  b.contactRight = theirs;
  a.practice = b.practice = 4;  // trains nothing, draws nothing
  for (int i = 0; i < 12; ++i) g.firstSquad[i] = a;
  for (int i = 0; i < kCpuRosterSize; ++i) g.cpuFirstSquad[i] = b;
  g.firstSquadCount = 12;
  g.matchMode = kMatchSuperSkip;
}

TEST(DayAdvance, CountsWinsLossesAndTiesOfTheFirstSquad) {
  struct Case {
    const char* what;
    std::uint32_t ours, theirs;
    int wins, losses;
  } cases[] = {
      {"far stronger: 33 - 4", 400, 0, 1, 0},
      // One to three distinct players count a side: a difference of 34 to 102.
      {"weaker: lost", 0, 34, 0, 1},
      {"level (within 10): a tie counts as neither", 5, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = NewState();
    QuickSides(*g, c.ours, c.theirs);
    SetDate(*g, 2024, 3, 31);
    kit::SeedRand(7);
    AdvanceOneDay(*g);
    EXPECT_EQ(g->firstWins, c.wins);
    EXPECT_EQ(g->firstLosses, c.losses);
    if (c.wins + c.losses == 0) {
      EXPECT_EQ(g->ourRuns, g->oppRuns);
    }
  }
}

TEST(DayAdvance, IncomeOnGameDaysBelowTheCeiling) {
  struct Case {
    int month, day;  // the day before
    std::int32_t money, after;
  } cases[] = {
      {3, 31, 4999999, 5006499}, {3, 31, 5000000, 5000000}, {3, 31, -20000, -13500},
      {4, 3, 100, 100},  // onto 4/4: no game, no income
      {9, 16, 100, 100}, // onto 9/17
  };
  for (const Case& c : cases) {
    auto g = NewState();
    QuickSides(*g, 50, 50);
    SetDate(*g, 2024, c.month, c.day);
    g->money = c.money;
    AdvanceOneDay(*g);
    EXPECT_EQ(g->money, c.after) << c.month << "/" << c.day << " " << c.money;
  }
}

TEST(DayAdvance, AFarmSquadOfNinePlaysNoGameAndTenPlays) {
  for (int count : {9, 10}) {
    SCOPED_TRACE(count);
    auto g = NewState();
    QuickSides(*g, 50, 50);
    PlayerRecord strong{};
    strong.contactRight = 5000;
    strong.practice = 4;
    for (int i = 0; i < count; ++i) g->secondSquad[i] = g->thirdSquad[i] = strong;
    g->secondSquadCount = g->thirdSquadCount = count;
    g->secondOurRuns = g->thirdOurRuns = 77;
    g->secondOppRuns = g->thirdOppRuns = 78;
    SetDate(*g, 2024, 3, 31);
    AdvanceOneDay(*g);
    if (count == 9) {
      EXPECT_EQ(g->secondOurRuns, 77);
      EXPECT_EQ(g->thirdOppRuns, 78);
      EXPECT_EQ(g->secondWins + g->secondLosses + g->thirdWins + g->thirdLosses, 0);
    } else {
      EXPECT_EQ(g->secondOurRuns, 33);
      EXPECT_EQ(g->thirdOppRuns, 4);
      EXPECT_EQ(g->secondWins, 1);
      EXPECT_EQ(g->thirdWins, 1);
    }
  }
}

// From a calendar file's largest numbers the day advance goes on as on any day without a game
// (practice, no game, no income) and the date stays; a year at its largest still plays its
// season.
TEST(DayAdvance, TheLastCountableDayStaysAndTheGameGoesOn) {
  struct Case {
    int y, m, d;
    int toM, toD;
    bool game;
  } cases[] = {
      {kMax, 12, 31, 12, 31, false}, {2024, 4, kMax, 4, kMax, false}, {kMax, 4, kMax, 4, kMax, false},
      {kMax, 3, 31, 4, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "/" << c.m << "/" << c.d);
    auto g = NewState();
    QuickSides(*g, 400, 0);
    g->firstSquad[0].practice = 0;  // general practice: draws every day
    SetDate(*g, c.y, c.m, c.d);
    g->money = 100;
    kit::SeedRand(3);
    for (int i = 0; i < 3; ++i) AdvanceOneDay(*g);
    EXPECT_EQ(g->year, c.y);
    EXPECT_EQ(g->month, c.toM);
    EXPECT_EQ(g->day, c.game ? 3 : c.toD);
    EXPECT_EQ(g->firstWins, c.game ? 3 : 0);
    EXPECT_EQ(g->money, c.game ? 100 + 3 * 6500 : 100);
    // The practice drew, day after day.
    const int next = kit::Rand();
    kit::SeedRand(3);
    EXPECT_NE(next, kit::Rand());
  }
}

TEST(DayAdvance, ADayWithoutAGamePlaysNothingAndKeepsTheResults) {
  auto g = NewState();
  QuickSides(*g, 400, 0);
  g->ourRuns = 3;
  g->oppRuns = 3;
  SetDate(*g, 2024, 4, 7);
  kit::SeedRand(5);
  AdvanceOneDay(*g);  // onto 4/8
  EXPECT_EQ(g->ourRuns, 3);
  EXPECT_EQ(g->firstWins, 0);
  // No draw at all: practice 4 and no game.
  const int next = kit::Rand();
  kit::SeedRand(5);
  EXPECT_EQ(next, kit::Rand());
}

}  // namespace
