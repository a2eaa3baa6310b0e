// Story events on the headless kit over the shipped data.
#include "story_fixture.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"

#include "platform/banned.h"

namespace story_test {

// The player is reset first because it holds a reference to the backend that the old kit owns; the
// state goes next, then the kit. A new backend is handed to the kit, and `watch` keeps a raw
// pointer to it.
void StoryTest::Start(const std::string& shipped, int limit) {
  // A kit started before (its window closed, say) goes first, with what stood on it.
  player.reset();
  gs.reset();
  kitOn.reset();
  auto backend = std::make_unique<testing_support::WatchingBackend>();
  watch = backend.get();
  kitOn = std::make_unique<testing_support::HeadlessKit>(shipped, save.Path(), std::move(backend));
  watch->SetFrameLimit(limit);
  watch->SetDumpFolder(testing_support::FramesFolder());
  player = std::make_unique<testing_support::Player>(*watch);
  ASSERT_EQ(LoadGlobalAssets(), 0);
  gs = std::make_unique<GameState>();
  ASSERT_TRUE(LoadSaveTexts(*gs));
}

// Motion and step count are cleared so the hero stands still on the tile. LoadMap reads the
// `currentMap` set just above, and NPCs are placed only after that map is loaded.
void StoryTest::Stand(int map, int x, int y, int facing) {
  gs->currentMap = map;
  gs->heroX = x;
  gs->heroY = y;
  gs->facing = static_cast<std::uint8_t>(facing);
  gs->isMoving = 0;
  gs->stepCount = 0;
  ASSERT_TRUE(LoadMap(*gs));
  PlaceMapNpcs(*gs);
}

std::vector<std::string> StoryTest::Sounds(std::size_t from) const { return testing_support::Sounds(*watch, from); }

// Replays the whole sound log in order: "loop X" adds X and "stop X" removes it, with `substr(5)`
// dropping the five-character prefix. For example, "loop a", "stop a", "loop b" leaves {b}.
std::set<std::string> StoryTest::Looping() const {
  std::set<std::string> playing;
  for (const std::string& s : Sounds()) {
    if (s.rfind("loop ", 0) == 0) playing.insert(s.substr(5));
    if (s.rfind("stop ", 0) == 0) playing.erase(s.substr(5));
  }
  return playing;
}

std::vector<std::uint16_t> CanvasCopy() {
  return {kit::Canvas(), kit::Canvas() + kit::kScreenWidth * kit::kScreenHeight};
}

// The live canvas is saved, overwritten with `pixels` for the dump, then put back, so what the
// test sees is unchanged.
void StoryTest::Keep(const std::string& name, const std::vector<std::uint16_t>& pixels) {
  std::vector<std::uint16_t> now = CanvasCopy();
  std::copy(pixels.begin(), pixels.end(), kit::MutableCanvas());
  kit::headless::DumpCanvas(testing_support::FramesFolder() + "/" + name + ".png");
  std::copy(now.begin(), now.end(), kit::MutableCanvas());
}

// The box is half-open and indices are not checked, so callers keep it inside the screen.
int Count(const std::vector<std::uint16_t>& f, int x1, int y1, int x2, int y2, std::uint16_t c) {
  int n = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) n += f[static_cast<std::size_t>(y * kit::kScreenWidth + x)] == c;
  }
  return n;
}

// The box area minus the matches. For example, the 908×16 row box used by InkInRow gives 14528
// minus its white pixels.
int CountOther(const std::vector<std::uint16_t>& f, int x1, int y1, int x2, int y2, std::uint16_t c) {
  return (x2 - x1) * (y2 - y1) - Count(f, x1, y1, x2, y2, c);
}

std::vector<std::uint16_t> OnWindow(const std::function<void()>& draw) {
  std::vector<std::uint16_t> was = CanvasCopy();
  kit::FillRect(0, 0, kit::kScreenWidth, kit::kScreenHeight, 0xE0FFFF);
  draw();
  std::vector<std::uint16_t> out = CanvasCopy();
  std::copy(was.begin(), was.end(), kit::MutableCanvas());
  return out;
}

std::vector<std::uint16_t> OnWhite(int x, int y, const char* text, int font) {
  return OnWindow([&] { kit::DrawText(x, y, text, 0, font); });
}

// With no frames, or `frame` past their count, only the window fill is returned.
std::vector<std::uint16_t> FaceOnWhite(const GameState& gs, int actor, int frame, bool transparent) {
  return OnWindow([&] {
    int count = 0;
    const int* frames = FaceFrames(gs, actor, &count);
    if (frames != nullptr && frame < count) kit::DrawPicture(7, 665, frames[frame], transparent);
  });
}

// Stops at the first differing pixel.
bool SameIn(const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b, int x1, int y1, int x2, int y2) {
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kit::kScreenWidth + x);
      if (a[i] != b[i]) return false;
    }
  }
  return true;
}

}  // namespace story_test
