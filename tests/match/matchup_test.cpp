// The pre-match comparison: the four sums and their grade bands, both pages with their layout,
// a squad of fewer than ten, and the input that ends each page.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "match/match.h"
#include "match/roster_loader.h"
#include "match/screen_fixture.h"
#include "support/player.h"

#include "platform/banned.h"

namespace {

using screen_test::Count;
using testing_support::Player;
namespace screens = testing_support::screens;

constexpr std::uint16_t kGrey = 0x8080;

TEST(MatchupGrades, BandsOf500WithTheirUpperBoundsIncluded) {
  struct Case {
    std::int32_t sum;
    const char* label;
    int colour;
  } cases[] = {
      {INT_MIN, "Ｎ", 0},        {-1, "Ｎ", 0},           {0, "Ｎ", 0},            {500, "Ｎ", 0},
      {501, "Ｍ", 0x696969},     {1000, "Ｍ", 0x696969},  {1001, "Ｌ", 0xb0e0e6}, {2000, "Ｋ", 0x1e90ff},
      {2001, "Ｊ", 0x191970},    {3000, "Ｉ", 0xfff8dc},  {3001, "Ｈ", 0xffdead}, {4000, "Ｇ", 0xbdb76b},
      {4001, "Ｆ", 0xfa8072},    {5000, "Ｅ", 0xff0000},  {5001, "Ｄ", 0x800000}, {6000, "Ｃ", 0xadff2f},
      {6001, "Ｂ", 0xff00},      {6500, "Ｂ", 0xff00},    {6501, "Ａ", 0x6400},   {INT_MAX, "Ａ", 0x6400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    const MatchupGradeLabel g = MatchupGrade(c.sum);
    EXPECT_STREQ(g.label, c.label);
    EXPECT_EQ(g.colour, c.colour);
  }
}

TEST(MatchupSums, ShiftsOnUnsignedValuesKeptAsSignedInts) {
  PlayerRecord r{};
  r.contactRight = 3;  // 1
  r.contactLeft = 5;   // 2
  r.power = 10;
  r.wrist = 7;         // 1
  r.battingEye = 100;
  r.speed = 1, r.baseRunning = 2, r.stealing = 3;
  r.armStrength = 1, r.throwingSpeed = 2, r.throwingAccuracy = 3, r.catching = 4, r.firstStep = 5;
  r.velocity = 150, r.pitchPower = 10, r.control = 20, r.quickDelivery = 30;
  r.pitchLevel[0] = 5, r.pitchLevel[6] = 7;
  r.sharpness = r.mental = 9999;  // in no sum
  r.stamina = r.durability = 9999;
  MatchupSums s = MatchupSumsOf(r);
  EXPECT_EQ(s.batting, 114);
  EXPECT_EQ(s.running, 6);
  EXPECT_EQ(s.fielding, 15);
  EXPECT_EQ(s.pitching, 222);
  // Values near the top of the unsigned range wrap instead of overflowing.
  r.contactRight = 0xFFFFFFFFu;  // halved: 0x7FFFFFFF
  r.power = 2;
  r.contactLeft = r.wrist = r.battingEye = 0;
  s = MatchupSumsOf(r);
  EXPECT_EQ(s.batting, INT_MIN + 1);
  EXPECT_STREQ(MatchupGrade(s.batting).label, "Ｎ");
}

class Matchup : public screen_test::ShippedScreen {};

// Page 1 is the first squad with the line-up's positions, page 2 the opponent's first ten; a
// squad of seven shows three empty rows (their number and position, nobody in them) and never
// the records left in those slots.
TEST_F(Matchup, BothPagesAndASquadOfFewerThanTen) {
  Start();
  Player player(*watch);
  GameState& g = *game;
  g.firstSquadCount = 7;
  for (int p = 7; p < 10; ++p) std::snprintf(g.firstSquad[p].fullName, sizeof g.firstSquad[p].fullName, "STALE");
  PlayerRecord& lead = g.firstSquad[0];
  lead = PlayerRecord{};
  lead.pictureHandle = g.firstSquad[1].pictureHandle;
  lead.power = 6500;        // 打 Ｂ
  lead.speed = 6501;        // 走 Ａ
  lead.armStrength = 500;   // 守 Ｎ
  lead.velocity = 501;      // 投 Ｍ
  std::snprintf(lead.fullName, sizeof lead.fullName, "テスト一郎");
  ASSERT_TRUE(match_test::LoadOpponent(g, 1));

  std::vector<std::vector<std::uint16_t>> pages;
  auto grab = [&pages](Player&) { pages.push_back(screen_test::CanvasCopy()); };
  player.Until("the first page", screens::Matchup).Call(grab);
  player.Tap(kit::key::kZ).Idle(1).Call(grab);
  player.Move(500, 500).Button(kit::kMouseLeft, true);  // a click ends page 2
  const std::size_t sounds = watch->SoundLog().size();
  ShowMatchup(g);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(watch->SoundLog().size(), sounds) << "no sound";
  ASSERT_EQ(pages.size(), 2u);
  Keep("matchup_page1", pages[0]);
  Keep("matchup_page2", pages[1]);
  const auto& p1 = pages[0];

  // Slot 0's grades in their colours: 打 at (15,5), 走 (15,25), 守 (15,45), 投 (55,5).
  EXPECT_GT(Count(p1, 15, 5, 31, 21, 0xff00), 5);
  EXPECT_GT(Count(p1, 15, 25, 31, 41, 0x6400), 5);
  EXPECT_GT(256 - Count(p1, 16, 45, 32, 61, kGrey), 10);  // Ｎ in colour 0, a thin glyph
  EXPECT_GT(Count(p1, 55, 5, 71, 21, 0x6969), 5);
  // Slot 6 (left column, band 3) stands there with his picture; slots 7, 8 and 9 are empty.
  auto grey = [](const std::vector<std::uint16_t>& f, int x1, int y1, int x2, int y2) {
    return Count(f, x1, y1, x2, y2, kGrey) == (x2 - x1) * (y2 - y1);
  };
  EXPECT_FALSE(grey(p1, 250, 420, 350, 520));
  for (int p = 7; p < 10; ++p) {
    SCOPED_TRACE(p);
    const bool left = p % 2 == 0;
    const int pictureX = left ? 250 : 650, pictureY = left ? 70 * p : 70 * p - 30;
    const int nameX = left ? 120 : 520, nameY = left ? 70 * p + 70 : 70 * p + 40;
    const int gradeX = left ? 15 : 415, gradeY = left ? 70 * p + 5 : 70 * p - 25;
    EXPECT_TRUE(grey(p1, pictureX, pictureY, pictureX + 100, pictureY + 100));
    EXPECT_TRUE(grey(p1, nameX, nameY, nameX + 200, nameY + 20));
    EXPECT_TRUE(grey(p1, gradeX + 1, gradeY, gradeX + 16, gradeY + 56));  // the captions end at gradeX
    EXPECT_TRUE(grey(p1, gradeX + 40, gradeY, gradeX + 56, gradeY + 16));
    EXPECT_FALSE(grey(p1, left ? 0 : 400, nameY, left ? 40 : 440, nameY + 20)) << "the batting number";
  }
  // Page 2: the opponent's tenth player (his starting pitcher) in the right column with his
  // picture and his name.
  EXPECT_FALSE(grey(pages[1], 650, 600, 750, 700));
  EXPECT_FALSE(grey(pages[1], 520, 670, 720, 690));
}

// An input held from the start ends each page after its first frame: one frame shown per page.
TEST_F(Matchup, AKeyHeldThroughBothPages) {
  Start();
  Player player(*watch);
  player.Press(kit::key::kEnter);
  const int before = watch->Frame();
  ShowMatchup(*game);
  EXPECT_EQ(watch->Frame() - before, 2);
}

}  // namespace
