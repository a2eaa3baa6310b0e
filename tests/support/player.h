// A scripted player for whole screens whose length a test cannot know in advance (dialogues, a
// match played to its end): steps run one after another at the backend's pumps, acting on the
// input or waiting for what the screen shows.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace testing_support {

class Player {
 public:
  // Plays on the backend from its next pump on (it takes the backend's onPump).
  explicit Player(WatchingBackend& backend);

  // What a step sees: the back buffer as the game last showed it, and the frames shown so far.
  static std::uint16_t Px(int x, int y);
  int Frame() const { return backend_.Frame(); }
  using Look = std::function<bool(const Player&)>;

  // Input steps act at one pump; the next step acts at the same pump unless it waits.
  Player& Press(int key);
  Player& Release(int key);
  Player& Move(int x, int y);
  Player& Button(int bit, bool down);
  Player& Type(const std::string& utf8);
  // Lets `pumps` pumps pass with the input as it is.
  Player& Idle(int pumps);
  // Down for one pump (or `pumps`), then up.
  Player& Tap(int key, int pumps = 1);
  Player& Click(int x, int y, bool right = false);
  // Waits until the screen shows what `look` looks for; fails the test (and closes the window)
  // after `limit` pumps.
  Player& Until(const std::string& what, Look look, int limit = 4000);
  // Taps the key every other pump until `look` holds.
  Player& TapUntil(int key, const std::string& what, Look look, int limit = 4000);
  // Plays `pattern` (one input change a pump, over and over) until `look` holds, then lets go of
  // the mouse buttons: for a screen whose state at a pump the test cannot know.
  using Input = std::function<void(kit::InputState&)>;
  Player& RepeatUntil(const std::string& what, std::vector<Input> pattern, Look look, int limit = 4000);
  // Runs a test's own code at that point (to keep a frame, to note the frame number).
  Player& Call(std::function<void(Player&)> f);
  // Notes the frame number under a name.
  Player& Mark(const std::string& name);
  // Closes the window: the next show fails.
  Player& Close();

  // Every step ran.
  bool Finished() const { return next_ >= steps_.size(); }
  // The step it waits on, for a failure's message.
  std::string Waiting() const;
  std::map<std::string, int> marks;

 private:
  enum class Result { kWait, kDone };
  struct Step {
    std::string what;
    std::function<Result(kit::InputState&)> run;
  };
  Player& Add(std::string what, std::function<Result(kit::InputState&)> run);
  void OnPump(kit::InputState& input);

  WatchingBackend& backend_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

// What screens look like, for Until.
namespace screens {
// The dialogue window at the foot of the screen (its bottom row, left of any face).
bool Window(const Player& p);
// The pre-match comparison's grey page.
bool Matchup(const Player& p);
// The watched match's field (the strike zone's outline).
bool Match(const Player& p);
// The result screen (its "決定" button).
bool Result(const Player& p);
}  // namespace screens

}  // namespace testing_support
