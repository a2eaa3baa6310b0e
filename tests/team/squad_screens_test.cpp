// The squad screens, the special-player view and the two line-up editors on the headless kit
// over the shipped team: selection, practice strip and drill menu, moves between squads,
// registration, the day advance, the list's wheel, the line-up editors' clicks and card, and
// every way back with its button still held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "match/screen_fixture.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

using kit::headless::Event;
using kit::headless::Script;
using screen_test::Count;
using screen_test::Px;

constexpr std::uint16_t kMarker = 0xBA55D3 & 0xFFFF;
constexpr std::uint16_t kIdle = 0x7FFFD4 & 0xFFFF;
constexpr std::uint16_t kActive = 0xEEE8AA & 0xFFFF;
constexpr std::uint16_t kDrillText = 0xA495ED & 0xFFFF;
constexpr std::uint16_t kStrip = 0x6495ED & 0xFFFF;

// Right-column buttons of the squad screens.
constexpr int kButtonX = 985;
constexpr int kBackY = 30, kNextDayY = 95, kButton3Y = 160, kButton4Y = 225, kButton5Y = 290;

int RowY(int row) { return 15 + 20 * row + 5; }

Script& Down(Script& s, int frame) { return s.Add({frame, Event::Type::ButtonDown, kit::kMouseLeft, 0, ""}); }
Script& Up(Script& s, int frame) { return s.Add({frame, Event::Type::ButtonUp, kit::kMouseLeft, 0, ""}); }
Script& Wheel(Script& s, int frame, int steps) { return s.Add({frame, Event::Type::Wheel, steps, 0, ""}); }

std::string Name(const PlayerRecord& p) { return p.fullName; }

