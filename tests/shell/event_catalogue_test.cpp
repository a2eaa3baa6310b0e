// The event catalogue on the headless kit: which titles show at which scroll, hover texts,
// scrolling by keys, arrows and wheel, and the way back.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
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

const std::uint16_t kBack = kit::To565(shell_fixtures::kListBack[0], shell_fixtures::kListBack[1],
                                       shell_fixtures::kListBack[2]);

// Pixels of the colour (or, with colour -1, of any colour but the background) in the box.
int Count(int x1, int y1, int x2, int y2, int colour = -1) {
  int n = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      std::uint16_t p = kit::Canvas()[y * 1024 + x];
      n += colour < 0 ? p != kBack : p == (colour & 0xFFFF);
    }
  }
  return n;
}
// Ink in the title of list row r, and in description line i.
int TitleInk(int row, int colour = -1) { return Count(300, 82 + 93 * row, 600, 82 + 93 * row + 30, colour); }
int LineInk(int i) { return Count(225, 630 + 20 * i, 900, 630 + 20 * i + 16, 0); }

class EventCatalogueTest : public shell_fixtures::ScreenTest {
 protected:

  // Runs the catalogue with the given flags; the kit stays up for the checks. A script that
  // does not leave ends with the window's close at frame 40.
  void Run(Script script, std::vector<std::pair<int, int>> flags = {}) {
    kitOn.reset();
    script.Close(40);
    kitOn = std::make_unique<HeadlessKit>(shipped->Path(), save.Path(), std::move(script));
    ASSERT_EQ(LoadGlobalAssets(), 0);
    auto state = std::make_unique<GameState>();
    for (auto [k, v] : flags) state->eventSeen[k] = static_cast<std::uint8_t>(v);
    RunEventCatalogue(*state);
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const auto& s : kitOn->Backend().SoundLog()) out.push_back(s.action + " " + s.file);
    return out;
  }
};

TEST_F(EventCatalogueTest, WithNoFlagTheListStaysEmptyWhateverScrolls) {
  Script script;
  script.Move(1, 500, 100);
  script.Hold(2, kit::key::kDown, 4);
  script.Add({10, kit::headless::Event::Type::Wheel, -3, 0, ""});
  script.Move(20, 960, 90);
  script.Press(22, kit::key::kEnter);
  Run(script, {{3, 2}});  // a flag of 2 is not a seen event
  EXPECT_EQ(Count(200, 40, 900, 720), 0);
  EXPECT_EQ(kitOn->Backend().Frame(), 40);
  // The upper arrow shows while hovered; the back button is idle.
  EXPECT_EQ(kit::Canvas()[60 * 1024 + 940], kit::To565(250, 40, 40));
  EXPECT_EQ(kit::Canvas()[20 * 1024 + 20], 0x7FFFD4 & 0xFFFF);
  kit::headless::DumpCanvas(testing_support::FramesFolder() + "/event_catalogue.png");
}

TEST_F(EventCatalogueTest, TheLastEntryShowsOnlyAtTheBottomOfTheList) {
  for (int presses : {0, 8, 9, 12}) {
    SCOPED_TRACE(presses);
    Script script;
    script.Move(1, 600, 740);
    if (presses > 0) script.Hold(2, kit::key::kDown, presses);
    Run(script, {{14, 1}});
    for (int row = 0; row < 5; ++row) EXPECT_EQ(TitleInk(row), 0) << row;
    if (presses >= 9) {
      EXPECT_GT(TitleInk(5, 0xFF0000), 20);  // bottom row, y 547
    } else {
      EXPECT_EQ(TitleInk(5), 0);
    }
  }
}

TEST_F(EventCatalogueTest, HoveringASeenTitleShowsItLitWithItsLines) {
  Script script;
  script.Move(1, 500, 100);
  Run(script, {{0, 1}});
  EXPECT_GT(TitleInk(0, 0xFFFF), 20);
  EXPECT_GT(LineInk(0), 20);  // y 630
  EXPECT_GT(LineInk(1), 20);  // y 650
  EXPECT_EQ(LineInk(2), 0);
  kit::headless::DumpCanvas(testing_support::FramesFolder() + "/event_catalogue_hover.png");

  Script away;
  away.Move(1, 500, 300);  // row 2's band: no seen entry there
  Run(away, {{0, 1}});
  EXPECT_EQ(TitleInk(0, 0xFFFF), 0);
  EXPECT_GT(TitleInk(0, 0xFF0000), 20);
  EXPECT_EQ(LineInk(0), 0);
}

TEST_F(EventCatalogueTest, ArrowsAndWheelScrollWithinTheList) {
  struct Case {
    const char* what;
    std::function<void(Script&)> input;
    int entry;  // the flag set; its title must show in the last row (scroll = entry - 5)
  } cases[] = {
      {"Enter on the upper arrow scrolls down one entry", [](Script& s) {
         s.Move(1, 960, 90);
         s.Press(3, kit::key::kEnter);
       }, 6},
      {"a click on the lower arrow scrolls back up", [](Script& s) {
         s.Hold(1, kit::key::kDown, 3);
         s.Click(6, 960, 680);
         s.Move(8, 600, 740);
       }, 7},
      {"the wheel scrolls against its steps and stops at the end", [](Script& s) {
         s.Add({2, kit::headless::Event::Type::Wheel, -30, 0, ""});
         s.Move(3, 600, 740);
       }, 14},
      {"a wheel of 2^31 steps stops at the end", [](Script& s) {
         s.Add({2, kit::headless::Event::Type::Wheel, INT_MIN, 0, ""});
         s.Add({2, kit::headless::Event::Type::Wheel, INT_MIN, 0, ""});
         s.Move(3, 600, 740);
       }, 14},
      {"and 2^31 steps back stop at the top", [](Script& s) {
         s.Add({2, kit::headless::Event::Type::Wheel, INT_MIN, 0, ""});
         s.Add({3, kit::headless::Event::Type::Wheel, INT_MAX, 0, ""});
         s.Add({3, kit::headless::Event::Type::Wheel, INT_MAX, 0, ""});
         s.Move(4, 600, 740);
       }, 5},
      {"Up at the top stays at the top", [](Script& s) {
         s.Hold(1, kit::key::kUp, 3);
         s.Press(6, kit::key::kDown);
         s.Move(8, 600, 740);
       }, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script script;
    c.input(script);
    Run(script, {{c.entry, 1}});
    EXPECT_GT(TitleInk(5), 20);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(TitleInk(row), 0) << row;
    EXPECT_EQ(kitOn->Backend().Frame(), 40);  // still in the catalogue
  }
}

TEST_F(EventCatalogueTest, TheBackButtonClicksAndReturnsAfterAPause) {
  for (bool byEnter : {false, true}) {
    Script script;
    if (byEnter) {
      script.Move(1, 100, 100);
      script.Press(3, kit::key::kEnter);
    } else {
      script.Click(3, 141, 11);
    }
    Run(script);
    EXPECT_EQ(kitOn->Backend().Frame(), 3);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + Sound("harugakita"), "stop " + Sound("harugakita"),
                                                  "play " + Sound("click")}));
    EXPECT_EQ(kit::Millis() - 3 * 1000 / 60, 150 + 250);
    EXPECT_EQ(kit::Canvas()[20 * 1024 + 20], 0xEEE8AA & 0xFFFF);  // hovered
  }
}

TEST_F(EventCatalogueTest, ClosingTheWindowLeavesTheMusicOn) {
  Script script;
  Run(script);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + Sound("harugakita")}));
}

}  // namespace
