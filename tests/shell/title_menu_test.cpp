// The title menu on the headless kit: hover, held arrows, clicks, Enter, its music and the close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "shell/shell_fixtures.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using kit::headless::Script;
using shell_fixtures::Sound;
using testing_support::HeadlessKit;
using testing_support::TempDir;

std::uint16_t Px(int x, int y) { return kit::Canvas()[y * 1024 + x]; }

class TitleMenuTest : public shell_fixtures::ScreenTest {
 protected:

  // Runs the menu on the script; the kit stays up for the checks.
  int Run(Script script) {
    kitOn.reset();
    kitOn = std::make_unique<HeadlessKit>(shipped->Path(), save.Path(), std::move(script));
    kitOn->Backend().SetFrameLimit(600);
    EXPECT_EQ(LoadGlobalAssets(), 0);
    return RunTitleMenu();
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const auto& s : kitOn->Backend().SoundLog()) out.push_back(s.action + " " + s.file);
    return out;
  }
  // Milliseconds spent in waits: the clock less the frames shown.
  int Waited() { return kit::Millis() - kitOn->Backend().Frame() * 1000 / 60; }
};

TEST_F(TitleMenuTest, HeldArrowsMoveOneRowAFrameAndStopAtTheEnds) {
  struct Case {
    int downFrames, upFrames;
    int choice;
  } cases[] = {
      {2, 0, 2},  // two frames held: two rows
      {9, 0, 3},  // stops at "終了"
      {9, 2, 1},
      {0, 5, 0},  // stops at "はじめから"
      {1, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.downFrames << " down, " << c.upFrames << " up");
    Script script;
    script.Move(1, 600, 600);
    if (c.downFrames > 0) script.Hold(1, kit::key::kDown, c.downFrames);
    if (c.upFrames > 0) script.Hold(1 + c.downFrames, kit::key::kUp, c.upFrames);
    script.Press(2 + c.downFrames + c.upFrames, kit::key::kEnter);
    EXPECT_EQ(Run(script), c.choice);
    // Every frame with an arrow held pauses 150 ms, even at the ends.
    EXPECT_EQ(Waited(), 150 * (c.downFrames + c.upFrames));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + Sound("opening"), "stop " + Sound("opening"),
                                                  "play " + Sound("click")}));
  }
}

TEST_F(TitleMenuTest, ClicksInsideTheBoxesChooseTheirRow) {
  struct Case {
    int x, y;
    int choice;
  } cases[] = {{210, 75, 0}, {210, 225, 2}, {50, 50, 0}, {220, 100, 0}, {120, 150, 1}, {60, 300, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    Script script;
    script.Click(3, c.x, c.y);
    EXPECT_EQ(Run(script), c.choice);
    EXPECT_EQ(kitOn->Backend().Frame(), 3);
  }
}

TEST_F(TitleMenuTest, AClickOutsideTheBoxesDoesNothingAndEnterTakesTheArrowsRow) {
  Script script;
  script.Move(1, 600, 600);
  script.Press(2, kit::key::kDown);
  script.Click(4, 30, 75);  // left of the first box
  script.Press(8, kit::key::kEnter);
  EXPECT_EQ(Run(script), 1);
  EXPECT_EQ(kitOn->Backend().Frame(), 8);
  // The last frame shows the chosen row highlighted and the others plain.
  for (int row = 0; row < 4; ++row) EXPECT_EQ(Px(52, 52 + 75 * row), row == 1 ? 0x00FF : 0x1970) << row;
  kit::headless::DumpCanvas(testing_support::FramesFolder() + "/title_menu.png");
}

TEST_F(TitleMenuTest, HoverSelectsAndLeavingTheBoxesKeepsTheSelection) {
  Script script;
  script.Move(1, 100, 290);  // over "終了"
  script.Move(3, 600, 100);  // off the boxes
  script.Press(5, kit::key::kEnter);
  EXPECT_EQ(Run(script), 3);
}

TEST_F(TitleMenuTest, ClosingTheWindowReturnsMinusOneWithTheMusicLeftOn) {
  Script script;
  script.Close(4);
  EXPECT_EQ(Run(script), -1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + Sound("opening")}));
}

}  // namespace
