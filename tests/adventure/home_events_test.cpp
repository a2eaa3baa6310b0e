// The opening's events where the hero meets them: each one's first page with its tag, face and
// cue; and a key held through a scene, which reads nothing again once the scene is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story_fixture.h"

#include "platform/banned.h"

namespace {

using story_test::CountOther;
using testing_support::Player;
namespace key = kit::key;
namespace screens = testing_support::screens;

constexpr std::uint16_t kWhite = 0xFFFF;

class HomeEvents : public story_test::StoryTest {
 protected:
  void SetUp() override { Start(); }
};

// Each event from where the hero stands for it: the first page drawn and kept, with a tag and a
// face where the event has them, and the cue it starts with. A scene of plain pages is played to
// its end (a press a page); one with a name entry or a match ends with the window's close, and
// a kit is started again for the next.
TEST_F(HomeEvents, TheFirstPageOfEachEvent) {
  struct Case {
    const char* name;
    const story::StoryEvent& event;
    int map, x, y, facing;
    std::vector<std::pair<int, int>> flags;
    bool tag, face;
    const char* cue;
    int pages;  // 0: the window is closed at the first page
  } cases[] = {
      {"advice_giver", story::kAdviceGiver, 1, 28, 24, kFacingUp, {}, true, true, "play poka", 4},
      {"send_off", story::kSendOff, 3, 9, 9, kFacingDown, {}, true, true, "play poka", 5},
      {"professor", story::kProfessor, 2, 14, 10, kFacingLeft, {}, true, true, "play poka", 8},
      {"farewell", story::kProfessor, 2, 12, 10, kFacingRight, {{kFlagSpecialChosen, 1}}, true, true, "play poka", 2},
      {"messenger", story::kMessenger, 1, 26, 1, kFacingUp, {}, true, true, "play poka", 1},
      {"eastern_search", story::kEasternSearch, 33, 20, 8, kFacingDown, {{kFlagFarMap, 2}}, false, false, "play poka", 1},
      {"road_challenger", story::kRoadChallenger, 4, 2, 35, kFacingLeft, {}, true, true, "play poka", 0},
      {"name_entry", story::kNameEntry, 3, 8, 10, kFacingRight, {{kFlagSentOff, 1}}, true, true, "play poka", 0},
      {"rival", story::kRivalOwner, 1, 28, 1, kFacingLeft, {{kFlagSpecialChosen, 1}}, true, true, "play notice", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::int32_t& f : gs->storyFlags) f = 0;
    for (auto [flag, value] : c.flags) gs->storyFlags[flag] = value;
    Stand(c.map, c.x, c.y, c.facing);
    frame.key[key::kZ] = 1;
    ASSERT_TRUE(story::Triggered(*gs, c.event, frame));
    std::vector<std::uint16_t> page;
    player = std::make_unique<Player>(*watch);
    player->Release(key::kZ).Until("the window", screens::Window).Call([&page](Player&) { page = story_test::CanvasCopy(); });
    if (c.pages == 0) player->Close();
    for (int p = 0; p < c.pages; ++p) player->Idle(p == 0 ? 0 : 1).Press(key::kZ).Idle(1).Release(key::kZ);
    const std::size_t sounds = watch->SoundLog().size();
    const story::EventEnd end = story::RunStoryEvent(*gs, c.event, frame);
    ASSERT_FALSE(page.empty());
    Keep("event_" + std::string(c.name), page);
    EXPECT_EQ(Sounds(sounds).at(0), c.cue);
    EXPECT_EQ(CountOther(page, 110, 665, 400, 681, kWhite) > 0, c.tag);
    EXPECT_EQ(CountOther(page, 7, 665, 103, 761, kWhite) > 0, c.face);
    EXPECT_GT(CountOther(page, 110, 685, 1018, 701, kWhite), 20) << "its first line";
    if (c.pages == 0) {
      EXPECT_EQ(end, story::EventEnd::kWindowClosed);
      Start();
    } else {
      EXPECT_NE(end, story::EventEnd::kWindowClosed) << "played to its end";
    }
  }
}

// The messenger at the north gate: once his call is passed the hero stands on row 2 of his
// column, and the two figures of the town stay on their tiles.
TEST_F(HomeEvents, TheMessengerSendsTheHeroBackToRowTwo) {
  Stand(1, 28, 1, kFacingUp);
  const int advice = gs->npcOffsetY[0], rival = gs->npcOffsetY[3], adviceX = gs->npcOffsetX[0];
  player->Until("his call", screens::Window).Tap(key::kZ);
  EXPECT_EQ(story::RunStoryEvent(*gs, story::kMessenger, frame), story::EventEnd::kGoOn);
  EXPECT_EQ(gs->heroX, 28);
  EXPECT_EQ(gs->heroY, 2);
  EXPECT_EQ(gs->npcOffsetY[0], advice + 1);
  EXPECT_EQ(gs->npcOffsetY[3], rival + 1);
  EXPECT_EQ(gs->npcOffsetX[0], adviceX);
  EXPECT_FALSE(story::Triggered(*gs, story::kMessenger, frame)) << "off the gate's row";
}

// Z held from the talk on: the scene's pages turn one a pass, and once it is over the held key
// starts nothing again, in this frame or the frames after, until it is released.
TEST_F(HomeEvents, AKeyHeldThroughASceneStartsNothingAgain) {
  Stand(1, 6, 43, kFacingUp);  // the signpost of the home town, with its world map
  int windows = 0;
  watch->onPresent = [&windows](int, const std::uint16_t* pixels) {
    bool window = true;
    for (int x = 5; x < 1019; x += 7) window = window && pixels[762 * 1024 + x] == 0xFFFF;
    windows += window;
  };
  player->Press(key::kZ);
  for (int f = 0; f < 12; ++f) ASSERT_EQ(RunAdventureFrame(*gs, frame), AdventureStep::kGoOn);
  EXPECT_EQ(windows, 2) << "the place's page, on the two frames before the held key turns it";
  player->Release(key::kZ).Idle(1).Press(key::kZ);
  for (int f = 0; f < 4; ++f) RunAdventureFrame(*gs, frame);
  EXPECT_EQ(windows, 4) << "a new press reads it again";
}

// An arrow and Z in the same standing frame: the hero turns first, and the talk tests read the
// new facing (from below the advice giver, first facing left).
TEST_F(HomeEvents, AnArrowAndZTogetherTurnTheHeroFirst) {
  Stand(1, 28, 24, kFacingLeft);
  player->Press(key::kUp).Press(key::kZ).Idle(1).Release(key::kUp).Release(key::kZ);
  bool talked = false;
  player->Until("the advice giver's first page", screens::Window).Call([&talked](Player&) { talked = true; });
  for (int p = 0; p < 4; ++p) player->Idle(1).Tap(key::kZ);
  const std::size_t sounds = watch->SoundLog().size();
  for (int f = 0; f < 3 && !talked; ++f) ASSERT_EQ(RunAdventureFrame(*gs, frame), AdventureStep::kGoOn);
  EXPECT_TRUE(talked);
  EXPECT_EQ(gs->facing, kFacingUp);
  EXPECT_EQ(Sounds(sounds).at(0), "play poka");
  EXPECT_EQ(gs->heroY, 24) << "the figure's cell is blocked: he only turned";
}

}  // namespace
