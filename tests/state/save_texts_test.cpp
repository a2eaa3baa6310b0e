// LoadSaveTexts: what each save text fills, the missing-file messages, and team files that hold
// more, fewer or odder lines than the game writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/codecs/image.h"
#include "save_fixtures.h"
#include "state/state.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using state_fixtures::PlayerLineText;
using state_fixtures::SaveSet;
using testing_support::HeadlessKit;
using testing_support::TempDir;
using testing_support::U8;

class SaveTextsTest : public ::testing::Test {
 protected:
  TempDir shipped, save;
  HeadlessKit kitOn{shipped.Path(), save.Path()};
  std::unique_ptr<GameState> s = std::make_unique<GameState>();
  std::size_t messagesBefore = kitOn.Backend().MessageLog().size();

  // Messages shown since the state was constructed, as "caption|text".
  std::vector<std::string> Messages() { return testing_support::Messages(kitOn.Backend(), messagesBefore); }
  bool Load(const SaveSet& set) {
    set.Write(save.Path());
    return LoadSaveTexts(*s);
  }
};

TEST_F(SaveTextsTest, EveryTextFillsItsMembers) {
  SaveSet set;
  set.specials = PlayerLineText("特別壱", 1, 255, "sp1", 1000);
  std::snprintf(s->offList[1].fullName, sizeof(s->offList[1].fullName), "%s", "待つ人");
  s->offListCount = 2;
  // An earlier load's special players in slots the file no longer fills.
  for (int t = 28; t < 31; ++t) {
    std::snprintf(s->firstSquad[t].fullName, sizeof(s->firstSquad[t].fullName), "前の%d", t);
    s->firstSquad[t].practice = kSpecialMark;
  }
  ASSERT_TRUE(Load(set));
  EXPECT_TRUE(Messages().empty());
  EXPECT_STREQ(s->teamHeader1, "ヘッダ1");
  EXPECT_STREQ(s->teamHeader2, "ヘッダ2");
  EXPECT_EQ(s->year, 2024);
  EXPECT_EQ(s->month, 4);
  EXPECT_EQ(s->day, 1);
  EXPECT_EQ(s->firstSquadCount, 1);
  EXPECT_EQ(s->secondSquadCount, 1);
  EXPECT_EQ(s->thirdSquadCount, 1);
  EXPECT_STREQ(s->firstSquad[0].fullName, "一軍甲");
  EXPECT_STREQ(s->secondSquad[0].fullName, "二軍乙");
  EXPECT_STREQ(s->thirdSquad[0].fullName, "三軍丙");

  // One special line: slot 28 with all 50 fields, the other special slots empty.
  EXPECT_EQ(s->specialCount, 1);
  EXPECT_STREQ(s->firstSquad[28].fullName, "特別壱");
  EXPECT_EQ(s->firstSquad[28].practice, 255);
  EXPECT_EQ(s->firstSquad[28].draftRank, 1049);
  EXPECT_EQ(s->firstSquad[28].proYears, 1050);
  for (int t = 29; t < 31; ++t) {
    EXPECT_STREQ(s->firstSquad[t].fullName, "") << t;
    EXPECT_EQ(s->firstSquad[t].practice, 0) << t;
  }
  EXPECT_EQ(s->offListCount, 0);
  EXPECT_STREQ(s->offList[1].fullName, "");

  EXPECT_DOUBLE_EQ(s->seasonStats[149].inningsPitched, 1.3);
  EXPECT_EQ(s->seasonStats[0].walksAllowed, 12);
  // Line 5 (index 4): its fourth field is the coach's age, and he coaches the second squad.
  EXPECT_STREQ(s->coaches[4].fullName, "監督4");
  EXPECT_EQ(s->coaches[4].age, 44);
  // Lines 1..3 coach the first squad, 4..6 the second, 7..9 the third.
  const int squadOfLine[9] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(s->coaches[k].squad, squadOfLine[k]) << "line " << k + 1;

  EXPECT_EQ(s->cpuFirstSquadCount, 14);
  EXPECT_EQ(s->cpuSecondSquadCount, 14);
  EXPECT_EQ(s->cpuThirdSquadCount, 14);
  EXPECT_STREQ(s->cpuFirstSquad[13].fullName, "敵一13");
  EXPECT_EQ(s->cpuFirstSquad[13].proYears, 63);
  EXPECT_STREQ(s->cpuThirdSquad[13].fullName, "敵三13");
  EXPECT_EQ(s->cpuThirdSquad[13].hand, 61);
}

TEST_F(SaveTextsTest, StatisticsKeepTheStealingCountersInMemory) {
  SaveSet set;
  set.stats = "0 0 0 0 0 0 0 0 0 0 0 0 7.300000\r\n";  // one line: the rest keep their values
  s->seasonStats[0].stolenBases = 6;
  s->seasonStats[0].caughtStealing = 2;
  s->seasonStats[1].hits = 77;
  ASSERT_TRUE(Load(set));
  EXPECT_DOUBLE_EQ(s->seasonStats[0].inningsPitched, 7.3);
  EXPECT_EQ(s->seasonStats[0].stolenBases, 6);
  EXPECT_EQ(s->seasonStats[0].caughtStealing, 2);
  EXPECT_EQ(s->seasonStats[1].hits, 77);
}