// The contrast of two 565 colours as the screen shows them (relative luminance, sRGB).
double Contrast565(std::uint16_t a, std::uint16_t b) {
  const auto luminance = [](std::uint16_t c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear((c >> 11) / 31.0) + 0.7152 * linear(((c >> 5) & 63) / 63.0) + 0.0722 * linear((c & 31) / 31.0);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class SquadScreenTest : public screen_test::ShippedScreen {
 protected:
  // Quick results only, so a day advance shows no frames of its own.
  void Ready() { game->matchMode = kMatchSuperSkip; }
};

// ------------------------------------------------------------------ parts

TEST(SeasonStatsTexts, RatesAndTheirZeroDenominators) {
  PlayerRecord batter{};
  batter.position = kSecondBase;
  PlayerRecord pitcher{};
  pitcher.position = kPitcher;
  const auto texts = [](const PlayerRecord& p, const StatsRecord& s) {
    std::vector<std::string> out;
    for (const PanelText& t : SeasonStatsTexts(p, s)) out.push_back(t.text);
    return out;
  };
  StatsRecord s{};
  s.atBats = 10;
  s.hits = 3;
  s.doubles = 1;
  s.homeRuns = 1;
  s.walks = 2;
  s.stolenBases = 3;
  s.caughtStealing = 1;
  EXPECT_EQ(texts(batter, s), (std::vector<std::string>{"打率 0.300", "長打率 0.700", "出塁率 0.417", "盗塁成功率 0.750",
                                                        "本塁打 1", "打点 0", "盗塁 3"}));
  StatsRecord none{};
  none.stolenBases = 1;
  none.walks = 2;  // walks without an at-bat still read "---"
  EXPECT_EQ(texts(batter, none), (std::vector<std::string>{"打率 ---", "長打率 ---", "出塁率 ---", "盗塁成功率 1.000",
                                                           "本塁打 0", "打点 0", "盗塁 1"}));
  none.stolenBases = 0;
  const std::vector<std::string> pitching = texts(pitcher, none);
  EXPECT_EQ(pitching[3], "盗塁成功率 ---");
  EXPECT_EQ(std::vector<std::string>(pitching.begin() + 7, pitching.end()),
            (std::vector<std::string>{"防御率 ---", "投球回 0.0回", "奪三振 0", "与四球 0"}));
  StatsRecord innings{};
  innings.runsAllowed = 10;
  innings.inningsPitched = 30.0;
  EXPECT_EQ(texts(pitcher, innings)[7], "防御率 3.000");
  EXPECT_EQ(texts(batter, innings).size(), 7u);  // no pitching lines for a fielder
  // Where they stand.
  const std::vector<PanelText> placed = SeasonStatsTexts(pitcher, innings);
  EXPECT_EQ(placed[0].x, 300);
  EXPECT_EQ(placed[0].y, 300);
  EXPECT_EQ(placed[7].y, 500);
}

TEST(PlayerSummary, BreakingBallsAndWrapping) {
  PlayerRecord p{};
  EXPECT_EQ(SummarizePlayer(p).breaking, 0);
  p.pitchLevel[0] = 30;
  p.pitchLevel[1] = 10;
  EXPECT_EQ(SummarizePlayer(p).breaking, 20);
  p.contactRight = 1200;
  p.contactLeft = 901;
  p.speed = 800;
  p.baseRunning = 400;
  p.stealing = 300;
  EXPECT_EQ(SummarizePlayer(p).contact, 1050);
  EXPECT_EQ(SummarizePlayer(p).running, 650);
  // Unsigned sums wrap and shift logically.
  p.power = 0x40000000u;
  p.wrist = 0;
  EXPECT_EQ(SummarizePlayer(p).power, static_cast<std::int32_t>((3u * 0x40000000u) >> 2));
}

// ------------------------------------------------------------------ the second squad

TEST_F(SquadScreenTest, TheSecondSquadSelectsPractisesMovesRegistersAndAdvances) {
  Script script;
  script.Move(1, 810, RowY(3));
  script.Click(2, 810, RowY(3));
  script.Click(4, 169 + 37 * 8, 35);  // batting practice
  script.Move(6, 317, 40);            // the drill slot opens the menu
  script.Move(7, 340, 105);           // its third row
  script.Click(8, 340, 105);          // fork drill
  Grab(10);
  script.Click(11, kButtonX, kButton3Y);  // "昇格": to the first squad
  script.Click(13, kButtonX, kButton4Y);  // "降格": the next player, now on the slot, to the third
  script.Click(15, 810, RowY(4));         // a development player
  Grab(17);
  script.Click(17, kButtonX, kButton5Y);  // "支配下登録"
  script.Click(19, kButtonX, kNextDayY);  // "進"
  script.Click(22, kButtonX, kBackY);
  Start(script);
  Ready();
  game->secondSquad[3].registered = 1;
  game->secondSquad[6].registered = 0;
  const std::string promoted = Name(game->secondSquad[3]), demoted = Name(game->secondSquad[4]);
  const std::string registered = Name(game->secondSquad[6]);
  const int first = game->firstSquadCount, second = game->secondSquadCount, third = game->thirdSquadCount;

  EXPECT_TRUE(RunSquadScreen(*game, kSecondSquad));
  EXPECT_EQ(Frames(), 22);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"play click"}));

  ASSERT_EQ(game->firstSquadCount, first + 1);
  const PlayerRecord& up = game->firstSquad[first];
  EXPECT_EQ(Name(up), promoted);
  EXPECT_EQ(up.squad, kFirstSquad);
  EXPECT_EQ(up.practice, 17);  // batting, then the fork drill
  ASSERT_EQ(game->thirdSquadCount, third + 1);
  EXPECT_EQ(Name(game->thirdSquad[third]), demoted);
  EXPECT_EQ(game->thirdSquad[third].squad, kThirdSquad);
  ASSERT_EQ(game->secondSquadCount, second - 2);
  EXPECT_EQ(Name(game->secondSquad[4]), registered);
  EXPECT_EQ(game->secondSquad[4].registered, 1);
  EXPECT_STREQ(game->secondSquad[second - 2].fullName, "");  // the slot the list left is empty
  EXPECT_EQ(game->month, 4);
  EXPECT_EQ(game->day, 1);

  const auto& menu = Grabbed(10);
  ASSERT_FALSE(menu.empty());
  EXPECT_GT(Count(menu, 317, 55, 470, 235, kDrillText), 200);  // the nine drill rows
  EXPECT_EQ(Px(menu, 310, 100), kStrip);                       // the dot of the chosen drill
  EXPECT_EQ(Px(menu, 782, RowY(3) + 2), kMarker);              // the selected row
  EXPECT_GT(Count(menu, 5, 150, 140, 470, 0), 500);            // the panel's summary lines
  Keep("squad2_selected_drill_menu", menu);
  // With a development player selected, the registration button lights under the pointer.
  const auto& dev = Grabbed(17);
  ASSERT_FALSE(dev.empty());
  EXPECT_GT(Count(dev, 5, 530, 120, 547, 0), 20);  // "※育成選手"
}

