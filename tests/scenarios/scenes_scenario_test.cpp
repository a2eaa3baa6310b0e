// Scenes through the whole program on the shipped data, as a player meets them: the faction
// fight left early (Escape in its match, or its team's file missing) shows the hero out of the
// scene and starts again only when he walks back in; and the opening from a new game to the
// choice refused with three special players owned shows no black frame, no frame without the
// window between the scenes of one event, and the refusal until a new press.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/headless/headless.h"
#include "state/state.h"
#include "story_run.h"
#include "support/adventure_save_bytes.h"
#include "support/player.h"
#include "support/test_support.h"
#include "walks.h"

#include "platform/banned.h"

namespace {

using story_run::GameRun;
using story_run::Script;
using testing_support::AdventureSaveBytes;
using testing_support::AdventureSaveFields;
using testing_support::LittleEndianAt;
using testing_support::Player;
using testing_support::ReadFixture;
using testing_support::TempDir;
using testing_support::U8;
using testing_support::WriteFixture;
using walks::Cell;
using walks::Grids;
namespace key = kit::key;
namespace screens = testing_support::screens;

constexpr std::uint32_t kSeed = 3;
const std::string kTalk = walks::Music("poka");

class Scenes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(testing_support::Exists(testing_support::ShippedData() + "/material/ad/map/map10.txt"));
    // What the walks below take for granted about the western road (the grids are read before
    // any program under test starts).
    for (int y : {15, 16, 17}) ASSERT_FALSE(Grids::Blocked(10, {18, y})) << "row " << y;
  }

  // The frames the program shows, each as two facts: all black, and the window at the foot. The
  // first frame of each scene that starts with the talk's cue is kept as "<prefix>_scene<k>".
  void WatchFrames(GameRun& run) {
    run.backend->onPresent = [this, &run, scenes = 0](int frame, const std::uint16_t* px) mutable {
      const auto& log = run.backend->SoundLog();
      if (!log.empty() && log.back().frame == run.backend->Frame() && log.back().file == kTalk) {
        kit::headless::DumpCanvas(testing_support::FramesFolder() + "/" + run.prefix + "_scene" +
                                  std::to_string(++scenes) + ".png");
      }
      bool black = true;
      for (int y = 0; y < kit::kScreenHeight && black; y += 8) {
        for (int x = 0; x < kit::kScreenWidth && black; x += 8) black = px[y * kit::kScreenWidth + x] == 0;
      }
      if (static_cast<std::size_t>(frame) >= shown.size()) shown.resize(static_cast<std::size_t>(frame) + 1);
      shown[static_cast<std::size_t>(frame)] = {black, screens::Window(*run.player)};  // it reads px, the canvas
    };
  }
  // The frames from the first with the window after frame `from` up to frame `to` (exclusive)
  // that lack the window.
  std::vector<int> WithoutTheWindow(int from, int to) const {
    std::vector<int> out;
    bool started = false;
    for (int f = from + 1; f < to && f < static_cast<int>(shown.size()); ++f) {
      started = started || shown[static_cast<std::size_t>(f)].window;
      if (started && !shown[static_cast<std::size_t>(f)].window) out.push_back(f);
    }
    return out;
  }
  int Count(const GameRun& run, const std::string& file, int from, int to) const {
    int n = 0;
    for (const auto& e : run.backend->SoundLog()) n += e.action == "play" && e.file == file && e.frame >= from && e.frame < to;
    return n;
  }

  struct Shown {
    bool black = false, window = false;
  };
  std::vector<Shown> shown;  // by frame number
};

