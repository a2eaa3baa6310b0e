// GameState construction: defaults, the adventure save (good and damaged), the event-seen check,
// and the new-game reset.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/codecs/image.h"
#include "state/state.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using testing_support::HeadlessKit;
using testing_support::TempDir;
using testing_support::U8;
using testing_support::WriteFixture;

void PutInt(std::string* b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b->push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

// An adventure save as the side menu writes it; nameLength overrides the stored N.
std::string AdventureSave(const std::string& name, int nameLength = -100) {
  std::string b;
  PutInt(&b, 31);     // heroX
  PutInt(&b, 12);     // heroY
  b.push_back(3);     // facing: right
  PutInt(&b, 7);      // map
  PutInt(&b, -2500);  // money
  for (int i = 0; i < 19; ++i) PutInt(&b, i * 10);
  PutInt(&b, nameLength == -100 ? static_cast<int>(name.size()) : nameLength);
  b += name;
  for (int i = 0; i < 10; ++i) PutInt(&b, 10 - i);
  return b;
}

// The save with `bytes` bytes of the little-endian value put at offset `at`.
std::string Patched(std::string save, std::size_t at, std::int32_t value, int bytes = 4) {
  for (int i = 0; i < bytes; ++i) save[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
  return save;
}

const std::string kSavePath = "material/ad/data.bin";
const std::string kSeenPath = U8(u8"material/save/データ.bin");

class GameStateTest : public ::testing::Test {
 protected:
  TempDir shipped, save;
  std::unique_ptr<HeadlessKit> kitOn;

  // Starts the kit and constructs the state over the files written so far.
  std::unique_ptr<GameState> Construct() {
    kitOn.reset();
    kitOn = std::make_unique<HeadlessKit>(shipped.Path(), save.Path());
    return std::make_unique<GameState>();
  }
  std::vector<std::string> Messages() { return testing_support::Messages(kitOn->Backend()); }
};

const std::string kSaveMessage = U8(u8"失敗|data.binをオープンできませんでした");
const std::string kSeenMessage = U8(u8"失敗|データ.binをオープンできませんでした");

void ExpectDefaults(const GameState& s) {
  EXPECT_STREQ(s.heroName, "もちまる");
  EXPECT_EQ(s.heroNameLength, 8);
  EXPECT_EQ(s.money, 100000);
  const std::int32_t lineup[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
  EXPECT_EQ(std::memcmp(s.lineupPositions, lineup, sizeof(lineup)), 0);
  for (int f : s.storyFlags) EXPECT_EQ(f, 0);
  // Where a new game starts, so that "つづきから" without a save has a map to enter.
  EXPECT_EQ(s.startX, 23);
  EXPECT_EQ(s.startY, 46);
  EXPECT_EQ(s.startFacing, kFacingDown);
  EXPECT_EQ(s.currentMap, 1);
}

TEST_F(GameStateTest, WithoutSavesTheDefaultsStandAndBothAreReported) {
  auto s = Construct();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kSaveMessage, kSeenMessage}));
  ExpectDefaults(*s);
  for (std::uint8_t f : s->eventSeen) EXPECT_EQ(f, 0);
  EXPECT_EQ(s->matchMode, kMatchSkip);
  EXPECT_EQ(s->convertEnabled, 0);
  EXPECT_EQ(s->imgEventListBack, kit::kNoHandle);
  EXPECT_EQ(s->walkActor8[20], kit::kNoHandle);
  EXPECT_EQ(s->sounds[kBgmTeamHub], kit::kNoHandle);

  // "はじめから" without a save: map 1 at (23, 46) facing down, reported once more.
  StartNewGame(*s);
  EXPECT_EQ(Messages().size(), 3u);
  EXPECT_EQ(Messages().back(), kSaveMessage);
  EXPECT_EQ(s->currentMap, 1);
  EXPECT_EQ(s->startX, 23);
  EXPECT_EQ(s->startY, 46);
  EXPECT_EQ(s->startFacing, kFacingDown);
  EXPECT_EQ(s->money, 100000);
  EXPECT_STREQ(s->heroName, "もちまる");
}