TEST_F(SquadScreenTest, TheWheelMovesTheListWithinItsRows) {
  Script script;
  Wheel(script, 1, 3);
  script.Move(2, 850, 80);  // row 0, three rows down
  Grab(3);
  Wheel(script, 4, -100);
  script.Move(5, 850, 20);  // the last row, now at the top
  Grab(6);
  Wheel(script, 7, 100);
  script.Move(8, 850, 740);  // the first row, at the lowest place it may go
  Grab(9);
  script.Move(10, 850, 730);
  Grab(11);
  script.Click(12, kButtonX, kBackY);
  Start(script);
  Ready();
  EXPECT_TRUE(RunSquadScreen(*game, kSecondSquad));
  EXPECT_EQ(Px(Grabbed(3), 782, 82), kMarker);
  EXPECT_EQ(Count(Grabbed(3), 776, 0, 789, 70, kMarker), 0);
  EXPECT_EQ(Px(Grabbed(6), 782, 22), kMarker);
  EXPECT_EQ(Px(Grabbed(9), 782, 742), kMarker);
  EXPECT_EQ(Count(Grabbed(11), 776, 0, 789, 768, kMarker), 0);  // above every row
}

// The last of a full second squad, reached with the wheel, goes down; his slot is emptied.
TEST_F(SquadScreenTest, TheLastOfAFullSquadMoves) {
  Script script;
  Wheel(script, 1, -62);                  // row 99 now on row 37
  script.Click(2, 810, RowY(37));
  script.Click(4, kButtonX, kButton4Y);   // "降格"
  script.Click(6, kButtonX, kBackY);
  Start(script);
  Ready();
  const int second = game->secondSquadCount, third = game->thirdSquadCount;
  for (int i = second; i < 100; ++i) {
    game->secondSquad[i] = game->secondSquad[i % second];
    std::snprintf(game->secondSquad[i].fullName, sizeof game->secondSquad[i].fullName, "P%d", i);
  }
  game->secondSquadCount = 100;
  EXPECT_TRUE(RunSquadScreen(*game, kSecondSquad));
  EXPECT_EQ(game->secondSquadCount, 99);
  ASSERT_EQ(game->thirdSquadCount, third + 1);
  EXPECT_EQ(Name(game->thirdSquad[third]), "P99");
  EXPECT_EQ(Name(game->secondSquad[98]), "P98");
  EXPECT_STREQ(game->secondSquad[99].fullName, "");
}

// ------------------------------------------------------------------ the first squad