TEST_F(SaveTextsTest, AMissingFileIsReportedAndEndsTheLoad) {
  struct Case {
    std::optional<std::string> SaveSet::*file;
    const char8_t* message;
  } cases[] = {
      {&SaveSet::team, u8"セーブデータ(save/主人公チーム.txt)の読み込みに失敗しました"},
      {&SaveSet::calendar, u8"セーブデータ(save/各種データ.txt)の読み込みに失敗しました"},
      {&SaveSet::specials, u8"セーブデータ(save/特別選手.txt)の読み込みに失敗しました"},
      {&SaveSet::stats, u8"セーブデータ(save/成績.txt)の読み込みに失敗しました"},
      {&SaveSet::coaches, u8"セーブデータ(save/首脳陣.txt)の読み込みに失敗しました"},
      {&SaveSet::cpu1, u8"セーブデータ(一軍敵.txt)の読み込みに失敗しました"},
      {&SaveSet::cpu2, u8"セーブデータ(二軍敵.txt)の読み込みに失敗しました"},
      {&SaveSet::cpu3, u8"セーブデータ(三軍敵.txt)の読み込みに失敗しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.message));
    TempDir fresh;
    kit::SetStoreRoots(shipped.Path(), fresh.Path());
    SaveSet set;
    set.*c.file = std::nullopt;
    set.Write(fresh.Path());
    messagesBefore = kitOn.Backend().MessageLog().size();
    s->year = 1999;
    s->cpuThirdSquadCount = 0;
    EXPECT_FALSE(LoadSaveTexts(*s));
    EXPECT_EQ(Messages(), (std::vector<std::string>{U8(u8"失敗だー|") + U8(c.message)}));
    // The texts are read only once all five opened; the opponent squads come after them.
    EXPECT_EQ(s->year, c.file == &SaveSet::cpu1 || c.file == &SaveSet::cpu2 || c.file == &SaveSet::cpu3 ? 2024 : 1999);
    EXPECT_EQ(s->cpuThirdSquadCount, 0);
  }
  // A missing third opponent squad fails after the first two were read.
  EXPECT_EQ(s->cpuSecondSquadCount, 14);
  EXPECT_STREQ(s->cpuSecondSquad[0].fullName, "敵二0");
  EXPECT_EQ(s->firstSquadCount, 1);
}

TEST_F(SaveTextsTest, AnEmptyCalendarEndsTheLoadWithoutAMessage) {
  SaveSet set;
  set.calendar = "\r\n";
  EXPECT_FALSE(Load(set));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SaveTextsTest, TeamFilesOfEveryShape) {
  auto lines = [](int count, int squad, const char* prefix) {
    std::string t;
    for (int i = 0; i < count; ++i) t += PlayerLineText(prefix + std::to_string(i), squad);
    return t;
  };
  struct Case {
    const char* what;
    std::string players;
    int first, second, third;
    const char* firstOfFirst;  // firstSquad[0]
    const char* lastOfFirst;   // firstSquad[count - 1]
  } cases[] = {
      {"no player lines", "", 0, 0, 0, "", ""},
      {"no line break after the last line",
       PlayerLineText("甲", 1) + PlayerLineText("乙", 1).substr(0, PlayerLineText("乙", 1).size() - 2), 2, 0, 0, "甲",
       "乙"},
      {"a second-squad line between first-squad lines",
       PlayerLineText("甲", 1) + PlayerLineText("二", 2) + PlayerLineText("乙", 1), 2, 1, 0, "甲", "乙"},
      {"squads 0 and 4 are dropped", PlayerLineText("零", 0) + PlayerLineText("甲", 1) + PlayerLineText("四", 4), 1, 0,
       0, "甲", "甲"},
      {"a short last line is dropped", PlayerLineText("甲", 1) + "短 c 短 1 2 3\r\n", 1, 0, 0, "甲", "甲"},
      {"30 first-squad lines fill the 28 ordinary slots", lines(30, 1, "A"), 28, 0, 0, "A0", "A27"},
      {"101 second-squad lines fill its 100 slots", lines(101, 2, "B") + PlayerLineText("甲", 1), 1, 100, 0, "甲",
       "甲"},
      {"lines after the 200th are skipped", lines(100, 2, "B") + lines(100, 3, "C") + lines(5, 1, "A"), 0, 100, 100,
       "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveSet set;
    set.team = "頭1 頭2\r\n" + c.players;
    set.specials = PlayerLineText("特別", 1, 255);
    for (PlayerRecord& r : s->firstSquad) std::memset(&r, 0, sizeof(r));
    ASSERT_TRUE(Load(set));
    EXPECT_EQ(s->firstSquadCount, c.first);
    EXPECT_EQ(s->secondSquadCount, c.second);
    EXPECT_EQ(s->thirdSquadCount, c.third);
    if (c.first > 0) {
      EXPECT_STREQ(s->firstSquad[0].fullName, c.firstOfFirst);
      EXPECT_STREQ(s->firstSquad[c.first - 1].fullName, c.lastOfFirst);
    }
    // Nothing spills into the special slots.
    EXPECT_STREQ(s->firstSquad[28].fullName, "特別");
    EXPECT_EQ(s->specialCount, 1);
  }
}

// A team file holding a special player among the first squad (the game never writes one): he
// goes to the special slots, the squad closes up with its statistics, and no empty record is
// left among the squad's players.
TEST_F(SaveTextsTest, ASpecialPlayerInTheTeamFileIsPutBack) {
  SaveSet set;
  set.team = "頭1 頭2\r\n" + PlayerLineText("甲", 1) + PlayerLineText("特", 1, 255) + PlayerLineText("乙", 1);
  set.stats = "1 0 0 0 0 0 0 0 0 0 0 0 0.000000\r\n2 0 0 0 0 0 0 0 0 0 0 0 0.000000\r\n"
              "3 0 0 0 0 0 0 0 0 0 0 0 0.000000\r\n";
  ASSERT_TRUE(Load(set));
  EXPECT_EQ(s->firstSquadCount, 2);
  EXPECT_STREQ(s->firstSquad[0].fullName, "甲");
  EXPECT_STREQ(s->firstSquad[1].fullName, "乙");
  EXPECT_EQ(s->seasonStats[1].atBats, 3);  // 乙's line moved with him
  EXPECT_STREQ(s->firstSquad[28].fullName, "特");
  EXPECT_EQ(s->specialCount, 1);
  EXPECT_EQ(s->offListCount, 0);
}

// A damaged team file whose 26 first-squad lines are all marked special: three fill the special
// slots, three wait in the off list, and the other twenty stay in the squad as ordinary players.
// No line is lost.
TEST_F(SaveTextsTest, SpecialMarksPastEveryPlaceForThemKeepTheirPlayers) {
  SaveSet set;
  set.team = "頭1 頭2\r\n";
  for (int i = 0; i < 26; ++i) set.team->append(PlayerLineText("特" + std::to_string(i), 1, 255));
  ASSERT_TRUE(Load(set));
  EXPECT_EQ(s->specialCount, 3);
  EXPECT_EQ(s->offListCount, 3);
  ASSERT_EQ(s->firstSquadCount, 20);
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(s->firstSquad[i].practice, kPracticeGeneral) << i;
    names.push_back(s->firstSquad[i].fullName);
  }
  for (int t = 28; t < 31; ++t) {
    EXPECT_TRUE(IsSpecialPlayer(s->firstSquad[t]));
    names.push_back(s->firstSquad[t].fullName);
  }
  for (int j = 0; j < 3; ++j) names.push_back(s->offList[j].fullName);
  std::sort(names.begin(), names.end());
  std::vector<std::string> want;
  for (int i = 0; i < 26; ++i) want.push_back("特" + std::to_string(i));
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names, want);
}

