// A whole pennant season through the real day advance on the shipped team, in each match mode:
// the games played and counted, the farm squads' games, the money, and a season that replays
// byte for byte from the same seed. A game left early is never counted.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "match/screen_fixture.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

using kit::headless::Script;
using testing_support::ReadFixture;
using testing_support::U8;

struct Season {
  int gameDays = 0;
  int ties[3] = {};
};

// From the shipped 3/31 to 10/1, counting the game days and the ties of each squad.
Season PlaySeason(GameState& g) {
  Season s;
  while (!(g.month == 10 && g.day == 1)) {
    AdvanceOneDay(g);
    if (!IsGameDay(g)) continue;
    ++s.gameDays;
    s.ties[0] += g.ourRuns == g.oppRuns;
    s.ties[1] += g.secondOurRuns == g.secondOppRuns;
    s.ties[2] += g.thirdOurRuns == g.thirdOppRuns;
  }
  return s;
}

class SeasonTest : public screen_test::ShippedScreen {
 protected:
  void CheckSeason(int mode) {
    game->matchMode = mode;
    ASSERT_EQ(game->year, 2024);
    ASSERT_EQ(game->month, 3);
    ASSERT_EQ(game->day, 31);
    ASSERT_GT(game->secondSquadCount, 9);
    ASSERT_GT(game->thirdSquadCount, 9);
    const std::int32_t money = game->money;
    std::vector<std::uint32_t> ages;
    for (int i = 0; i < game->firstSquadCount; ++i) ages.push_back(game->firstSquad[i].age);

    const Season s = PlaySeason(*game);
    EXPECT_EQ(s.gameDays, 72);
    EXPECT_EQ(game->firstWins + game->firstLosses + s.ties[0], 72);
    EXPECT_EQ(game->secondWins + game->secondLosses + s.ties[1], 72);
    EXPECT_EQ(game->thirdWins + game->thirdLosses + s.ties[2], 72);
    EXPECT_GT(game->firstWins, 0);
    EXPECT_GT(game->firstLosses, 0);
    EXPECT_EQ(game->money, money + 72 * 6500);
    // Ages are what the files say: the game never advances them.
    for (int i = 0; i < game->firstSquadCount; ++i) EXPECT_EQ(game->firstSquad[i].age, ages[i]);
  }
};

TEST_F(SeasonTest, SkipMode) {
  Start({}, 1000000);
  CheckSeason(kMatchSkip);
  // Every skipped game showed its pitches and played them to the end: the statistics grew.
  int atBats = 0;
  for (int k = 0; k < 9; ++k) atBats += game->seasonStats[k].atBats;
  EXPECT_GT(atBats, 72 * 25);
}

TEST_F(SeasonTest, QuickMode) {
  Start({}, 1000000);
  CheckSeason(kMatchSuperSkip);
}

TEST_F(SeasonTest, TheSameSeedPlaysTheSameSeasonToTheByte) {
  std::vector<std::string> saves[2];
  for (int run = 0; run < 2; ++run) {
    Start();
    kit::SeedRand(20240331);
    game->matchMode = kMatchSkip;
    for (int day = 0; day < 120; ++day) AdvanceOneDay(*game, Pacing::kNone);
    ASSERT_TRUE(SaveTeamFiles(*game, true));
    for (const char8_t* f : {u8"material/ad/save/主人公チーム.txt", u8"material/ad/save/各種データ.txt",
                             u8"material/ad/save/成績.txt", u8"material/save/データ.bin"}) {
      const std::string path = save.Path() + "/" + U8(f);
      saves[run].push_back(ReadFixture(path));
      std::filesystem::remove(path);
    }
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(saves[0][i].empty());
    EXPECT_EQ(saves[0][i], saves[1][i]) << i;
  }
}