TEST_F(SquadScreenTest, TheFirstSquadNeverGoesBelowTenAndOpensTheLineupEditor) {
  Script script;
  script.Click(1, 810, RowY(0));
  script.Move(3, 317, 40);
  script.Move(4, 340, 145);
  Grab(5);
  // "降格" held: two players go, then the button refuses with ten left.
  script.Move(6, kButtonX, kButton4Y);
  Down(script, 6);
  Up(script, 14);
  Grab(13);
  script.Click(16, kButtonX, kButton5Y);  // "スタメン"
  Grab(20);
  // The editor's "戻る" lies over the squad screen's: held through the return, it must not end
  // the squad screen too.
  script.Move(22, kButtonX, kBackY);
  Down(script, 22);
  Up(script, 32);
  script.Click(36, kButtonX, kBackY);
  Start(script);
  Ready();
  game->firstSquadCount = 12;
  for (int i = 12; i < 28; ++i) std::memset(&game->firstSquad[i], 0, sizeof(PlayerRecord));
  game->seasonStats[0] = StatsRecord{40, 12, 5, 2, 0, 1, 9, 4, 0, 0, 0, 0, 2, 1, 0.0};
  const std::string first0 = Name(game->firstSquad[0]), first1 = Name(game->firstSquad[1]);
  const int second = game->secondSquadCount;

  EXPECT_TRUE(RunSquadScreen(*game, kFirstSquad));
  EXPECT_GE(Frames(), 36);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"play click", "play click"}));
  EXPECT_EQ(game->firstSquadCount, 10);
  ASSERT_EQ(game->secondSquadCount, second + 2);
  EXPECT_EQ(Name(game->secondSquad[second]), first0);
  EXPECT_EQ(Name(game->secondSquad[second + 1]), first1);

  const auto& selected = Grabbed(5);
  ASSERT_FALSE(selected.empty());
  EXPECT_GT(Count(selected, 300, 300, 480, 380, 0), 100);  // the season statistics
  EXPECT_GT(Count(selected, 317, 55, 470, 235, kDrillText), 200);
  // The hand beside the portrait, pale green, stands on a dark plate 2 px around its cell, so
  // none of the light board behind shows next to it, and reads there at the 3:1 of a 20-px text.
  const std::uint16_t plate = Px(selected, 108, 48);
  const int cell = Count(selected, 110, 50, 130, 70, plate);
  EXPECT_EQ(Count(selected, 108, 48, 132, 72, plate) - cell, 24 * 24 - 20 * 20);
  EXPECT_GT(cell, 200);
  EXPECT_GE(Contrast565(plate, 0xBC8F8F & 0xFFFF), 3.0);
  Keep("squad1_selected_drill_menu", selected);
  EXPECT_EQ(Px(Grabbed(13), 1015, 245), kIdle);  // "降格" drawn but not lit
  const auto& editor = Grabbed(20);
  ASSERT_FALSE(editor.empty());
  EXPECT_EQ(Px(editor, 500, 20), 0x808080 & 0xFFFF);  // the editor was open
}

// ------------------------------------------------------------------ the third squad

TEST_F(SquadScreenTest, TheThirdSquadSendsUpWithoutASelectionAndRegisters) {
  Script script;
  script.Click(1, kButtonX, kButton3Y);  // "昇格" without a selection: nobody moves
  script.Click(3, 810, RowY(2));
  script.Click(5, kButtonX, kButton4Y);  // "支配下登録" on button 4 here
  script.Move(7, 317, 40);
  script.Move(8, 340, 220);  // the last drill row
  Grab(9);
  script.Click(10, kButtonX, kButton3Y);  // a registered player goes up
  script.Click(12, kButtonX, kBackY);
  Start(script);
  Ready();
  game->thirdSquad[2].registered = 0;
  const std::string who = Name(game->thirdSquad[2]);
  const int second = game->secondSquadCount, third = game->thirdSquadCount;
  EXPECT_TRUE(RunSquadScreen(*game, kThirdSquad));
  EXPECT_EQ(game->thirdSquadCount, third - 1);
  ASSERT_EQ(game->secondSquadCount, second + 1);
  EXPECT_EQ(Name(game->secondSquad[second]), who);
  EXPECT_EQ(game->secondSquad[second].registered, 1);
  const auto& menu = Grabbed(9);
  ASSERT_FALSE(menu.empty());
  EXPECT_NE(Px(menu, 1015, 300), kIdle);  // no fifth button
  Keep("squad3_selected_drill_menu", menu);
}

TEST_F(SquadScreenTest, ADevelopmentPlayerIsNotPromotedToTheFirstSquad) {
  Script script;
  script.Click(1, 810, RowY(0));
  script.Click(3, kButtonX, kButton3Y);
  script.Press(5, kit::key::kEnter);  // Enter answers on the button under the pointer too
  script.Click(8, kButtonX, kBackY);
  Start(script);
  Ready();
  game->secondSquad[0].registered = 0;
  const int first = game->firstSquadCount, second = game->secondSquadCount;
  EXPECT_TRUE(RunSquadScreen(*game, kSecondSquad));
  EXPECT_EQ(game->firstSquadCount, first);
  EXPECT_EQ(game->secondSquadCount, second);
}

