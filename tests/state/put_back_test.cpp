// PutBackSpecialPlayers in the states the line-up editor with special players can leave, and
// LoadOpponentTeam, which runs it for the pennant opponent.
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

using state_fixtures::OpponentLineText;
using testing_support::HeadlessKit;
using testing_support::TempDir;
using testing_support::U8;
using testing_support::WriteFixture;

PlayerRecord Player(const std::string& name, bool special = false) {
  PlayerRecord r;
  std::memset(&r, 0, sizeof(r));
  std::strncpy(r.fullName, name.c_str(), sizeof(r.fullName) - 1);
  std::strncpy(r.shortName, name.c_str(), sizeof(r.shortName) - 1);
  std::snprintf(r.pictureCode, sizeof(r.pictureCode), "%s", "p");
  r.practice = special ? kSpecialMark : 0;
  return r;
}
PlayerRecord Empty() {
  PlayerRecord r;
  std::memset(&r, 0, sizeof(r));
  return r;
}

// A first squad as the editor leaves it: squad slots, special slots 28..30, the off list.
struct Arrangement {
  std::vector<std::string> squad;  // names; a leading '*' marks a special player
  std::vector<std::string> area;   // slots 28..30, "" for the empty record
  std::vector<std::string> off;    // off-list entries 0..offListCount-1
  int specialCount;
};

PlayerRecord FromName(const std::string& n) { return n.empty() ? Empty() : Player(n, n[0] == '*'); }

void Arrange(GameState& s, const Arrangement& a) {
  s.firstSquadCount = static_cast<int>(a.squad.size());
  for (int i = 0; i < 31; ++i) s.firstSquad[i] = Empty();
  for (std::size_t i = 0; i < a.squad.size(); ++i) s.firstSquad[i] = FromName(a.squad[i]);
  for (std::size_t m = 0; m < a.area.size(); ++m) s.firstSquad[28 + m] = FromName(a.area[m]);
  for (int j = 0; j < 3; ++j) s.offList[j] = Empty();
  for (std::size_t j = 0; j < a.off.size(); ++j) s.offList[j] = FromName(a.off[j]);
  s.offListCount = static_cast<int>(a.off.size());
  s.specialCount = a.specialCount;
  for (int k = 0; k < 31; ++k) {
    std::memset(&s.seasonStats[k], 0, sizeof(StatsRecord));
    s.seasonStats[k].atBats = static_cast<std::uint16_t>(k + 1);
  }
}

Arrangement Observe(const GameState& s) {
  Arrangement a;
  for (int i = 0; i < s.firstSquadCount; ++i) a.squad.push_back(s.firstSquad[i].fullName);
  for (int m = 0; m < 3; ++m) a.area.push_back(s.firstSquad[28 + m].fullName);
  for (int j = 0; j < s.offListCount; ++j) a.off.push_back(s.offList[j].fullName);
  a.specialCount = s.specialCount;
  return a;
}

std::vector<std::string> Everyone(const Arrangement& a) {
  std::vector<std::string> all;
  for (const auto* list : {&a.squad, &a.area, &a.off}) {
    for (const std::string& n : *list) {
      if (!n.empty()) all.push_back(n);
    }
  }
  std::sort(all.begin(), all.end());
  return all;
}

class PutBackTest : public ::testing::Test {
 protected:
  TempDir dir;
  HeadlessKit kitOn{dir.Path(), dir.Path()};
  std::unique_ptr<GameState> s = std::make_unique<GameState>();
};

