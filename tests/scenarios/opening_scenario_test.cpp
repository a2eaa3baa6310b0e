// The story's opening through the whole program on the shipped data, played as a player would:
// a new game, the mother's send-off and the name typed in, the professor, the messenger at the
// north gate, the choice of a special player, the professor's farewell, the rival owner with her
// match skipped through the tactics menu and its result, a save; then the program again,
// "つづきから", and the story where it was left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "state/state.h"
#include "story_run.h"
#include "support/adventure_save_bytes.h"
#include "support/player.h"
#include "support/test_support.h"
#include "walks.h"

#include "platform/banned.h"

namespace {

using testing_support::LittleEndianAt;
using testing_support::Player;
using testing_support::ReadFixture;
using testing_support::TempDir;
using story_run::Continue;
using story_run::GameRun;
using story_run::NewRun;
using story_run::Play;
using story_run::PlayTheOpening;
using story_run::SaveAndQuit;
using story_run::Script;
using walks::Cell;
using walks::Grids;
using walks::Music;
using walks::RouteTo;
namespace key = kit::key;
namespace screens = testing_support::screens;

constexpr std::uint16_t kWhite = 0xFFFF;
const std::string kTalk = Music("poka"), kNotice = Music("notice"), kRivalMusic = Music("tw052");

class Opening : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(testing_support::Exists(testing_support::ShippedData() + "/material/ad/map/map1.txt"));
    // What the walks below take for granted about the shipped maps.
    ASSERT_TRUE(Grids::Blocked(3, {9, 10})) << "the mother stands on a blocked cell";
    ASSERT_TRUE(Grids::Blocked(2, {13, 10})) << "the professor stands on a blocked cell";
    ASSERT_TRUE(Grids::Blocked(2, {13, 18})) << "the candidates' table is blocked";
  }

  // The sound log of the run as "play|loop|stop file" from frame `from` to frame `to`.
  std::vector<std::string> SoundsIn(int from, int to) const {
    std::vector<std::string> out;
    for (const auto& e : current->backend->SoundLog()) {
      if (e.frame >= from && e.frame <= to) out.push_back(e.action + " " + e.file);
    }
    return out;
  }

  TempDir save;
  GameRun* current = nullptr;
};

struct Case {
  int row;
  std::uint32_t seed;
  bool won;
  const char* full;
  const char* code;
};

TEST_F(Opening, ANewGameThroughTheRivalAndBackAfterARestart) {
  const Case cases[] = {
      // The seed the game draws from decides the match: 3 is a win, 1 a loss (a tie counts as one).
      {0, 3, true, "アサギリ隆太", "S0"},
      {1, 1, false, "キリュウ春友", "S1"},
      {2, 7, true, "サクラバ団太", "S2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TempDir folder;
    auto run = NewRun(c.seed, "opening");
    current = run.get();
    Script s(*run);
    bool won = false;
    PlayTheOpening(s, c.row, &won, c.won ? "rival_won" : "rival_lost");
    SaveAndQuit(s);
    Play(*run, folder.Path());
    EXPECT_EQ(run->result, 0);
    EXPECT_TRUE(run->player->Finished()) << run->player->Waiting();
    EXPECT_EQ(run->checks, std::vector<std::string>{});
    EXPECT_TRUE(testing_support::Messages(*run->backend).empty());
    EXPECT_EQ(won, c.won) << "the rival's match with seed " << c.seed;

    // The adventure save: the story's flags, the money untouched, the typed name, the tile.
    const std::string data = ReadFixture(folder.Path() + "/" + walks::kSaveFile);
    ASSERT_EQ(data.size(), 137u + 6u);
    for (int f = 0; f < kStoryFlags; ++f) {
      const int want = (f == kFlagRivalMet || f == kFlagSpecialChosen || f == kFlagSentOff) ? 1 : 0;
      EXPECT_EQ(LittleEndianAt(data, 17 + 4 * static_cast<std::size_t>(f)), want) << "flag " << f;
    }
    EXPECT_EQ(LittleEndianAt(data, 13), 100000) << "money";
    EXPECT_EQ(LittleEndianAt(data, 9), 1) << "map";
    EXPECT_EQ(LittleEndianAt(data, 4), 1) << "row";
    EXPECT_EQ(data.substr(97, 6), "ハルト");
    // The chosen special player, in the special players' file with his picture code.
    const std::string specials = ReadFixture(folder.Path() + "/" + walks::kSpecialsFile);
    EXPECT_EQ(specials.rfind(std::string(c.full) + " ", 0), 0u) << specials;
    EXPECT_NE(specials.find(std::string(" ") + c.code + " "), std::string::npos);
    EXPECT_EQ(std::count(specials.begin(), specials.end(), '\n'), 1);

    // What was played: the talk's sound at the send-off, the notice before the rival's words,
    // her music through the match only, and the town's music after it.
    const int sendOff = run->player->marks["send-off"];
    EXPECT_EQ(SoundsIn(sendOff, sendOff + 1), std::vector<std::string>{"play " + kTalk});
    const std::vector<std::string> rival = SoundsIn(run->player->marks["rival"] - 1, run->player->marks["rival"] + 1);
    EXPECT_NE(std::find(rival.begin(), rival.end(), "play " + kNotice), rival.end());
    const std::vector<std::string> match = SoundsIn(run->player->marks["rival"], run->player->marks["match"]);
    EXPECT_EQ(std::count(match.begin(), match.end(), "stop " + walks::kOutdoor), 1);
    EXPECT_EQ(std::count(match.begin(), match.end(), "loop " + kRivalMusic), 1);
    const std::vector<std::string> after = SoundsIn(run->player->marks["result"], run->backend->Frame());
    EXPECT_NE(std::find(after.begin(), after.end(), "stop " + kRivalMusic), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "loop " + walks::kOutdoor), after.end());

    // The program again, "つづきから": the hero where he saved, the rival met and the special
    // player chosen, so nobody stops him at the gate; north onto the road, and a save there.
    if (c.row == 0) {
      auto again = NewRun(c.seed, "opening");
      current = again.get();
      Script t(*again);
      Continue(t);
      Cell gate{LittleEndianAt(data, 0), 1};
      t.Walk(1, gate, {{26, 0}, {27, 0}, {28, 0}});
      t.P().Idle(4).Call([&t](Player&) { t.Keep("continued_on_the_road"); });
      SaveAndQuit(t);
      Play(*again, folder.Path());
      EXPECT_TRUE(again->player->Finished()) << again->player->Waiting();
      const std::string second = ReadFixture(folder.Path() + "/" + walks::kSaveFile);
      ASSERT_EQ(second.size(), data.size());
      EXPECT_EQ(LittleEndianAt(second, 9), 4) << "on the road";
      EXPECT_EQ(second.substr(13), data.substr(13)) << "money, flags, name and line-up kept";
      EXPECT_EQ(ReadFixture(folder.Path() + "/" + walks::kSpecialsFile), specials);
      int cues = 0;
      for (const auto& e : again->backend->SoundLog()) cues += e.action == "play" && (e.file == kTalk || e.file == kNotice);
      EXPECT_EQ(cues, 0) << "no event on the way";
    }
  }
}

}  // namespace