// A move that a rule refuses says why on the top row once pressed, and nothing else on the
// screen changes; the line stays while the pointer rests on the button and goes once it leaves.
TEST_F(SquadScreenTest, ARefusedMoveSaysWhy) {
  enum Fill { kTenInTheFirst, kFirstFull, kDevelopmentPlayer, kSecondFull };
  const struct {
    int squad, buttonY;
    Fill fill;
    bool select, lit;
    const char* why;
  } cases[] = {
      {kFirstSquad, kButton4Y, kTenInTheFirst, true, false, "一軍には最低10人の選手が必要です"},
      {kSecondSquad, kButton3Y, kFirstFull, true, false, "一軍にはもう空きがありません"},
      {kSecondSquad, kButton3Y, kDevelopmentPlayer, true, true, "育成選手は支配下登録するまで一軍に上げられません"},
      {kThirdSquad, kButton3Y, kSecondFull, false, false, "二軍にはもう空きがありません"},
  };
  for (int frame : {4, 5, 6, 8}) Grab(frame);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Script script;
    if (c.select) script.Click(1, 810, RowY(0));
    script.Move(3, kButtonX, c.buttonY);
    Down(script, 4);
    Up(script, 5);
    script.Move(7, 600, 420);
    script.Click(9, kButtonX, kBackY);
    Start(script);
    Ready();
    switch (c.fill) {
      case kTenInTheFirst:
        game->firstSquadCount = 10;
        for (int i = 10; i < 28; ++i) game->firstSquad[i] = EmptyRecord();
        break;
      case kFirstFull:
        for (int i = game->firstSquadCount; i < 28; ++i) game->firstSquad[i] = game->firstSquad[i % game->firstSquadCount];
        game->firstSquadCount = 28;
        break;
      case kDevelopmentPlayer: game->secondSquad[0].registered = 0; break;
      case kSecondFull:
        for (int i = game->secondSquadCount; i < 100; ++i) game->secondSquad[i] = game->secondSquad[i % game->secondSquadCount];
        game->secondSquadCount = 100;
        break;
    }
    const int counts[3] = {game->firstSquadCount, game->secondSquadCount, game->thirdSquadCount};
    EXPECT_TRUE(RunSquadScreen(*game, c.squad));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"play click"}));  // "戻る" alone
    EXPECT_EQ(game->firstSquadCount, counts[0]);
    EXPECT_EQ(game->secondSquadCount, counts[1]);
    EXPECT_EQ(game->thirdSquadCount, counts[2]);

    const auto& before = Grabbed(4);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Px(before, 1015, c.buttonY + 20), c.lit ? kActive : kIdle);
    const std::vector<std::uint16_t> refused = screen_test::WithText(before, 344, 1, c.why, 0, gAssets.fontDefault16);
    EXPECT_GT(screen_test::Differ(before, refused, 344, 1, 800, 17), 100);
    EXPECT_EQ(screen_test::Differ(Grabbed(5), refused, 0, 0, 1024, 768), 0);
    EXPECT_EQ(screen_test::Differ(Grabbed(6), refused, 0, 0, 1024, 768), 0);  // released, still on it
    EXPECT_EQ(screen_test::Differ(Grabbed(8), before, 344, 1, 800, 17), 0);   // the pointer has left
    if (c.fill == kDevelopmentPlayer) Keep("squad2_refused_development_player", Grabbed(5));
  }
}

// Enter on "戻る" held through the return: the hub's cursor is on "一軍" under the pointer, and
// the held Enter must not open it.
TEST_F(SquadScreenTest, EnterHeldThroughTheReturnOpensNothingInTheHub) {
  Script script;
  script.Click(2, kButtonX, kButton4Y);  // the hub's "二軍"
  script.Move(5, kButtonX, kBackY);
  script.Hold(6, kit::key::kEnter, 10);
  script.Click(20, kButtonX, 95);  // the hub's "終了"
  Start(script);
  Ready();
  kit::PlaySound(game->sounds[kBgmTeamHub], kit::Play::Loop);
  EXPECT_EQ(RunTeamHub(*game), 0);
  EXPECT_EQ(Frames(), 20);
  const std::vector<std::string> sounds = Sounds();
  ASSERT_EQ(sounds.size(), 5u);  // the music, "二軍", "戻る", "終了", the music stopped
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play click"), 3);
}

TEST_F(SquadScreenTest, AClosedWindowLeavesTheScreen) {
  Start(Script().Close(4));
  EXPECT_TRUE(RunSquadScreen(*game, kThirdSquad));
}

// ------------------------------------------------------------------ the special-player view