TEST_F(PutBackTest, EveryEditorStateEndsWithSpecialPlayersInTheirSlots) {
  // Squads of five: regulars A..E; special players *S1..*S3.
  struct Case {
    const char* what;
    Arrangement before;
    Arrangement after;
  } cases[] = {
      {"nothing to put back",
       {{"A", "B", "C", "D", "E"}, {"*S1", "*S2", ""}, {}, 2},
       {{"A", "B", "C", "D", "E"}, {"*S1", "*S2", ""}, {}, 2}},
      {"one special player in slot 3, his regular in entry 0",
       {{"A", "B", "C", "*S1", "E"}, {"", "", ""}, {"D"}, 1},
       {{"A", "B", "C", "D", "E"}, {"*S1", "", ""}, {}, 1}},
      {"the off list is handed out in slot order",
       {{"A", "*S2", "C", "*S1", "E"}, {"", "", ""}, {"D", "B"}, 2},
       {{"A", "D", "C", "B", "E"}, {"*S2", "*S1", ""}, {}, 2}},
      {"a special player left in the area keeps his slot",
       {{"A", "B", "*S1", "D", "E"}, {"*S2", "", ""}, {"C"}, 2},
       {{"A", "B", "C", "D", "E"}, {"*S2", "*S1", ""}, {}, 2}},
      {"a special player exchanged into the off list",
       {{"A", "B", "C", "D", "E"}, {"", "", ""}, {"*S1"}, 1},
       {{"A", "B", "C", "D", "E"}, {"*S1", "", ""}, {}, 1}},
      {"one special player displacing another",
       {{"A", "B", "C", "*S2", "E"}, {"", "", ""}, {"D", "*S1"}, 2},
       {{"A", "B", "C", "D", "E"}, {"*S2", "*S1", ""}, {}, 2}},
      {"a displaced special player ahead of a waiting regular",
       {{"A", "B", "C", "*S2", "*S3"}, {"", "", ""}, {"D", "*S1", "E"}, 3},
       {{"A", "B", "C", "D", "E"}, {"*S2", "*S3", "*S1"}, {}, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arrange(*s, c.before);
    PutBackSpecialPlayers(*s);
    Arrangement got = Observe(*s);
    EXPECT_EQ(got.squad, c.after.squad);
    EXPECT_EQ(got.area, c.after.area);
    EXPECT_EQ(got.off, c.after.off);
    EXPECT_EQ(got.specialCount, c.after.specialCount);
    EXPECT_EQ(Everyone(got), Everyone(c.before));
    for (int i = 0; i < 28; ++i) EXPECT_NE(s->firstSquad[i].practice, kSpecialMark) << i;
    for (const PlayerRecord& r : s->offList) EXPECT_NE(r.practice, kSpecialMark);
    // The statistics stay with their slots.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s->seasonStats[k].atBats, k + 1);
  }
}

// More special players than special slots exist only in a damaged save: none is put into a
// squad slot, and the one with no slot waits in the off list rather than being lost.
TEST_F(PutBackTest, NoFreeSpecialSlot) {
  Arrange(*s, {{"A", "*S4", "C"}, {"*S1", "*S2", "*S3"}, {"B"}, 3});
  PutBackSpecialPlayers(*s);
  Arrangement got = Observe(*s);
  EXPECT_EQ(got.squad, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(got.area, (std::vector<std::string>{"*S1", "*S2", "*S3"}));
  EXPECT_EQ(got.off, (std::vector<std::string>{"*S4"}));
  EXPECT_EQ(got.specialCount, 3);
}

// Past the special slots and the off list, a special player of a damaged save stays on as an
// ordinary player at the end of the first squad.
TEST_F(PutBackTest, SpecialPlayersWithNowhereToGoStayAsOrdinaryPlayers) {
  Arrange(*s, {{"A", "*S4", "*S5", "*S6", "*S7", "B"}, {"*S1", "*S2", "*S3"}, {"C"}, 3});
  PutBackSpecialPlayers(*s);
  Arrangement got = Observe(*s);
  EXPECT_EQ(got.squad, (std::vector<std::string>{"A", "C", "B", "*S7"}));
  EXPECT_EQ(got.area, (std::vector<std::string>{"*S1", "*S2", "*S3"}));
  EXPECT_EQ(got.off, (std::vector<std::string>{"*S4", "*S5", "*S6"}));
  EXPECT_EQ(s->firstSquad[3].practice, kPracticeGeneral);

  // A full squad with eight special players in it and every special place free.
  std::vector<std::string> full;
  for (int i = 0; i < 28; ++i) {
    std::string name = i % 3 == 1 && i < 24 ? "*X" : "R";
    full.push_back(name += std::to_string(i));
  }
  Arrange(*s, {full, {"", "", ""}, {}, 0});
  PutBackSpecialPlayers(*s);
  got = Observe(*s);
  EXPECT_EQ(got.area, (std::vector<std::string>{"*X1", "*X4", "*X7"}));
  EXPECT_EQ(got.off, (std::vector<std::string>{"*X10", "*X13", "*X16"}));
  ASSERT_EQ(got.squad.size(), 22u);
  EXPECT_EQ(got.squad[20], "*X19");
  EXPECT_EQ(got.squad[21], "*X22");
  EXPECT_EQ(Everyone(got).size(), 28u);
  for (int i = 0; i < 28; ++i) EXPECT_NE(s->firstSquad[i].practice, kSpecialMark) << i;
}

// A squad demoted below ten players still has line-up slots 0..9: a special player placed in
// slot 9 past the squad's players goes back to his own slot, and a regular still waiting in the
// off list rejoins the squad (the off list is saved nowhere) rather than being lost.
TEST_F(PutBackTest, ASpecialPlayerPastTheSquadsPlayersIsKept) {
  Arrange(*s, {{"A", "B", "C", "D", "E", "F", "G"}, {"", "", ""}, {"H"}, 1});
  s->firstSquad[9] = Player("*S1", true);
  PutBackSpecialPlayers(*s);
  Arrangement got = Observe(*s);
  EXPECT_EQ(got.squad, (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H"}));
  EXPECT_EQ(got.area, (std::vector<std::string>{"*S1", "", ""}));
  EXPECT_TRUE(got.off.empty());
  EXPECT_EQ(got.specialCount, 1);
  EXPECT_STREQ(s->firstSquad[9].fullName, "");
}

// A special player who entered the empty slot 9 of a squad of eight (the empty record went to the
// off list) and then changed places with the starter of slot 3 leaves that starter past the
// squad's players: he is kept and counted, so the next save writes him.
TEST_F(PutBackTest, ARegularPastTheSquadsPlayersIsKept) {
  Arrange(*s, {{"A", "B", "C", "*S1", "E", "F", "G", "H"}, {"", "", ""}, {""}, 1});
  s->firstSquad[9] = Player("D");
  s->seasonStats[9].atBats = 77;
  PutBackSpecialPlayers(*s);
  Arrangement got = Observe(*s);
  EXPECT_EQ(got.squad, (std::vector<std::string>{"A", "B", "C", "E", "F", "G", "H", "D"}));
  EXPECT_EQ(got.area, (std::vector<std::string>{"*S1", "", ""}));
  EXPECT_TRUE(got.off.empty());
  EXPECT_EQ(s->seasonStats[7].atBats, 77);  // his statistics came with him
  for (int i = 8; i < 28; ++i) EXPECT_STREQ(s->firstSquad[i].fullName, "") << i;
}

class OpponentTest : public PutBackTest {
 protected:
  std::size_t messagesBefore = kitOn.Backend().MessageLog().size();
  std::vector<std::string> Messages() { return testing_support::Messages(kitOn.Backend(), messagesBefore); }
  static std::string Team(int lines, const std::string& prefix) {
    std::string t;
    for (int k = 0; k < lines; ++k) t += OpponentLineText(prefix + std::to_string(k), k);
    return t;
  }
};

TEST_F(OpponentTest, IndexesOutsideTheTableChangeNothing) {
  for (int k = 0; k < 14; ++k) s->cpuFirstSquad[k] = Player("元" + std::to_string(k));
  s->cpuFirstSquadCount = 3;
  for (int index : {-1, 18, 1 << 30}) EXPECT_TRUE(LoadOpponentTeam(*s, index));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(s->cpuFirstSquadCount, 3);
  EXPECT_STREQ(s->cpuFirstSquad[0].fullName, "元0");
}

TEST_F(OpponentTest, AShortFileKeepsThePreviousPlayersInTheSlotsItDoesNotReach) {
  WriteFixture(dir.Path(), U8(u8"material/ad/save/ヒイラギチーム.txt"), Team(14, "柊"));
  WriteFixture(dir.Path(), U8(u8"material/ad/save/モブチーム1.txt"), Team(13, "モ"));
  ASSERT_TRUE(LoadOpponentTeam(*s, 1));
  ASSERT_TRUE(LoadOpponentTeam(*s, 2));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(s->cpuFirstSquadCount, 14);
  EXPECT_STREQ(s->cpuFirstSquad[0].fullName, "モ0");
  EXPECT_STREQ(s->cpuFirstSquad[12].fullName, "モ12");
  EXPECT_STREQ(s->cpuFirstSquad[13].fullName, "柊13");
  EXPECT_EQ(s->cpuFirstSquad[12].proYears, 62);
  EXPECT_EQ(s->cpuFirstSquad[12].pictureHandle, kit::kNoHandle);  // no face file
}

TEST_F(OpponentTest, EachPlayerGetsHisFace) {
  kit::Image img;
  img.width = img.height = 4;
  img.rgba.assign(64, 90);
  std::vector<std::uint8_t> jpg;
  ASSERT_TRUE(kit::EncodeJpeg(img, 90, &jpg)) << "picture codecs not built";
  WriteFixture(dir.Path(), "material/ad/adplayer/o3.jpg", std::string(jpg.begin(), jpg.end()));
  WriteFixture(dir.Path(), U8(u8"material/ad/save/モブチーム4.txt"), Team(14, "モ"));
  ASSERT_TRUE(LoadOpponentTeam(*s, 5));
  EXPECT_STREQ(s->cpuFirstSquad[3].pictureCode, "o3");
  EXPECT_GT(s->cpuFirstSquad[3].pictureHandle, 0);
  EXPECT_EQ(s->cpuFirstSquad[4].pictureHandle, kit::kNoHandle);
}

TEST_F(OpponentTest, ThePennantOpponentPutsTheSpecialPlayersBack) {
  Arrangement before{{"A", "B", "C", "*S1", "E"}, {"*S2", "", ""}, {"D"}, 2};
  Arrange(*s, before);
  // Without its file nothing is loaded and nothing is put back.
  EXPECT_FALSE(LoadOpponentTeam(*s, 0));
  EXPECT_EQ(Messages(), (std::vector<std::string>{U8(u8"失敗だー|セーブデータ(一軍敵.txt)の読み込みに失敗しました")}));
  EXPECT_STREQ(s->firstSquad[3].fullName, "*S1");

  WriteFixture(dir.Path(), U8(u8"material/ad/save/一軍敵.txt"), Team(14, "敵"));
  EXPECT_TRUE(LoadOpponentTeam(*s, 0));
  EXPECT_STREQ(s->cpuFirstSquad[13].fullName, "敵13");
  EXPECT_STREQ(s->firstSquad[3].fullName, "D");
  EXPECT_STREQ(s->firstSquad[28].fullName, "*S2");
  EXPECT_STREQ(s->firstSquad[29].fullName, "*S1");
  EXPECT_EQ(s->offListCount, 0);

  // A story team leaves the line-up as it is.
  Arrange(*s, before);
  WriteFixture(dir.Path(), U8(u8"material/ad/save/ミナセチーム.txt"), Team(14, "水"));
  EXPECT_TRUE(LoadOpponentTeam(*s, 17));
  EXPECT_STREQ(s->firstSquad[3].fullName, "*S1");
  EXPECT_EQ(s->offListCount, 1);
}

// Each team's message names the file that could not be opened.
TEST_F(OpponentTest, EveryMissingTeamNamesItsFile) {
  const char8_t* files[18] = {
      u8"一軍敵", u8"ヒイラギチーム", u8"モブチーム1", u8"モブチーム2", u8"モブチーム3", u8"モブチーム4",
      u8"ヒイラギチーム2", u8"カスミチーム", u8"カザミチーム", u8"クロガネチーム", u8"ツキシロチーム",
      u8"オボロチーム", u8"シラサギチーム", u8"ハヅキチーム", u8"ユズリハチーム", u8"ミクモチーム",
      u8"ナルカミチーム", u8"ミナセチーム",
  };
  for (int index = 0; index < 18; ++index) {
    messagesBefore = kitOn.Backend().MessageLog().size();
    EXPECT_FALSE(LoadOpponentTeam(*s, index));
    EXPECT_EQ(Messages(), (std::vector<std::string>{U8(u8"失敗だー|セーブデータ(") + U8(files[index]) + ".txt" +
                                                    U8(u8")の読み込みに失敗しました")}));
    // And the file it reads is the one of that name.
    WriteFixture(dir.Path(), "material/ad/save/" + U8(files[index]) + ".txt", Team(14, "x"));
    EXPECT_TRUE(LoadOpponentTeam(*s, index)) << index;
  }
}

}  // namespace
