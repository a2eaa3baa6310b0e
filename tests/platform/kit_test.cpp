// The neutral kit: colour reading, pictures on the canvas, shapes, blend, input rules, chance;
// and the headless backend's log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/codecs/image.h"
#include "platform/kit.h"
#include "platform/detail/pictures.h"
#include "platform/headless/headless.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using testing_support::HeadlessKit;
using testing_support::TempDir;

std::uint16_t Px(int x, int y) { return kit::Canvas()[y * 1024 + x]; }

class KitTest : public ::testing::Test {
 protected:
  TempDir dir;
  HeadlessKit kitOn{dir.Path(), dir.Path()};
};

TEST_F(KitTest, ColourIntsReadAsRgb565) {
  struct Case {
    int colour;
    int r, g, b;  // 8-bit channels the 565 code expands to
  } cases[] = {
      {0xFF0000, 0, 0, 0},        // low 16 bits are 0: black
      {0xEEE8AA, 239, 20, 82},    // 0xE8AA: red
      {0x7FFFD4, 255, 251, 165},  // 0xFFD4: pale yellow
      {0xFFFFFF, 255, 255, 255},
  };
  for (const Case& c : cases) {
    kit::FillRect(0, 0, 4, 4, c.colour);
    std::uint8_t r, g, b;
    kit::From565(Px(1, 1), &r, &g, &b);
    EXPECT_EQ(Px(1, 1), c.colour & 0xFFFF);
    EXPECT_EQ(r, c.r) << std::hex << c.colour;
    EXPECT_EQ(g, c.g) << std::hex << c.colour;
    EXPECT_EQ(b, c.b) << std::hex << c.colour;
  }
}

TEST_F(KitTest, RectanglesCoverHalfOpenBoxesAndClip) {
  kit::ClearScreen();
  kit::FillRect(10, 10, 20, 15, 0x1234);
  EXPECT_EQ(Px(10, 10), 0x1234);
  EXPECT_EQ(Px(19, 14), 0x1234);
  EXPECT_EQ(Px(20, 14), 0);
  EXPECT_EQ(Px(19, 15), 0);
  // Corners swapped, and boxes past every edge, are clipped, not refused.
  kit::FillRect(1030, 780, 1000, 760, 0x0F0F);
  EXPECT_EQ(Px(1023, 767), 0x0F0F);
  kit::FillRect(-50, -50, 3, 3, 0x00FF);
  EXPECT_EQ(Px(0, 0), 0x00FF);
  EXPECT_EQ(Px(3, 3), 0);
  kit::FillRect(0, 0, 1024, 768, 0xAAAA);
  for (int y : {0, 767}) {
    for (int x : {0, 1023}) EXPECT_EQ(Px(x, y), 0xAAAA);
  }
  kit::ClearScreen();
  kit::StrokeRect(100, 100, 110, 105, 0xFFFF);
  EXPECT_EQ(Px(100, 100), 0xFFFF);
  EXPECT_EQ(Px(109, 104), 0xFFFF);
  EXPECT_EQ(Px(105, 102), 0);  // inside stays
  EXPECT_EQ(Px(110, 104), 0);
}

TEST_F(KitTest, CirclesFillTheirRadiusAndOutlineTheirRim) {
  kit::ClearScreen();
  kit::FillCircle(200, 200, 5, 0xFFFF);
  EXPECT_EQ(Px(200, 200), 0xFFFF);
  EXPECT_EQ(Px(205, 200), 0xFFFF);
  EXPECT_EQ(Px(200, 195), 0xFFFF);
  EXPECT_EQ(Px(206, 200), 0);
  EXPECT_EQ(Px(205, 205), 0);
  kit::ClearScreen();
  kit::StrokeCircle(300, 300, 17, 0x07E0);
  EXPECT_EQ(Px(317, 300), 0x07E0);
  EXPECT_EQ(Px(300, 283), 0x07E0);
  EXPECT_EQ(Px(300, 300), 0);
  kit::FillCircle(1020, 5, 10, 0x001F);  // clipped at the corner, no fault
  EXPECT_EQ(Px(1023, 0), 0x001F);
}

