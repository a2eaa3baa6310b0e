// Whole screens on the headless kit over the shipped data, one start-up shared by the tests.
#include "match/screen_fixture.h"

#include <algorithm>

#include "match/roster_loader.h"
#include "platform/backend.h"
#include "shell/shell.h"

#include "platform/banned.h"

namespace screen_test {

namespace {

// The kit, its backend and the shipped team as loaded once, while the window stays open.
struct Shared {
  // The backend pointer is not owned: the backend is moved into the kit, which keeps it alive
  // until kit is reset.
  std::unique_ptr<testing_support::TempDir> root;  // an empty save folder for the start-up
  std::unique_ptr<testing_support::HeadlessKit> kit;
  testing_support::WatchingBackend* backend = nullptr;
  std::unique_ptr<GameState> shipped;
};
// A function-local static, so every test shares one Shared until TearDownTestSuite empties it.
Shared& TheShared() {
  static Shared s;
  return s;
}

}  // namespace

void ShippedScreen::SetUp() {
  ASSERT_TRUE(testing_support::Exists(testing_support::ShippedData() + testing_support::U8(u8"/material/ad/save/一軍敵.txt")))
      << "the shipped data is built with the tests";
  Shared& s = TheShared();
  // The kit is built only for the first test, or after the backend reports its window closed. The
  // old kit is reset before a new save root and backend are made.
  if (!s.kit || s.backend->Closed()) {
    s.kit.reset();
    s.root = std::make_unique<testing_support::TempDir>();
    auto backend = std::make_unique<testing_support::WatchingBackend>();
    s.backend = backend.get();
    s.kit = std::make_unique<testing_support::HeadlessKit>(testing_support::ShippedData(), s.root->Path(),
                                                            std::move(backend));
    // 1 << 29 frames (536,870,912) keeps the shared kit open between tests; Start sets each test's
    // own limit through Restart.
    s.backend->SetFrameLimit(1 << 29);
    ASSERT_EQ(LoadGlobalAssets(), 0);
    // Loaded once here and copied into game by each Start, so tests cannot change one another's
    // team.
    s.shipped = match_test::LoadShippedGame();
    ASSERT_NE(s.shipped, nullptr);
  }
  watch = s.backend;
}

// Drops the team, then the kit, which owns the backend, then the save root. The raw backend
// pointer is nulled because it no longer points to a live object.
void ShippedScreen::TearDownTestSuite() {
  Shared& s = TheShared();
  s.shipped.reset();
  s.kit.reset();
  s.root.reset();
  s.backend = nullptr;
}

void ShippedScreen::Start(kit::headless::Script script, int limit) {
  Shared& s = TheShared();
  if (s.backend->Closed()) {
    // A window closed earlier in this test: open a kit again.
    SetUp();
  }
  kit::SetStoreRoots(testing_support::ShippedData(), save.Path());
  watch->Restart(std::move(script), limit);
  watch->SetDumpFolder(testing_support::FramesFolder());
  // Copies a full 1024 × 768 frame only for frame numbers already requested with Grab. A Grab made
  // after that frame has been shown leaves its copy empty.
  watch->onPresent = [this](int frame, const std::uint16_t* pixels) {
    for (auto& [f, copy] : grabs_) {
      if (f == frame) copy.assign(pixels, pixels + 1024 * 768);
    }
  };
  // Marks the current log lengths, so SoundCount, Sounds and Messages report only entries made
  // after this Start.
  soundBase_ = watch->SoundLog().size();
  messageBase_ = watch->MessageLog().size();
  kit::SeedRand(1);
  game = std::make_unique<GameState>(*s.shipped);
}

std::size_t ShippedScreen::SoundCount() const { return watch->SoundLog().size() - soundBase_; }

std::vector<std::string> ShippedScreen::Sounds(std::size_t from) {
  return testing_support::Sounds(*watch, soundBase_ + from);
}

std::vector<std::string> ShippedScreen::Messages() { return testing_support::Messages(*watch, messageBase_); }

// Gives an empty vector both when the frame was never requested and when it was requested but not
// yet shown.
const std::vector<std::uint16_t>& ShippedScreen::Grabbed(int frame) {
  static const std::vector<std::uint16_t> kNone;
  for (const auto& [f, copy] : grabs_) {
    if (f == frame) return copy;
  }
  return kNone;
}

void ShippedScreen::Keep(const std::string& name) {
  kit::headless::DumpCanvas(testing_support::FramesFolder() + "/" + name + ".png");
}

// Ignores anything that is not a full frame. It puts the frame into the back buffer long enough to
// dump it, then restores the buffer as it was.
void ShippedScreen::Keep(const std::string& name, const std::vector<std::uint16_t>& frame) {
  if (frame.size() != 1024u * 768u) return;
  std::vector<std::uint16_t> now = CanvasCopy();
  std::copy(frame.begin(), frame.end(), kit::MutableCanvas());
  Keep(name);
  std::copy(now.begin(), now.end(), kit::MutableCanvas());
}

// Counts pixels equal to the low 16 bits of colour in the half-open box. The box must lie inside
// 1024 × 768, since no bounds are checked.
int Count(const std::uint16_t* pixels, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) n += pixels[y * 1024 + x] == (colour & 0xFFFF);
  }
  return n;
}

// Draws on the real back buffer over a copy of frame, reads the result, then restores the buffer.
// It returns an empty vector for anything that is not a full frame.
std::vector<std::uint16_t> WithText(const std::vector<std::uint16_t>& frame, int x, int y, const char* text, int colour,
                                    int font) {
  if (frame.size() != 1024u * 768u) return {};
  const std::vector<std::uint16_t> now = CanvasCopy();
  std::copy(frame.begin(), frame.end(), kit::MutableCanvas());
  kit::DrawText(x, y, text, colour, font);
  std::vector<std::uint16_t> out = CanvasCopy();
  std::copy(now.begin(), now.end(), kit::MutableCanvas());
  return out;
}

// Returns −1 when the frames differ in size or are not 1024 × 768; otherwise it counts the pixels
// that differ in the half-open box.
int Differ(const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b, int x1, int y1, int x2, int y2) {
  if (a.size() != b.size() || a.size() != 1024u * 768u) return -1;
  int n = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) n += a[y * 1024 + x] != b[y * 1024 + x];
  }
  return n;
}

}  // namespace screen_test
