// The story played through the whole program in scenario tests: a seeded run of the game, a
// player's steps (walks, talks, pages, frames kept), and the opening from a new game to the
// rival owner's result, shared by the tests that start a story from the title.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/player.h"
#include "support/test_support.h"
#include "walks.h"

namespace story_run {

// The program's backend: the seed the game takes from the clock, and what the test keeps.
class Seeded : public testing_support::WatchingBackend {
 public:
  explicit Seeded(std::uint32_t seed) : seed_(seed) {}
  std::uint32_t WallSeconds() override { return seed_; }

 private:
  std::uint32_t seed_;
};

struct GameRun {
  int result = 0;
  Seeded* backend = nullptr;
  std::unique_ptr<testing_support::Player> player;
  std::string prefix;                                      // the kept frames' file names start with it
  std::map<std::string, std::vector<std::uint16_t>> kept;  // frames by name
  std::vector<std::string> checks;                         // what the player found wrong
};

// A run of the program on the headless backend with the seed, its frames kept as
// "<prefix>_<name>.png" in the frames folder; the game itself starts at Play.
std::unique_ptr<GameRun> NewRun(std::uint32_t seed, const std::string& prefix);
// Plays the program on the shipped data (or a copy of it) with the save folder until the
// player's steps end it.
void Play(GameRun& run, const std::string& saveRoot, const std::string& shipped = testing_support::ShippedData());

std::vector<std::uint16_t> CanvasCopy();
// Whether the canvas shows `text` at (x, y) as the kit draws it on the white window.
bool ShowsOnWindow(int x, int y, const char* text, int colour, int font);
// The one-line editor is open.
bool EditorOpen(const GameRun& run);

// The steps of a player, built on the scripted player.
class Script {
 public:
  explicit Script(GameRun& run) : run_(run), p_(*run.player) {}
  // The shortest walk on a map, each arrow held four frames a tile; `at` ends where it led.
  void Walk(int map, walks::Cell& at, const std::vector<walks::Cell>& to);
  // A turn toward a blocked cell: the hero faces it and stays.
  void Turn(int code);
  void Talk();
  // The dialogue's first page once shown, kept under a name.
  void FirstPage(const std::string& name);
  // Pages turned one by one; then the page that follows is on screen.
  void Pages(int n);
  // Pages turned until the window has gone.
  void ToTheEnd(const std::string& what);
  // A story match from its comparison to its result screen's close: the tactics menu's fifth
  // row plays it out without waiting. The frames are kept as "<name>_matchup" and
  // "<name>_result"; the marks "<name>" and "<name>_result" note where it started and ended.
  void PlayOut(const std::string& name);
  void Keep(const std::string& name);
  void Check(const std::string& what, std::function<bool()> f);
  testing_support::Player& P() { return p_; }
  GameRun& Run() { return run_; }

 private:
  GameRun& run_;
  testing_support::Player& p_;
};

// Title: "はじめから" (the mark "new game" at the adventure's first frame); "つづきから".
void NewGame(Script& s);
void Continue(Script& s);
// The side menu's "セーブ", then "終了", then the title's "終了".
void SaveAndQuit(Script& s);
// A new game to the laboratory's table: the send-off and the name entry (marks "send-off" and
// "name entry over"), the professor, the messenger; the hero stands before the table facing it,
// on the tile returned.
walks::Cell PlayToTheTable(Script& s);
// The opening from a new game to the rival's result, choosing candidate `row`; *rivalWon says
// how her match went, and her words after it are kept as `resultName`.
void PlayTheOpening(Script& s, int row, bool* rivalWon, const std::string& resultName);

}  // namespace story_run