TEST_F(KitTest, PicturesDrawOpaqueOrKeyedAndClipAtEveryEdge) {
  // A 4 x 3 picture whose middle column pixels are 0 (transparent when keyed).
  std::vector<std::uint16_t> pixels = {0x1111, 0, 0x2222, 0x3333,  //
                                       0x1111, 0, 0x2222, 0x3333,  //
                                       0x1111, 0, 0x2222, 0x3333};
  int pic = kit::detail::PictureFromPixels(4, 3, pixels.data());
  kit::FillRect(0, 0, 1024, 768, 0x7777);
  kit::DrawPicture(50, 60, pic, true);
  EXPECT_EQ(Px(50, 60), 0x1111);
  EXPECT_EQ(Px(51, 60), 0x7777);  // skipped
  EXPECT_EQ(Px(53, 62), 0x3333);
  kit::DrawPicture(50, 60, pic, false);
  EXPECT_EQ(Px(51, 60), 0);  // drawn as black
  // Clipping at each edge: only the visible part lands, nothing outside is touched.
  struct Edge {
    int x, y, seeX, seeY;
    std::uint16_t want;
  } edges[] = {
      {-3, 10, 0, 10, 0x3333},    // left: only column 3 shows, at x 0
      {1022, 10, 1023, 10, 0},    // right: column 1 (0) at x 1023, opaque
      {10, -2, 10, 0, 0x1111},    // top: row 2 at y 0
      {10, 767, 10, 767, 0x1111}, // bottom: row 0 at y 767
  };
  for (const Edge& e : edges) {
    kit::FillRect(0, 0, 1024, 768, 0x7777);
    kit::DrawPicture(e.x, e.y, pic, false);
    EXPECT_EQ(Px(e.seeX, e.seeY), e.want) << e.x << "," << e.y;
  }
  kit::DrawPicture(-100, -100, pic, false);  // wholly outside: nothing, no fault
  kit::DrawPicture(0, 0, kit::kNoHandle, false);
  kit::DrawPicture(0, 0, 99999, true);
  int w = 0, h = 0;
  EXPECT_TRUE(kit::PictureSize(pic, &w, &h));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 3);
  EXPECT_FALSE(kit::PictureSize(kit::kNoHandle, &w, &h));
}

TEST_F(KitTest, BlendAppliesToEveryDrawUntilSetBack) {
  kit::FillRect(0, 0, 10, 10, 0x0000);
  kit::SetBlend(kit::Blend::Alpha, 128);
  kit::FillRect(0, 0, 10, 10, 0xFFFF);
  std::uint16_t half = Px(5, 5);
  EXPECT_EQ(half >> 11, 16);  // about half of 31
  EXPECT_EQ((half >> 5) & 63, 32);
  std::uint16_t one = 0xF800;
  int pic = kit::detail::PictureFromPixels(1, 1, &one);
  kit::DrawPicture(20, 20, pic, false);  // over black
  EXPECT_EQ(Px(20, 20) >> 11, 16);
  kit::SetBlend(kit::Blend::None, 0);
  kit::FillRect(0, 0, 10, 10, 0xFFFF);
  EXPECT_EQ(Px(5, 5), 0xFFFF);
}

TEST_F(KitTest, ShowKeepsTheBackBufferAndClearBlanksIt) {
  kit::FillRect(0, 0, 1024, 768, 0x4321);
  ASSERT_EQ(kit::ShowFrame(), 0);
  EXPECT_EQ(Px(512, 384), 0x4321);
  kit::ClearScreen();
  EXPECT_EQ(Px(512, 384), 0);
}

