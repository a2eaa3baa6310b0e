// The scripted player: steps at the pumps, and the looks of the screens it waits for.
#include "support/player.h"

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"

#include "platform/banned.h"

namespace testing_support {

// Takes over the backend's onPump, replacing any handler set before; a later Restart of the
// backend clears it, and the script stops being played.
Player::Player(WatchingBackend& backend) : backend_(backend) {
  backend_.onPump = [this](int, kit::InputState& input) { OnPump(input); };
}

// Reads the kit's canvas row by row, y * kScreenWidth + x, with no check that x or y are on the
// screen.
std::uint16_t Player::Px(int x, int y) { return kit::Canvas()[y * kit::kScreenWidth + x]; }

Player& Player::Add(std::string what, std::function<Result(kit::InputState&)> run) {
  steps_.push_back({std::move(what), std::move(run)});
  return *this;
}

// Every step that finishes lets the next one run at the same pump, so a chain of input steps all
// act on one pump's input. Only a step that returns kWait holds the rest of the script until a
// later pump.
void Player::OnPump(kit::InputState& input) {
  // The game shows a frame and then pumps, so the canvas holds what the player sees.
  while (next_ < steps_.size()) {
    if (steps_[next_].run(input) == Result::kWait) return;
    ++next_;
  }
}

std::string Player::Waiting() const { return Finished() ? "nothing" : steps_[next_].what; }

Player& Player::Press(int key) {
  return Add("press", [key](kit::InputState& in) {
    in.keys[key] = 1;
    return Result::kDone;
  });
}

Player& Player::Release(int key) {
  return Add("release", [key](kit::InputState& in) {
    in.keys[key] = 0;
    return Result::kDone;
  });
}

Player& Player::Move(int x, int y) {
  return Add("move", [x, y](kit::InputState& in) {
    in.mouseX = x;
    in.mouseY = y;
    return Result::kDone;
  });
}

Player& Player::Button(int bit, bool down) {
  return Add("button", [bit, down](kit::InputState& in) {
    // Sets or clears only the given bit, so other held mouse buttons stay as they are.
    in.buttons = down ? (in.buttons | bit) : (in.buttons & ~bit);
    return Result::kDone;
  });
}

Player& Player::Type(const std::string& utf8) {
  return Add("type", [utf8](kit::InputState& in) {
    // Each Type step adds one more string to the pump's text.
    in.text.push_back(utf8);
    return Result::kDone;
  });
}

// `seen` lives in the mutable lambda, so each Idle step counts on its own. With Idle(1), the first
// pump gives 1 > 1, false, so it waits; the second gives 2 > 1 and finishes, and the steps after
// it run at that second pump.
Player& Player::Idle(int pumps) {
  int seen = 0;
  return Add("idle", [seen, pumps](kit::InputState&) mutable { return ++seen > pumps ? Result::kDone : Result::kWait; });
}

// The key is down for the press pump and the `pumps` pumps after it; the release happens at the
// pump where Idle finishes.
Player& Player::Tap(int key, int pumps) { return Press(key).Idle(pumps).Release(key); }

Player& Player::Click(int x, int y, bool right) {
  const int bit = right ? kit::kMouseRight : kit::kMouseLeft;
  return Move(x, y).Button(bit, true).Idle(1).Button(bit, false);
}

// `limit` counts the pumps on which `look` failed. Once that count passes `limit`, the step
// records a failure and saves the canvas. It also limits the backend to one more frame.
Player& Player::Until(const std::string& what, Look look, int limit) {
  int seen = 0;
  return Add(what, [this, what, look, limit, seen](kit::InputState&) mutable {
    if (look(*this)) return Result::kDone;
    if (++seen > limit) {
      ADD_FAILURE() << "the screen never showed " << what << " (the screen it showed: player_stuck.png)";
      kit::headless::DumpCanvas(FramesFolder() + "/player_stuck.png");
      backend_.SetFrameLimit(backend_.Frame() + 1);
      // OnPump adds one to next_ after this step returns kDone, so next_ reaches steps_.size() and
      // Finished() becomes true.
      next_ = steps_.size() - 1;  // nothing more is played
      return Result::kDone;
    }
    return Result::kWait;
  });
}

Player& Player::TapUntil(int key, const std::string& what, Look look, int limit) {
  int seen = 0;
  // Toggles the key at each pump on which `look` fails, so it is down every other pump. Once
  // `look` holds, the key is let go so it is not left held.
  return Add(what, [this, key, what, look, limit, seen](kit::InputState& in) mutable {
    if (look(*this)) {
      in.keys[key] = 0;
      return Result::kDone;
    }
    if (++seen > limit) {
      ADD_FAILURE() << "tapping never led to " << what << " (the screen it showed: player_stuck.png)";
      kit::headless::DumpCanvas(FramesFolder() + "/player_stuck.png");
      backend_.SetFrameLimit(backend_.Frame() + 1);
      next_ = steps_.size() - 1;
      return Result::kDone;
    }
    in.keys[key] = in.keys[key] ? 0 : 1;
    return Result::kWait;
  });
}

Player& Player::RepeatUntil(const std::string& what, std::vector<Input> pattern, Look look, int limit) {
  int seen = 0;
  return Add(what, [this, what, pattern, look, limit, seen](kit::InputState& in) mutable {
    if (look(*this)) {
      in.buttons = 0;
      return Result::kDone;
    }
    // The check comes before the pattern is played, so at most `limit` inputs are applied. With a
    // pattern of two, seen 0, 1, 2 play pattern[0], pattern[1], pattern[0].
    if (seen >= limit) {
      ADD_FAILURE() << "repeating never led to " << what << " (the screen it showed: player_stuck.png)";
      kit::headless::DumpCanvas(FramesFolder() + "/player_stuck.png");
      backend_.SetFrameLimit(backend_.Frame() + 1);
      next_ = steps_.size() - 1;
      return Result::kDone;
    }
    if (!pattern.empty()) pattern[static_cast<std::size_t>(seen) % pattern.size()](in);
    ++seen;
    return Result::kWait;
  });
}

Player& Player::Call(std::function<void(Player&)> f) {
  return Add("call", [this, f](kit::InputState&) {
    f(*this);
    return Result::kDone;
  });
}

Player& Player::Mark(const std::string& name) {
  // The frame number is read when the step runs, at its pump, not when the script is built.
  return Call([name](Player& p) { p.marks[name] = p.Frame(); });
}

Player& Player::Close() {
  return Add("close", [this](kit::InputState&) {
    backend_.SetFrameLimit(backend_.Frame() + 1);
    return Result::kDone;
  });
}

namespace screens {

bool Window(const Player& p) {
  // Samples every seventh pixel of row 762, 145 in all from x = 5 to 1016. A single one that
  // differs fails the look.
  for (int x = 5; x < 1019; x += 7) {
    if (p.Px(x, 762) != 0xFFFF) return false;
  }
  return true;
}

bool Matchup(const Player& p) { return p.Px(1023, 767) == 0x8080 && p.Px(390, 0) == 0x8080; }

bool Match(const Player& p) {
  // The strike zone's outline (464,520)-(550,620); a pitched ball may hide a part of it.
  int yellow = 0;
  // Two rows of 86 columns give 172 samples. More than 100 must match, so up to 71 may be covered.
  for (int x = 464; x < 550; ++x) yellow += (p.Px(x, 520) == 0xFF00) + (p.Px(x, 619) == 0xFF00);
  return yellow > 100;
}

bool Result(const Player& p) { return p.Px(990, 695) == 0xFFD4 && p.Px(990, 545) == 0xFFD4; }

}  // namespace screens

}  // namespace testing_support