// The faction fight ended without its outcome: Escape in its match, or its opponent's team file
// missing (its message shown once). The hero then stands one tile south of the scene facing
// away, and nothing starts again while he stands there, walks down and saves from the side
// menu; walking back up to row 15 starts the scene again.
TEST_F(Scenes, TheFactionFightLeftWithoutItsOutcomeWaitsForTheHeroToWalkBackIn) {
  const struct {
    const char* what;
    bool teamMissing;
  } cases[] = {{"escape", false}, {"team_missing", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder, mirror;
    std::string shipped = testing_support::ShippedData();
    if (c.teamMissing) {
      testing_support::MirrorWithout(mirror.Path(), {U8(u8"material/ad/save/モブチーム4.txt")});
      shipped = mirror.Path();
    }
    AdventureSaveFields f;
    f.map = 10;
    f.x = 18;
    f.y = 16;
    f.facing = kFacingUp;
    for (int flag : {kFlagRivalMet, kFlagSpecialChosen, kFlagThugsBeaten, kFlagSentOff}) f.flags[flag] = 1;
    WriteFixture(folder.Path(), walks::kSaveFile, AdventureSaveBytes(f));
    const std::string saveFile = folder.Path() + "/" + walks::kSaveFile;

    auto run = story_run::NewRun(kSeed, std::string("scenes_fight_") + c.what);
    Script s(*run);
    story_run::Continue(s);
    Cell at{18, 16};
    s.P().Mark("walk in");
    s.Walk(10, at, {{18, 15}});
    s.FirstPage("first_page");
    s.ToTheEnd("the scene's pages");
    if (!c.teamMissing) {
      s.P().Until("the comparison", screens::Matchup).Tap(key::kZ).Idle(1).Tap(key::kZ);
      s.P().Until("the match", screens::Match).Tap(key::kEscape);
      s.P().Until("the road again", [](const Player& p) { return !screens::Match(p); });
    }
    std::string shownOut, walkedOff;
    s.P().Idle(30).Call([&s](Player&) { s.Keep("shown_out"); });
    s.P().Click(950, 20).Move(600, 600).Idle(2).Call([&](Player&) { shownOut = ReadFixture(saveFile); });
    at = {18, 16};
    s.Walk(10, at, {{18, 17}});
    s.P().Click(950, 20).Move(600, 600).Idle(2).Call([&](Player&) { walkedOff = ReadFixture(saveFile); });
    s.P().Mark("walk back");
    s.Walk(10, at, {{18, 15}});
    s.P().Until("the scene again", screens::Window).Mark("again").Call([&s](Player&) { s.Keep("again"); });
    s.P().Close();
    story_run::Play(*run, folder.Path(), shipped);
    ASSERT_TRUE(run->player->Finished()) << run->player->Waiting();
    EXPECT_EQ(run->checks, std::vector<std::string>{});

    const int walkIn = run->player->marks["walk in"], walkBack = run->player->marks["walk back"];
    EXPECT_EQ(Count(*run, kTalk, walkIn, walkBack), 1) << "the scene started once";
    EXPECT_EQ(Count(*run, kTalk, walkBack, run->player->marks["again"] + 1), 1) << "and again on walking back in";
    const std::vector<std::string> messages = testing_support::Messages(*run->backend);
    int messagesBefore = 0;
    for (const auto& m : run->backend->MessageLog()) messagesBefore += m.frame < walkBack;
    EXPECT_EQ(messagesBefore, c.teamMissing ? 1 : 0);
    if (c.teamMissing) {
      EXPECT_EQ(messages, std::vector<std::string>{U8(u8"失敗だー|セーブデータ(モブチーム4.txt)の読み込みに失敗しました")});
    }
    // One tile south of the scene, facing away; then one more down; the scene's flag untouched.
    for (const auto& [save, y, facing] : {std::tuple{&shownOut, 16, kFacingDown}, {&walkedOff, 17, kFacingDown}}) {
      ASSERT_EQ(save->size(), 137u + 8u);
      EXPECT_EQ(LittleEndianAt(*save, 9), 10) << "map";
      EXPECT_EQ(LittleEndianAt(*save, 0), 18);
      EXPECT_EQ(LittleEndianAt(*save, 4), y);
      EXPECT_EQ(static_cast<std::uint8_t>(save->at(8)), facing);
      EXPECT_EQ(LittleEndianAt(*save, 17 + 4 * kFlagFactionFight), 0);
    }
  }
}

// One special player's line: three names, then 47 numbers (squad 1, practice 255 among them).
std::string SpecialLine(const std::string& name) {
  std::string line = name + " S0 " + name;
  for (int field = 4; field <= 50; ++field) {
    const int value = field == 45 ? 1 : field == 46 ? 255 : field >= 30 && field <= 43 ? 0 : 300;
    line += " " + std::to_string(value);
  }
  return line + "\r\n";
}

// A new game with three special players in their file, to the laboratory's table: from the
// title's first frame on no frame is all black, the window never leaves between the
// send-off and the name entry, nor between the choice box and its refusal; and the Z that
// confirms, held on, leaves the refusal on screen until a new press.
TEST_F(Scenes, TheOpeningToTheRefusalShowsNoBlankOrBareFrame) {
  TempDir folder;
  WriteFixture(folder.Path(), walks::kSpecialsFile, SpecialLine("特別一") + SpecialLine("特別二") + SpecialLine("特別三"));
  auto run = story_run::NewRun(kSeed, "scenes_opening");
  WatchFrames(*run);
  Script s(*run);
  story_run::PlayToTheTable(s);
  s.P().Mark("choice");
  s.Talk();
  s.P().Idle(1).Call([&s](Player&) { s.Keep("choice_box"); });
  s.P().Press(key::kZ).Idle(1).Call([&s](Player&) { s.Keep("refusal_first"); });
  s.P().Idle(8).Call([&s](Player&) { s.Keep("refusal_held"); });
  s.P().Release(key::kZ).Idle(2).Call([&s](Player&) { s.Keep("refusal_let_go"); });
  s.P().Tap(key::kZ).Mark("fresh press");
  s.P().Until("the end of the refusal", [](const Player& p) { return !screens::Window(p); }).Mark("choice over");
  s.P().Close();
  story_run::Play(*run, folder.Path());
  ASSERT_TRUE(run->player->Finished()) << run->player->Waiting();
  EXPECT_EQ(run->checks, std::vector<std::string>{});
  EXPECT_TRUE(testing_support::Messages(*run->backend).empty());

  auto& marks = run->player->marks;
  ASSERT_GT(shown.size(), 100u);
  std::vector<int> black;
  for (std::size_t f = 0; f < shown.size(); ++f) {
    if (shown[f].black) black.push_back(static_cast<int>(f));
  }
  EXPECT_EQ(black, std::vector<int>{}) << "frames all black";
  EXPECT_EQ(WithoutTheWindow(marks["send-off"], marks["name entry over"]), std::vector<int>{})
      << "between the send-off and the end of the name entry";
  EXPECT_EQ(WithoutTheWindow(marks["choice"], marks["choice over"]), std::vector<int>{})
      << "between the choice box and the end of the refusal";
  EXPECT_LE(marks["choice over"] - marks["fresh press"], 2) << "the refusal ends at the new press, not before";
}

// The title's first frame is the title, at start-up and when the catalogue returns to it: no
// frame of the round trip is all black.
TEST_F(Scenes, TheTitleOpensAndComesBackWithoutABlackFrame) {
  TempDir folder;
  auto run = story_run::NewRun(kSeed, "scenes_title");
  WatchFrames(*run);
  Script s(*run);
  s.P().Move(600, 600).Idle(3).Tap(key::kDown).Idle(1).Tap(key::kDown).Idle(1).Tap(key::kEnter).Idle(10);
  s.P().Mark("catalogue").Click(30, 30).Move(600, 600).Idle(6).Call([&s](Player&) { s.Keep("title_again"); });
  s.P().Close();
  story_run::Play(*run, folder.Path());
  ASSERT_TRUE(run->player->Finished()) << run->player->Waiting();
  ASSERT_GT(shown.size(), static_cast<std::size_t>(run->player->marks["catalogue"]) + 6);
  std::vector<int> black;
  for (std::size_t f = 0; f < shown.size(); ++f) {
    if (shown[f].black) black.push_back(static_cast<int>(f));
  }
  EXPECT_EQ(black, std::vector<int>{}) << "frames all black";
  // Back on the title, "はじめから" highlighted.
  EXPECT_EQ(run->kept["title_again"][52 * kit::kScreenWidth + 52], 0x00FF);
}

}  // namespace