TEST(KitChance, SeedOneGivesTheTunedSequence) {
  kit::SeedRand(1);
  int want[] = {41, 18467, 6334, 26500, 19169};
  for (int w : want) EXPECT_EQ(kit::Rand(), w);
  kit::SeedRand(12345);
  for (int i = 0; i < 1000; ++i) {
    int r = kit::Rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}

TEST(KitInput, HeldInputIgnoredUntilReleased) {
  TempDir dir;
  kit::headless::Script script;
  // Frames 1..3: left button and Enter held; frame 4 both released; frames 5..6 held again.
  script.Move(0, 100, 100);
  script.Add({1, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Add({4, kit::headless::Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
  script.Add({5, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Hold(1, kit::key::kEnter, 3).Hold(5, kit::key::kEnter, 2);
  HeadlessKit on(dir.Path(), dir.Path(), script);
  struct Want {
    bool button, enter;
  } want[] = {{false, false}, {true, true}, {false, false}, {false, false},
              {false, false}, {true, true}, {true, true}};
  for (int frame = 0; frame <= 6; ++frame) {
    ASSERT_EQ(kit::PumpMessages(), 0);
    if (frame == 2) kit::IgnoreHeldInput();  // a sub-screen has just returned
    std::uint8_t keys[256];
    kit::GetKeys(keys);
    EXPECT_EQ(kit::MouseButtons() == kit::kMouseLeft, want[frame].button) << "frame " << frame;
    EXPECT_EQ(kit::KeyDown(kit::key::kEnter), want[frame].enter) << "frame " << frame;
    EXPECT_EQ(keys[kit::key::kEnter] == 1, want[frame].enter) << "frame " << frame;
    EXPECT_EQ(kit::AnyInput(), want[frame].button || want[frame].enter) << "frame " << frame;
    ASSERT_EQ(kit::ShowFrame(), 0);
  }
}

// A screen that does not read the button while it is released still sees the next press.
TEST(KitInput, AReleaseUnreadStillEndsTheIgnoring) {
  TempDir dir;
  kit::headless::Script script;
  script.Add({1, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Add({2, kit::headless::Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
  script.Add({3, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Hold(1, kit::key::kT, 1).Hold(3, kit::key::kT, 1);
  HeadlessKit on(dir.Path(), dir.Path(), script);
  for (int frame = 0; frame <= 3; ++frame) {
    ASSERT_EQ(kit::PumpMessages(), 0);
    if (frame == 1) kit::IgnoreHeldInput();
    ASSERT_EQ(kit::ShowFrame(), 0);
  }
  EXPECT_EQ(kit::MouseButtons(), kit::kMouseLeft);
  EXPECT_TRUE(kit::KeyDown(kit::key::kT));
}

// However many steps arrive between two reads, the count saturates at +-1,000,000; a script's
// count past an int arrives as the most an event carries.
TEST(KitInput, WheelCountSaturates) {
  kit::headless::Script script;
  std::string error;
  ASSERT_TRUE(kit::headless::Script::Parse("1 wheel 2147483648\n1 wheel 2147483647\n2 wheel -2147483648\n"
                                           "2 wheel -2147483648\n2 wheel -5\n3 wheel 999999\n3 wheel 2\n",
                                           &script, &error))
      << error;
  TempDir dir;
  HeadlessKit on(dir.Path(), dir.Path(), script);
  const int want[] = {0, 1000000, -1000000, 1000000};
  for (int frame = 0; frame <= 3; ++frame) {
    ASSERT_EQ(kit::PumpMessages(), 0);
    EXPECT_EQ(kit::WheelSteps(), want[frame]) << "frame " << frame;
    ASSERT_EQ(kit::ShowFrame(), 0);
  }
}

TEST(KitInput, AnyInputRuleAndWheelReset) {
  using kit::headless::Script;
  TempDir dir;
  Script script;
  // Frame 1: Caps Lock, Kana and Kanji only. Frame 2: Z. Frame 3: a click outside the
  // window. Frame 4: a click inside. Frame 5: a pad button. Frame 6: wheel.
  script.Hold(1, kit::key::kCapsLock, 1).Hold(1, kit::key::kKana, 1).Hold(1, kit::key::kKanji, 1);
  script.Press(2, kit::key::kZ);
  script.Click(3, 1100, 50);
  script.Click(4, 500, 50);
  script.Move(5, 0, 0);
  kit::headless::Event pad;
  pad.frame = 5;
  pad.type = kit::headless::Event::Type::PadDown;
  script.Add(pad);
  pad.frame = 6;
  pad.type = kit::headless::Event::Type::PadUp;
  script.Add(pad);
  kit::headless::Event wheel;
  wheel.frame = 6;
  wheel.type = kit::headless::Event::Type::Wheel;
  wheel.a = 3;
  script.Add(wheel);
  HeadlessKit on(dir.Path(), dir.Path(), script);
  bool want[] = {false, false, true, false, true, true, false};
  for (int frame = 0; frame <= 6; ++frame) {
    ASSERT_EQ(kit::PumpMessages(), 0);
    EXPECT_EQ(kit::AnyInput(), want[frame]) << "frame " << frame;
    if (frame == 6) {
      EXPECT_EQ(kit::WheelSteps(), 3);
      EXPECT_EQ(kit::WheelSteps(), 0);  // reading resets
    }
    if (frame == 2) {
      std::uint8_t keys[256];
      kit::GetKeys(keys);
      EXPECT_EQ(keys[kit::key::kZ], 1);
      EXPECT_TRUE(kit::KeyDown(kit::key::kZ));
    }
    if (frame == 4) {
      EXPECT_EQ(kit::MouseButtons(), kit::kMouseLeft);
    }
    ASSERT_EQ(kit::ShowFrame(), 0);
  }
}

TEST(KitWindow, CloseIsReportedOnEveryLaterCall) {
  TempDir dir;
  kit::headless::Script script;
  script.Close(2);
  HeadlessKit on(dir.Path(), dir.Path(), script);
  EXPECT_EQ(kit::PumpMessages(), 0);
  EXPECT_EQ(kit::ShowFrame(), 0);
  EXPECT_EQ(kit::ShowFrame(), 0);
  EXPECT_NE(kit::PumpMessages(), 0);
  EXPECT_NE(kit::PumpMessages(), 0);
  EXPECT_EQ(kit::ShowFrame(), -1);
}

TEST(KitWindow, FrameLimitActsAsClose) {
  TempDir dir;
  HeadlessKit on(dir.Path(), dir.Path());
  on.Backend().SetFrameLimit(5);
  int shown = 0;
  while (kit::ShowFrame() == 0 && kit::PumpMessages() == 0) ++shown;
  EXPECT_EQ(shown, 4);
}

TEST(KitWindow, ALoopThatOnlyPumpsStillEnds) {
  TempDir dir;
  HeadlessKit on(dir.Path(), dir.Path());
  on.Backend().SetFrameLimit(5);
  int pumps = 0;
  while (kit::PumpMessages() == 0 && pumps < 1000) {
    kit::Wait(16);
    ++pumps;
  }
  EXPECT_LT(pumps, 1000);
}

TEST(KitWindow, VirtualClockAdvancesByFramesAndWaits) {
  TempDir dir;
  HeadlessKit on(dir.Path(), dir.Path());
  int t0 = kit::Millis();
  for (int i = 0; i < 60; ++i) kit::ShowFrame();
  EXPECT_EQ(kit::Millis() - t0, 1000);
  kit::Wait(150);
  EXPECT_EQ(kit::Millis() - t0, 1150);
}

TEST(KitWindow, StartNeedsABackendAndTheGameScreenSize) {
  kit::InstallBackend(nullptr);
  EXPECT_EQ(kit::Start(), -1);
  kit::headless::InstallHeadless();
  kit::SetScreenMode(800, 600, 16, 60);
  EXPECT_EQ(kit::Start(), -1);
  kit::SetScreenMode(1024, 768, 16, 60);
  EXPECT_EQ(kit::Start(), 0);
  kit::Shutdown();
  kit::Shutdown();  // twice is harmless
}

// A streamed log hands each line over as it happens, in the order things happened and in
// LogText's form, and keeps none; without the stream the lines are kept again.
TEST(KitHeadless, AStreamedLogKeepsNoLine) {
  kit::headless::HeadlessBackend b;
  std::vector<std::uint8_t> mp3;  // two MPEG-1 layer III frames of 417 bytes (128 kbit/s, 44.1 kHz)
  for (int f = 0; f < 2; ++f) {
    for (std::uint8_t byte : {0xFF, 0xFB, 0x90, 0x00}) mp3.push_back(byte);
    mp3.resize(mp3.size() + 413, 0);
  }
  const int id = b.LoadSound(mp3, 1, "material/sound/blip.mp3", {});
  ASSERT_GE(id, 0);
  b.PlaySound(id, false);
  std::string streamed;
  b.StreamLog([&streamed](const std::string& line) { streamed += line; });
  b.MessageBox("text", "caption");
  b.PlaySound(id, true);
  b.SetTextInput(true);
  b.SetTextInput(true);  // no change: no line
  b.StopSound(id);
  b.StreamLog(nullptr);
  b.SetTextInput(false);
  EXPECT_EQ(streamed, "0 message caption | text\n0 sound loop material/sound/blip.mp3\n0 editor open\n"
                      "0 sound stop material/sound/blip.mp3\n");
  EXPECT_EQ(b.LogText(), "0 sound play material/sound/blip.mp3\n0 editor closed\n");
}

}  // namespace