TEST_F(SquadScreenTest, TheSpecialViewListsEverySpecialPlayerAndKeepsTheirMark) {
  Script script;
  script.Move(1, 850, 30);
  Grab(2);
  script.Click(3, 850, 80);            // the second listed
  script.Click(5, 169 + 37 * 8, 35);   // a practice icon
  script.Move(6, 317, 40);
  script.Move(7, 340, 105);
  Grab(8);
  script.Click(8, 340, 105);           // a drill row: it chooses nothing, and says why
  Grab(10);
  script.Move(11, kButtonX, kBackY);
  Grab(12);
  script.Press(12, kit::key::kEnter);  // Enter does not leave
  script.Click(15, kButtonX, kBackY);
  Start(script);
  for (int m = 0; m < 2; ++m) {
    game->firstSquad[28 + m] = game->secondSquad[10 + m];
    game->firstSquad[28 + m].practice = kSpecialMark;
  }
  game->specialCount = 2;
  // The first special player in the line-up: he is still listed (first, in slot order).
  LineupEditor e;
  e.withSpecials = true;
  LineupClick(*game, e, LineupTargetKind::kPlayer, 28);
  LineupClick(*game, e, LineupTargetKind::kPlayer, 4);
  ASSERT_TRUE(IsSpecialPlayer(game->firstSquad[4]));

  ShowSpecialPlayers(*game);
  EXPECT_EQ(Frames(), 15);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"play click"}));
  EXPECT_EQ(game->firstSquad[4].practice, kSpecialMark);
  EXPECT_EQ(game->firstSquad[28].practice, kSpecialMark);
  const auto& list = Grabbed(2);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(Px(list, 782, 22), kMarker);
  EXPECT_GT(Count(list, 800, 65, 1000, 100, PositionColour(game->firstSquad[28].position) & 0xFFFF), 20);
  EXPECT_EQ(Count(list, 800, 115, 1000, 160, PositionColour(game->firstSquad[28].position) & 0xFFFF), 0);
  const auto& chosen = Grabbed(10);
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(Px(chosen, 782, 72), kMarker);
  EXPECT_GT(Count(chosen, 317, 55, 470, 235, kDrillText), 200);
  // No current-choice circle: the mark is no practice menu.
  for (int s = 0; s < 13; ++s) EXPECT_NE(Px(chosen, 169 + 37 * s, 18), kStrip) << s;
  const char* why = "特別選手は練習では伸びません";
  const int f16 = gAssets.fontDefault16;
  EXPECT_EQ(screen_test::Differ(chosen, screen_test::WithText(Grabbed(8), 480, 56, why, 0, f16), 0, 0, 1024, 768), 0);
  const int x2 = 480 + kit::TextWidth(why, f16);
  EXPECT_EQ(Count(Grabbed(12), 480, 56, x2, 72, 0xFFFFFF), (x2 - 480) * 16);  // gone with the pointer
  Keep("special_players", chosen);
}

// ------------------------------------------------------------------ the line-up editors