TEST_F(GameStateTest, TheAdventureSaveIsReadIntoTheStartFields) {
  WriteFixture(save.Path(), kSavePath, AdventureSave("ABCD"));
  WriteFixture(save.Path(), kSeenPath, std::string(15, '\x01'));  // flags are never read back
  auto s = Construct();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(s->startX, 31);
  EXPECT_EQ(s->startY, 12);
  EXPECT_EQ(s->startFacing, kFacingRight);
  EXPECT_EQ(s->currentMap, 7);
  EXPECT_EQ(s->money, -2500);
  EXPECT_EQ(s->storyFlags[18], 180);
  EXPECT_EQ(s->heroNameLength, 4);
  // Four bytes and a terminator, whatever the default name left behind them.
  EXPECT_EQ(std::memcmp(s->heroName, "ABCD\0", 5), 0);
  EXPECT_EQ(s->lineupPositions[0], 10);
  EXPECT_EQ(s->lineupPositions[9], 1);
  for (std::uint8_t f : s->eventSeen) EXPECT_EQ(f, 0);
}

TEST_F(GameStateTest, NameLengthsAtTheBoundsAreRead) {
  WriteFixture(save.Path(), kSeenPath, std::string(15, '\0'));
  for (std::string name : {std::string(), std::string(18, 'n'), std::string("もちまる")}) {
    WriteFixture(save.Path(), kSavePath, AdventureSave(name));
    auto s = Construct();
    EXPECT_TRUE(Messages().empty()) << name.size();
    EXPECT_EQ(std::string(s->heroName), name);
    EXPECT_EQ(s->heroNameLength, static_cast<int>(name.size()));
    EXPECT_EQ(s->lineupPositions[0], 10);
  }
}

// The extremes a save may hold: the tile one step beside any map, the last map, every facing.
TEST_F(GameStateTest, SavedFieldsAtTheirBoundsAreRead) {
  WriteFixture(save.Path(), kSeenPath, std::string(15, '\0'));
  const std::string good = AdventureSave("AB");
  struct Case {
    std::int32_t x, y, map;
    std::uint8_t facing;
  } cases[] = {{-1, 100, 44, 3}, {100, -1, 1, 0}, {0, 0, 28, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    WriteFixture(save.Path(), kSavePath, Patched(Patched(Patched(Patched(good, 0, c.x), 4, c.y), 9, c.map), 8, c.facing, 1));
    auto s = Construct();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(s->startX, c.x);
    EXPECT_EQ(s->startY, c.y);
    EXPECT_EQ(s->currentMap, c.map);
    EXPECT_EQ(s->startFacing, c.facing);
  }
}

// A damaged save is reported like a missing one and leaves every default as it was.
TEST_F(GameStateTest, ADamagedSaveKeepsTheDefaults) {
  WriteFixture(save.Path(), kSeenPath, std::string(15, '\0'));
  const std::string good = AdventureSave("もちまる");
  ASSERT_EQ(good.size(), 145u);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"name length 19", AdventureSave(std::string(19, 'x'))},
      {"name length -1", AdventureSave("", -1)},
      {"name length far past the file", AdventureSave("abc", 0x7FFFFFF0)},
      {"empty file", ""},
      {"ends before the name length", good.substr(0, 95)},
      {"ends inside the name", good.substr(0, 100)},
      {"ends inside the line-up codes", good.substr(0, 144)},
      {"map 0", Patched(good, 9, 0)},
      {"map 45", Patched(good, 9, 45)},
      {"facing 4", Patched(good, 8, 4, 1)},
      {"column -2", Patched(good, 0, -2)},
      {"row 101", Patched(good, 4, 101)},
      {"column far out", Patched(good, 0, 0x40000000)},
      {"row far out", Patched(good, 4, -0x7FFFFFFF)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFixture(save.Path(), kSavePath, c.bytes);
    auto s = Construct();
    EXPECT_EQ(Messages(), (std::vector<std::string>{kSaveMessage}));
    ExpectDefaults(*s);
  }
}

