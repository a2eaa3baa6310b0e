// Whole screens on the headless kit over the shipped data.
#include "match/screen_fixture.h"

#include <algorithm>

#include "platform/backend.h"

#include "match/roster_loader.h"
#include "shell/shell.h"

#include "platform/banned.h"

namespace screen_test {

void ShippedScreen::SetUp() {
  ASSERT_TRUE(testing_support::Exists(testing_support::ShippedData() + testing_support::U8(u8"/material/ad/save/一軍敵.txt")))
      << "the shipped data is built with the tests";
}

void ShippedScreen::Start(kit::headless::Script script, int limit) {
  kitOn = std::make_unique<testing_support::HeadlessKit>(testing_support::ShippedData(), save.Path(), std::move(script));
  Finish(limit);
}

void ShippedScreen::StartWatching(kit::headless::Script script, int limit) {
  auto backend = std::make_unique<testing_support::WatchingBackend>(std::move(script));
  watch = backend.get();
  kitOn = std::make_unique<testing_support::HeadlessKit>(testing_support::ShippedData(), save.Path(), std::move(backend));
  Finish(limit);
}

void ShippedScreen::Finish(int limit) {
  Backend().SetFrameLimit(limit);
  Backend().SetDumpFolder(testing_support::FramesFolder());
  ASSERT_EQ(LoadGlobalAssets(), 0);
  game = match_test::LoadShippedGame();
  ASSERT_NE(game, nullptr);
  if (watch) {
    watch->onPresent = [this](int frame, const std::uint16_t* pixels) {
      for (auto& [f, copy] : grabs_) {
        if (f == frame) copy.assign(pixels, pixels + 1024 * 768);
      }
    };
  }
}

std::vector<std::string> ShippedScreen::Sounds(std::size_t from) {
  std::vector<std::string> out;
  const auto& log = Backend().SoundLog();
  for (std::size_t i = from; i < log.size(); ++i) {
    std::string name = log[i].file;
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    if (name.size() > 4) name.resize(name.size() - 4);
    out.push_back(log[i].action + " " + name);
  }
  return out;
}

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

void ShippedScreen::Keep(const std::string& name, const std::vector<std::uint16_t>& frame) {
  if (frame.size() != 1024u * 768u) return;
  std::vector<std::uint16_t> now = CanvasCopy();
  std::copy(frame.begin(), frame.end(), kit::MutableCanvas());
  Keep(name);
  std::copy(now.begin(), now.end(), kit::MutableCanvas());
}

int Count(const std::uint16_t* pixels, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) n += pixels[y * 1024 + x] == (colour & 0xFFFF);
  }
  return n;
}

int Differ(const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b, int x1, int y1, int x2, int y2) {
  if (a.size() != b.size() || a.size() != 1024u * 768u) return -1;
  int n = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) n += a[y * 1024 + x] != b[y * 1024 + x];
  }
  return n;
}

}  // namespace screen_test
