// Story events run on the headless kit over the shipped data (or a copy of it without some
// files): the global assets, a game state loaded as the adventure loads it, the hero placed on a
// map, and a scripted player.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "adventure/story.h"
#include "support/player.h"
#include "support/test_support.h"

namespace story_test {

class StoryTest : public ::testing::Test {
 protected:
  // Starts the kit over `shipped` (the window closes after `limit` frames), loads the global
  // assets and the save texts into `gs`.
  void Start(const std::string& shipped = testing_support::ShippedData(), int limit = 20000);
  // The hero on a map's tile facing a way, the map loaded and its people placed.
  void Stand(int map, int x, int y, int facing);
  story::EventEnd Run(const story::StoryEvent& e) { return story::RunStoryEvent(*gs, e, frame); }

  // The sounds logged from entry `from` on, as "play talk" (the file's name without its folder
  // and ".mp3").
  std::vector<std::string> Sounds(std::size_t from = 0) const;
  // The pieces looping after the last entry of the log.
  std::set<std::string> Looping() const;
  // Keeps a frame as a PNG under build/.../frames.
  static void Keep(const std::string& name, const std::vector<std::uint16_t>& pixels);

  testing_support::TempDir save;
  std::unique_ptr<testing_support::HeadlessKit> kitOn;
  testing_support::WatchingBackend* watch = nullptr;
  std::unique_ptr<testing_support::Player> player;
  std::unique_ptr<GameState> gs;
  AdventureFrame frame;
};

// A copy of the canvas as it stands (what the player sees at a pump).
std::vector<std::uint16_t> CanvasCopy();
// Pixels of the 565 code c in the box x1..x2-1, y1..y2-1 of a frame; and pixels not of it.
int Count(const std::vector<std::uint16_t>& f, int x1, int y1, int x2, int y2, std::uint16_t c);
int CountOther(const std::vector<std::uint16_t>& f, int x1, int y1, int x2, int y2, std::uint16_t c);

// What the kit draws on the white window (the whole screen filled with its colour), for
// comparing a frame with: draw() runs on it and the canvas is put back afterwards.
std::vector<std::uint16_t> OnWindow(const std::function<void()>& draw);
std::vector<std::uint16_t> OnWhite(int x, int y, const char* text, int font);
std::vector<std::uint16_t> FaceOnWhite(const GameState& gs, int actor, int frame, bool transparent);
// Whether two frames agree in the box x1..x2-1, y1..y2-1.
bool SameIn(const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b, int x1, int y1, int x2, int y2);

}  // namespace story_test