// The window closed in the middle of a skipped game: the previous result is not counted again,
// the line-up gains nothing from the game, and the next day plays normally.
TEST_F(SeasonTest, ASkippedGameClosedByTheWindowIsNotCounted) {
  Start(Script().Close(40));
  for (int i = 0; i < game->firstSquadCount; ++i) {
    game->firstSquad[i].practice = 4;  // trains nothing: any change would be the game's growth
    game->firstSquad[i].age = 25;
  }
  game->secondSquadCount = game->thirdSquadCount = 0;
  game->matchMode = kMatchSkip;
  game->ourRuns = 5;
  game->oppRuns = 2;
  game->money = 100;
  std::vector<PlayerRecord> before(game->firstSquad, game->firstSquad + kFirstSquadSlots);
  AdvanceOneDay(*game);
  EXPECT_EQ(Frames(), 40);
  EXPECT_EQ(game->day, 1);
  EXPECT_EQ(game->firstWins, 0);
  EXPECT_EQ(game->ourRuns, 5);
  EXPECT_EQ(game->oppRuns, 2);
  EXPECT_EQ(std::memcmp(before.data(), game->firstSquad, sizeof game->firstSquad), 0);
  EXPECT_EQ(game->money, 100 + 6500);  // the day was a game day all the same

  // The next day's game is played and counted (unpaced: the window is gone).
  AdvanceOneDay(*game, Pacing::kNone);
  EXPECT_EQ(game->day, 2);
  EXPECT_EQ(game->firstWins + game->firstLosses + (game->ourRuns == game->oppRuns ? 1 : 0), 1);
}

// A watched season: at every wait the player opens the tactics menu and skips the rest of the
// game, and closes each result screen with "決定".
TEST_F(SeasonTest, WatchMode) {
  Start({}, 1000000);
  watch->onPump = [](int frame, kit::InputState& in) {
    switch (frame % 6) {
      case 0:  // the menu, where a wait for a pitch reads it
        in.mouseX = 300, in.mouseY = 300, in.buttons = kit::kMouseRight;
        break;
      case 1:  // its fifth row
        in.mouseX = 350, in.mouseY = 435, in.buttons = kit::kMouseLeft;
        break;
      case 3:  // "決定" of the result screen
        in.mouseX = 950, in.mouseY = 680, in.buttons = kit::kMouseLeft;
        break;
      default:
        in.buttons = 0;
        break;
    }
  };
  CheckSeason(kMatchWatch);
  int atBats = 0;
  for (int k = 0; k < 9; ++k) atBats += game->seasonStats[k].atBats;
  EXPECT_GT(atBats, 72 * 25);  // every game was played to its end
}

// Escape in the middle of a watched game: nothing is counted, the line-up gains nothing, and
// the next day plays normally.
TEST_F(SeasonTest, AWatchedGameLeftWithEscapeIsNotCounted) {
  Script script;
  for (int f = 3; f < 60; f += 2) script.Press(f, kit::key::kZ);
  script.Hold(61, kit::key::kEscape, 3);
  Start(script);
  for (int i = 0; i < game->firstSquadCount; ++i) {
    game->firstSquad[i].practice = 4;
    game->firstSquad[i].age = 25;
  }
  game->secondSquadCount = game->thirdSquadCount = 0;
  game->matchMode = kMatchWatch;
  game->ourRuns = 4;
  game->oppRuns = 1;
  std::vector<PlayerRecord> before(game->firstSquad, game->firstSquad + kFirstSquadSlots);
  AdvanceOneDay(*game);
  EXPECT_LE(Frames(), 64);
  EXPECT_EQ(game->firstWins + game->firstLosses, 0);
  EXPECT_EQ(game->ourRuns, 4);
  EXPECT_EQ(game->oppRuns, 1);
  EXPECT_EQ(std::memcmp(before.data(), game->firstSquad, sizeof game->firstSquad), 0);
  game->matchMode = kMatchSkip;
  AdvanceOneDay(*game, Pacing::kNone);
  EXPECT_EQ(game->firstWins + game->firstLosses + (game->ourRuns == game->oppRuns ? 1 : 0), 1);
}

}  // namespace
