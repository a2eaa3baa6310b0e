// The result screen: the line score by the half in which the game ended, the detail pages'
// lines, and the screen's buttons with the way back from a detail page.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match/screen_fixture.h"
#include "match/screens.h"

#include "platform/banned.h"

namespace {

using kit::headless::Script;

bool Has(const std::vector<PageText>& texts, int x, int y, const std::string& text, int font) {
  return std::find(texts.begin(), texts.end(), PageText{x, y, text, font}) != texts.end();
}

class MatchResult : public screen_test::ShippedScreen {
 protected:
  // A box score whose line shows inning i's runs as i % 3 for side 0 and i % 2 for side 1.
  BoxScore Lines(int inning, int topHalf) {
    BoxScore s{};
    s.inning = inning;
    s.endInning = 10;
    s.topHalf = static_cast<std::uint8_t>(topHalf);
    for (int i = 0; i < 9; ++i) {
      s.inningRuns[0][i] = (i + 1) % 3;
      s.inningRuns[1][i] = (i + 1) % 2;
    }
    s.runs[0] = 9;
    s.runs[1] = 5;
    return s;
  }
};

TEST_F(MatchResult, TheLineScoreByTheHalfInWhichTheGameEnded) {
  Start();
  const int f16 = gAssets.fontDefault16, f12 = gAssets.fontDefault12;
  // After nine full innings: every column of both rows.
  const std::vector<PageText> full = LineScoreTexts(Lines(10, 1));
  EXPECT_EQ(full.size(), 20u);
  EXPECT_TRUE(Has(full, 376, 155, "1", f16));
  EXPECT_TRUE(Has(full, 680, 155, "0", f16));
  EXPECT_TRUE(Has(full, 680, 181, "1", f16));
  EXPECT_TRUE(Has(full, 718, 155, "9", f16));
  EXPECT_TRUE(Has(full, 718, 181, "5", f16));

  // Side 1 led after the top of the ninth: its ninth cell is a cross.
  BoxScore led = Lines(9, 0);
  led.inningRuns[1][8] = 0;
  const std::vector<PageText> cross = LineScoreTexts(led);
  EXPECT_EQ(cross.size(), 20u);
  EXPECT_TRUE(Has(cross, 680, 155, "0", f16));
  EXPECT_TRUE(Has(cross, 682, 181, "×", f16));
  EXPECT_FALSE(Has(cross, 680, 181, "0", f16));

  // Side 1 won while batting in the ninth: its runs and a small cross.
  BoxScore walkOff = Lines(9, 0);
  walkOff.inningRuns[1][8] = 2;
  const std::vector<PageText> won = LineScoreTexts(walkOff);
  EXPECT_EQ(won.size(), 21u);
  EXPECT_TRUE(Has(won, 680, 181, "2", f16));
  EXPECT_TRUE(Has(won, 694, 188, "×", f12));
}

TEST_F(MatchResult, TheDetailPageLines) {
  Start();
  const int f16 = gAssets.fontDefault16, f12 = gAssets.fontDefault12;
  BoxScore s{};
  s.inning = 10;
  s.endInning = 10;
  s.topHalf = 1;
  s.atBats[0][0] = 4;
  s.hits[0][0] = 3;
  s.stolenBases[0][0] = 2;
  s.paResult[0][0][0] = kSingleCenter;
  s.paInning[0][0][0] = 1;
  s.paResult[0][0][1] = kHomeRunRight;
  s.paInning[0][0][1] = 4;
  s.paResult[0][0][2] = kWalk;  // a second plate appearance in the 4th: the same cell
  s.paInning[0][0][2] = 4;
  s.pitcherIndex[0] = 1;
  s.inningsPitched[0][0] = 9.0;
  s.runsAllowed[0][0] = 3;
  s.inningsPitched[0][1] = 0.0;  // replaced before recording an out
  s.runsAllowed[0][1] = 2;
  game->firstSquadCount = 8;  // slot 8 stands empty
  const std::vector<PageText> texts = DetailPageTexts(*game, s, 0);
  EXPECT_TRUE(Has(texts, 45, 60, game->firstSquad[0].shortName, f16));
  EXPECT_TRUE(Has(texts, 160, 60, "0.75", f16));
  EXPECT_TRUE(Has(texts, 160, 80, "0.00", f16));  // no at-bats
  EXPECT_TRUE(Has(texts, 382, 60, "2", f16));
  EXPECT_TRUE(Has(texts, 471, 60, "中安", f12));
  EXPECT_TRUE(Has(texts, 627, 60, "右本", f12));
  EXPECT_TRUE(Has(texts, 627, 60, "四球", f12));
  EXPECT_TRUE(Has(texts, 45, 220, "", f16));
  EXPECT_TRUE(Has(texts, 70, 423, game->usedPitchers[0][0].shortName, f16));
  EXPECT_TRUE(Has(texts, 158, 423, "3.00", f16));
  EXPECT_TRUE(Has(texts, 213, 423, "9.0", f16));
  EXPECT_TRUE(Has(texts, 158, 448, "---", f16));
  EXPECT_TRUE(Has(texts, 380, 448, "2", f16));
  EXPECT_FALSE(Has(texts, 70, 473, game->usedPitchers[0][2].shortName, f16));
}

// The screen after a real game: a detail page and back, "戻る" held through the return (it stands
// where "決定" does, which must not take the click), then "決定".
TEST_F(MatchResult, TheScreenAndItsWayBackFromADetailPage) {
  Script script;
  script.Move(1, 500, 300);
  Grab(3);
  script.Click(3, 950, 560);  // "先攻結果"
  Grab(5);
  script.Move(6, 950, 680);
  script.Add({6, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});  // "戻る", held
  script.Add({14, kit::headless::Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
  script.Click(18, 950, 680);  // "決定"
  Start(script);
  auto m = std::make_unique<MatchState>();
  kit::SeedRand(12);
  ASSERT_EQ(PlaySkippedMatch(*game, *m, Pacing::kNone), MatchEnd::kFinished);
  const std::size_t sounds = SoundCount();  // the game's own chimes before
  ShowMatchResult(*game, m->score);
  EXPECT_EQ(Frames(), 18);
  EXPECT_EQ(Sounds(sounds), (std::vector<std::string>{"play click", "play click", "play click"}));
  const std::vector<std::uint16_t> main = Grabbed(3), detail = Grabbed(5);
  ASSERT_FALSE(main.empty());
  ASSERT_FALSE(detail.empty());
  EXPECT_GT(screen_test::Differ(main, detail, 0, 0, 1024, 768), 10000);
  Keep("result_page", main);
  Keep("result_detail_page", detail);
}

}  // namespace