// The event-seen file is only checked for: a huge one is opened, not read, so it is there and
// unreported. An adventure save past the read cap reads as damaged, not as a stall.
TEST_F(GameStateTest, HugeSaveFilesAreCheckedNotRead) {
  WriteFixture(save.Path(), kSavePath, AdventureSave("ABCD"));
  WriteFixture(save.Path(), kSeenPath, "");
  ASSERT_EQ(truncate((save.Path() + "/" + kSeenPath).c_str(), 3LL << 30), 0);
  auto s = Construct();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(s->currentMap, 7);

  ASSERT_EQ(truncate((save.Path() + "/" + kSavePath).c_str(), (64LL << 20) + 1), 0);
  s = Construct();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kSaveMessage}));
  ExpectDefaults(*s);
}

// Character sheets are cut by their actor's table row; entries the cut does not fill stay -1.
TEST_F(GameStateTest, SheetsAreCutIntoTheirFrames) {
  auto encode = [](int w, int h, bool png) {
    kit::Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<std::size_t>(w) * h * 4, 180);
    std::vector<std::uint8_t> out;
    bool ok = png ? kit::EncodePng(img, false, &out) : kit::EncodeJpeg(img, 90, &out);
    return ok ? std::string(out.begin(), out.end()) : std::string();
  };
  const std::string walk8 = encode(96, 128, true);  // 3 x 4 frames of 32
  ASSERT_FALSE(walk8.empty()) << "picture codecs not built";
  WriteFixture(shipped.Path(), U8(u8"material/ad/キャラ/$Actor8.png"), walk8);
  WriteFixture(shipped.Path(), U8(u8"material/ad/キャラ/Actor2.png"), encode(384, 192, true));  // 4 x 2 of 96
  WriteFixture(shipped.Path(), U8(u8"material/ad/キャラ/cutin_14.jpg"), encode(16, 16, false));
  WriteFixture(shipped.Path(), U8(u8"material/ad/画像/イベントリスト.png"), encode(8, 8, true));
  auto s = Construct();
  for (int i = 0; i < 12; ++i) {
    int w = 0, h = 0;
    EXPECT_TRUE(kit::PictureSize(s->walkActor8[i], &w, &h)) << i;
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
  }
  for (int i = 12; i < 21; ++i) EXPECT_EQ(s->walkActor8[i], kit::kNoHandle) << i;
  int w = 0, h = 0;
  EXPECT_TRUE(kit::PictureSize(s->faceActor2[7], &w, &h));
  EXPECT_EQ(w, 96);
  EXPECT_EQ(s->faceActor8[0], kit::kNoHandle);  // no face sheet for actor 8
  EXPECT_GT(s->cutins[15], 0);                  // entry 15 is actor 14's
  EXPECT_EQ(s->cutins[14], kit::kNoHandle);
  EXPECT_GT(s->imgEventListBack, 0);
  EXPECT_EQ(s->imgEventListButton1, kit::kNoHandle);
}

TEST_F(GameStateTest, NewGameResetsOnlyTheAdventureState) {
  WriteFixture(save.Path(), kSavePath, AdventureSave("ABCD"));
  WriteFixture(save.Path(), kSeenPath, std::string(15, '\0'));
  auto s = Construct();
  s->firstSquadCount = 12;
  std::snprintf(s->firstSquad[0].fullName, sizeof(s->firstSquad[0].fullName), "%s", "残る選手");
  s->year = 2031;
  s->firstWins = 5;
  s->matchMode = kMatchWatch;
  StartNewGame(*s);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(s->currentMap, 1);
  EXPECT_EQ(s->startX, 23);
  EXPECT_EQ(s->startY, 46);
  EXPECT_EQ(s->startFacing, kFacingDown);
  EXPECT_EQ(s->money, 100000);
  EXPECT_EQ(s->storyFlags[5], 0);
  EXPECT_STREQ(s->heroName, "もちまる");
  EXPECT_EQ(s->heroNameLength, 4);  // measured again by the adventure save, not here
  EXPECT_EQ(s->lineupPositions[0], 2);
  EXPECT_EQ(s->lineupPositions[9], 1);
  EXPECT_EQ(s->firstSquadCount, 12);
  EXPECT_STREQ(s->firstSquad[0].fullName, "残る選手");
  EXPECT_EQ(s->year, 2031);
  EXPECT_EQ(s->firstWins, 5);
  EXPECT_EQ(s->matchMode, kMatchWatch);
}

}  // namespace
