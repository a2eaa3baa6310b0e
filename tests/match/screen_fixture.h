// Whole screens on the headless kit over the shipped data: the global assets, the shipped team
// loaded as the game loads it, the input scripted or answered frame by frame, and the frames
// looked at as they are shown. The tests of one suite share one start-up of the kit (it is
// made again only after a test closed the window).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "state/state.h"
#include "support/test_support.h"

namespace screen_test {

class ShippedScreen : public ::testing::Test {
 protected:
  void SetUp() override;
  // The kit is shut down after each suite, while the kit's own tables still stand.
  static void TearDownTestSuite();
  // Gives the kit the script (its frames counted from here; the window closes after `limit`
  // frames), a fresh save folder's roots, the seed 1, and the shipped team in `game`.
  void Start(kit::headless::Script script = {}, int limit = 20000);
  // Frames shown since Start.
  int Frames() const { return watch->Frames(); }
  // The sounds played, stopped and looped since Start, as "play click" ("loop", "stop"),
  // from the entry `from` on.
  std::vector<std::string> Sounds(std::size_t from = 0);
  // The message boxes since Start, as "caption|text".
  std::vector<std::string> Messages();
  // The number of sounds logged since Start (a mark for Sounds(from)).
  std::size_t SoundCount() const;
  // Keeps a copy of the frame with this number (since Start) as it is shown.
  void Grab(int frame) { grabs_.push_back({frame, {}}); }
  const std::vector<std::uint16_t>& Grabbed(int frame);
  // Writes the current back buffer (or a grabbed frame) as a PNG under build/frames.
  void Keep(const std::string& name);
  void Keep(const std::string& name, const std::vector<std::uint16_t>& frame);

  testing_support::TempDir save;
  testing_support::WatchingBackend* watch = nullptr;
  std::unique_ptr<GameState> game;

 private:
  std::vector<std::pair<int, std::vector<std::uint16_t>>> grabs_;
  std::size_t soundBase_ = 0, messageBase_ = 0;
};

// Pixel of the back buffer, and of a frame.
inline std::uint16_t Px(int x, int y) { return kit::Canvas()[y * 1024 + x]; }
inline std::uint16_t Px(const std::vector<std::uint16_t>& f, int x, int y) { return f[y * 1024 + x]; }
// Pixels of the RGB565 code c (the low 16 bits of a game colour) in the box x1..x2-1, y1..y2-1.
int Count(const std::uint16_t* pixels, int x1, int y1, int x2, int y2, int colour);
inline int Count(int x1, int y1, int x2, int y2, int colour) { return Count(kit::Canvas(), x1, y1, x2, y2, colour); }
inline int Count(const std::vector<std::uint16_t>& f, int x1, int y1, int x2, int y2, int colour) {
  return Count(f.data(), x1, y1, x2, y2, colour);
}
// Pixels that differ between two frames in the box (text on the same background, say).
int Differ(const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b, int x1, int y1, int x2, int y2);
// The back buffer as it stands.
inline std::vector<std::uint16_t> CanvasCopy() { return {kit::Canvas(), kit::Canvas() + 1024 * 768}; }
// A frame with a text drawn over it as the kit draws it: what a frame that differs from the
// other by that text alone shows.
std::vector<std::uint16_t> WithText(const std::vector<std::uint16_t>& frame, int x, int y, const char* text, int colour,
                                    int font);

}  // namespace screen_test
