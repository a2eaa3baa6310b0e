// The adventure save as the side menu writes it: the binary file byte for byte against one built
// by hand, and the special players' file, its order and its one-token names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "map_fixtures.h"
#include "support/adventure_save_bytes.h"

#include "platform/banned.h"

namespace {

using testing_support::AdventureSaveBytes;
using testing_support::AdventureSaveFields;
using testing_support::HeadlessKit;
using testing_support::ReadFixture;
using testing_support::TempDir;
using testing_support::U8;

class AdventureSave : public ::testing::Test {
 protected:
  void SetUp() override {
    gs = map_fixtures::MakeState(5);
    gs->specialCount = 0;
    for (PlayerRecord& r : gs->firstSquad) r = PlayerRecord{};
    for (PlayerRecord& r : gs->offList) r = PlayerRecord{};
  }
  std::string SavedFile() const { return ReadFixture(save.Path() + "/material/ad/data.bin"); }
  std::string SpecialsFile() const { return ReadFixture(save.Path() + U8(u8"/material/ad/save/特別選手.txt")); }
  // The full names of the special players' file, line by line.
  std::vector<std::string> SpecialNames() const {
    std::vector<std::string> names;
    std::string text = SpecialsFile();
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      names.push_back(text.substr(at, text.find(' ', at) - at));
      at = end + 2;
    }
    return names;
  }
  static PlayerRecord Special(const char* name) { return map_fixtures::TestPlayer(name, kSpecialMark); }

  TempDir shipped, save;
  HeadlessKit kit{shipped.Path(), save.Path()};
  std::unique_ptr<GameState> gs;
};

// Every field at its offset, little-endian, no padding: 137 + N bytes for a name of N bytes.
TEST_F(AdventureSave, TheFileIsItsFieldsByteForByte) {
  AdventureSaveFields f;
  f.x = 12;
  f.y = -1;
  f.facing = kFacingLeft;
  f.map = 4;
  f.money = -150;
  for (int i = 0; i < 19; ++i) f.flags[i] = i * 3 - 5;
  const std::int32_t lineup[10] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 10};
  std::memcpy(f.lineup, lineup, sizeof lineup);
  for (const std::string& name : {std::string("もちまる"), std::string(18, 'N'), std::string()}) {
    SCOPED_TRACE(name.size());
    f.name = name;
    gs->heroX = f.x;
    gs->heroY = f.y;
    gs->facing = f.facing;
    gs->currentMap = f.map;
    gs->money = f.money;
    std::memcpy(gs->storyFlags, f.flags, sizeof f.flags);
    std::memset(gs->heroName, 'x', sizeof gs->heroName);
    std::memcpy(gs->heroName, name.c_str(), name.size() + 1);
    gs->heroNameLength = 99;
    std::memcpy(gs->lineupPositions, f.lineup, sizeof f.lineup);
    gs->startX = 23;

    ASSERT_EQ(WriteAdventureSave(*gs), -1);
    const std::string bytes = SavedFile();
    EXPECT_EQ(bytes.size(), 137 + name.size());
    EXPECT_EQ(bytes, AdventureSaveBytes(f));
    EXPECT_EQ(gs->heroNameLength, static_cast<int>(name.size()));
    EXPECT_EQ(gs->startX, 23);  // the start of this run stays as it was
  }
  // "もちまる" is 8 bytes: the name at 97..104, the line-up codes at 105..144.
  f.name = "もちまる";
  std::memcpy(gs->heroName, "もちまる", 9);
  ASSERT_EQ(WriteAdventureSave(*gs), -1);
  const std::string bytes = SavedFile();
  ASSERT_EQ(bytes.size(), 145u);
  EXPECT_EQ(bytes.substr(97, 8), std::string("もちまる"));
  EXPECT_EQ(testing_support::LittleEndianAt(bytes, 105), 9);
  EXPECT_EQ(testing_support::LittleEndianAt(bytes, 141), 10);
  EXPECT_EQ(testing_support::LittleEndianAt(bytes, 13), -150);
  EXPECT_EQ(SpecialsFile(), "");  // no special player: the file is rewritten empty
}

// Special players are written as they are found: first-squad slots 0 to 30, then the off list,
// at most specialCount of them, and only records that still carry the mark.
TEST_F(AdventureSave, SpecialPlayersInSlotOrderThenTheOffList) {
  struct Placed {
    int slot;  // 0..30 a first-squad slot, 100 + j off-list entry j
    const char* name;
    bool marked;
  };
  struct Case {
    const char* what;
    std::vector<Placed> placed;
    int count;
    std::vector<std::string> expected;
  } cases[] = {
      {"none", {}, 0, {}},
      {"one in the line-up before one in its slot", {{28, "Ｂ", true}, {3, "Ａ", true}}, 2, {"Ａ", "Ｂ"}},
      {"the off list comes last", {{102, "Ｃ", true}, {28, "Ａ", true}, {29, "Ｂ", true}}, 3, {"Ａ", "Ｂ", "Ｃ"}},
      {"a record that lost its mark", {{28, "Ａ", false}, {29, "Ｂ", true}}, 2, {"Ｂ"}},
      {"no more than specialCount", {{28, "Ａ", true}, {29, "Ｂ", true}}, 1, {"Ａ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (const Placed& p : c.placed) {
      PlayerRecord r = Special(p.name);
      if (!p.marked) r.practice = kPracticeGeneral;
      (p.slot >= 100 ? gs->offList[p.slot - 100] : gs->firstSquad[p.slot]) = r;
    }
    gs->specialCount = c.count;
    ASSERT_EQ(WriteAdventureSave(*gs), -1);
    EXPECT_EQ(SpecialNames(), c.expected);
  }
}

// A name with a blank, or none at all, would split or shift the line's fields: each is written
// as one token, so the line reads back as 50 fields.
TEST_F(AdventureSave, NamesThatWouldBreakALineStayOneToken) {
  PlayerRecord r = Special("山田 太郎");
  r.shortName[0] = 0;
  r.proYears = 7;
  gs->firstSquad[28] = r;
  gs->specialCount = 1;
  ASSERT_EQ(WriteAdventureSave(*gs), -1);
  int file = kit::OpenText("./material/ad/save/特別選手.txt");
  ASSERT_NE(file, 0);
  PlayerRecord back{};
  EXPECT_EQ(ReadPlayerLine(file, back), 50);
  EXPECT_TRUE(kit::AtEnd(file));
  kit::CloseText(file);
  EXPECT_STREQ(back.fullName, "山田太郎");
  EXPECT_STREQ(back.shortName, "－");
  EXPECT_EQ(back.practice, kSpecialMark);
  EXPECT_EQ(back.proYears, 7);
}

}  // namespace