TEST_F(SquadScreenTest, TheLineupEditorExchangesAndShowsTheCard) {
  Script script;
  script.Click(1, 600, 70 * 3 + 20);  // slot 3
  script.Click(3, 600, 70 * 5 + 20);  // slot 5
  script.Move(5, 200, 70 * 2 + 50);
  script.Hold(6, kit::key::kT, 12);   // the card of slot 2
  script.Press(9, kit::key::kBackspace);
  script.Click(24, 800, 25 * 2 + 34);  // bench slot 12 ...
  script.Move(26, 600, 70 * 7 + 20);   // ... onto slot 7, hovered first
  Grab(27);
  script.Click(28, 600, 70 * 7 + 20);
  script.Click(31, 985, 30);
  Grab(27);
  int cardFrames = 0, editorFramesWithT = 0;
  Start(script);
  const auto grab = watch->onPresent;
  watch->onPresent = [&, grab](int frame, const std::uint16_t* px) {
    grab(frame, px);
    // The editor's "戻る" box in its colour tells its frames from the card's.
    const bool editor = px[50 * 1024 + 1010] == kIdle;
    if (!editor) ++cardFrames;
    if (editor && frame > 12 && frame <= 18) ++editorFramesWithT;
  };
  const std::string s3 = Name(game->firstSquad[3]), s5 = Name(game->firstSquad[5]);
  const std::string s7 = Name(game->firstSquad[7]), b12 = Name(game->firstSquad[12]);
  const std::vector<int> codes(game->lineupPositions, game->lineupPositions + 10);
  EditLineup(*game);
  EXPECT_EQ(Name(game->firstSquad[3]), s5);
  EXPECT_EQ(Name(game->firstSquad[5]), s3);
  EXPECT_EQ(Name(game->firstSquad[7]), b12);
  EXPECT_EQ(Name(game->firstSquad[12]), s7);
  EXPECT_EQ(game->lineupPositions[3], codes[5]);
  EXPECT_EQ(game->lineupPositions[5], codes[3]);
  EXPECT_EQ(game->lineupPositions[7], codes[7]);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"play click"}));
  // The card opened with T and closed with Backspace; T still held does not open it again.
  EXPECT_GE(cardFrames, 2);
  EXPECT_LE(cardFrames, 5);
  EXPECT_EQ(editorFramesWithT, 6);
  const auto& f = Grabbed(27);
  ASSERT_FALSE(f.empty());
  EXPECT_GT(Count(f, 766, 25 * 2 + 21, 858, 25 * 2 + 48, 0xFFFF00 & 0xFFFF), 150);  // the pending bench choice
  EXPECT_GT(Count(f, 398, 70 * 7 - 32, 773, 70 * 7 + 73, 0xFFFF00 & 0xFFFF), 700);  // the hovered slot
  Keep("lineup_editor", f);
}

TEST_F(SquadScreenTest, TheLineupEditorWithSpecialPlayersFramesAndItsOffList) {
  Script script;
  script.Click(1, 800, 534);         // the first special player
  script.Click(3, 200, 70 * 4 + 50);  // into slot 4
  script.Move(5, 800, 659);           // the off list, hovered
  Grab(6);
  script.Hold(7, kit::key::kT, 3);    // T over the off list: no card
  script.Move(11, 800, 534);          // the special player left in the area
  script.Hold(12, kit::key::kT, 2);   // his card
  script.Press(15, kit::key::kBackspace);
  script.Click(20, 985, 30);
  Start(script);
  std::vector<int> cardFrames;
  const auto grab = watch->onPresent;
  watch->onPresent = [&, grab](int frame, const std::uint16_t* px) {
    grab(frame, px);
    // Past the first show (of the screen before), a frame without the editor's "戻る" is the card's.
    if (frame > 1 && px[50 * 1024 + 1010] != kIdle) cardFrames.push_back(frame);
  };
  for (int m = 0; m < 2; ++m) {
    game->firstSquad[28 + m] = game->secondSquad[10 + m];
    game->firstSquad[28 + m].practice = kSpecialMark;
  }
  game->specialCount = 2;
  game->lineupPositions[6] = 1;  // code 1 set away from the tenth slot
  game->lineupPositions[9] = 7;
  const std::string starter = Name(game->firstSquad[4]), special = Name(game->firstSquad[28]);
  EditLineupWithSpecials(*game);
  EXPECT_EQ(Name(game->firstSquad[4]), special);
  ASSERT_EQ(game->offListCount, 1);
  EXPECT_EQ(Name(game->offList[0]), starter);
  EXPECT_EQ(game->lineupPositions[9], 1);
  EXPECT_EQ(game->lineupPositions[6], 7);
  ASSERT_FALSE(cardFrames.empty());
  EXPECT_GE(cardFrames.front(), 13);
  EXPECT_LE(cardFrames.back(), 16);
  const auto& f = Grabbed(6);
  ASSERT_FALSE(f.empty());
  EXPECT_GT(Count(f, 770, 650, 900, 668, 0xFF4500 & 0xFFFF), 20);        // the name in "オフ"
  EXPECT_GT(Count(f, 770, 525, 900, 543, 0x800000 & 0xFFFF), 5);         // the one left in "特別選手"
  EXPECT_EQ(Count(f, 770, 550, 900, 568, 0x800000 & 0xFFFF), 0);         // and an empty line under him
  EXPECT_GT(Count(f, 766, 646, 858, 673, 0xFFFF00 & 0xFFFF), 150);       // the hovered entry's outline
  Keep("lineup_editor_specials", f);
}

}  // namespace