// The faces of every filed player and of the special players; a missing face leaves -1.
TEST_F(SaveTextsTest, FacesAreLoadedForTheFiledAndSpecialPlayers) {
  kit::Image img;
  img.width = img.height = 4;
  img.rgba.assign(64, 200);
  std::vector<std::uint8_t> jpg;
  ASSERT_TRUE(kit::EncodeJpeg(img, 90, &jpg)) << "picture codecs not built";
  for (const char* code : {"f1", "f2", "sp"}) {
    testing_support::WriteFixture(shipped.Path(), std::string("material/ad/adplayer/") + code + ".jpg",
                                  std::string(jpg.begin(), jpg.end()));
  }
  SaveSet set;
  set.team = "頭1 頭2\r\n" + PlayerLineText("甲", 1, 0, "f1") + PlayerLineText("乙", 2, 0, "f2") +
             PlayerLineText("丙", 3, 0, "none");
  set.specials = PlayerLineText("特", 1, 255, "sp");
  ASSERT_TRUE(Load(set));
  EXPECT_GT(s->firstSquad[0].pictureHandle, 0);
  EXPECT_GT(s->secondSquad[0].pictureHandle, 0);
  EXPECT_NE(s->firstSquad[0].pictureHandle, s->secondSquad[0].pictureHandle);
  EXPECT_EQ(s->thirdSquad[0].pictureHandle, kit::kNoHandle);
  EXPECT_GT(s->firstSquad[28].pictureHandle, 0);
  EXPECT_EQ(s->cpuFirstSquad[0].pictureHandle, 0);  // the opponents' faces are loaded before matches
}

}  // namespace
