// The save-text line layouts: field order, the shorter variants, bad lines, and writer round trips.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "save_fixtures.h"
#include "state/state.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using state_fixtures::PlayerLineText;
using testing_support::HeadlessKit;
using testing_support::TempDir;
using testing_support::WriteFixture;

class LinesTest : public ::testing::Test {
 protected:
  TempDir dir;
  HeadlessKit kitOn{dir.Path(), dir.Path()};

  int Open(const std::string& text) {
    WriteFixture(dir.Path(), "line.txt", text);
    return kit::OpenText("line.txt");
  }
};

PlayerRecord Filled(int byte) {
  PlayerRecord r;
  std::memset(&r, byte, sizeof(r));
  return r;
}

// Fields 4..50 of the line hold their field number; each must land in the member the player
// line assigns to that number.
TEST_F(LinesTest, PlayerLineFillsEveryFieldInFileOrder) {
  int f = Open(PlayerLineText("山田太郎", 45, 46, "p07"));
  PlayerRecord r = Filled(0x55);
  EXPECT_EQ(ReadPlayerLine(f, r), 50);
  EXPECT_STREQ(r.fullName, "山田太郎");
  EXPECT_STREQ(r.pictureCode, "p07");
  EXPECT_STREQ(r.shortName, "山田太郎");
  const std::int64_t got[] = {
      r.spare1, r.age, r.registered, r.spare2, r.position, r.contactRight, r.contactLeft, r.power,
      r.wrist, r.battingEye, r.speed, r.baseRunning, r.stealing, r.armStrength, r.throwingSpeed,
      r.throwingAccuracy, r.catching, r.firstStep, r.catcherLead, r.mental, r.velocity, r.pitchPower,
      r.control, r.stamina, r.sharpness, r.quickDelivery, r.pitchType[0], r.pitchLevel[0], r.pitchType[1],
      r.pitchLevel[1], r.pitchType[2], r.pitchLevel[2], r.pitchType[3], r.pitchLevel[3], r.pitchType[4],
      r.pitchLevel[4], r.pitchType[5], r.pitchLevel[5], r.pitchType[6], r.pitchLevel[6], r.durability,
      r.squad, r.practice, r.salary, r.hand, r.draftRank, r.proYears,
  };
  for (int n = 4; n <= 50; ++n) EXPECT_EQ(got[n - 4], n) << "field " << n;
  EXPECT_EQ(r.pictureHandle, 0x55555555);  // never in a line
  kit::CloseText(f);
}

TEST_F(LinesTest, ShorterVariantsLeaveOutTheirFields) {
  int f = Open(state_fixtures::OpponentLineText("敵", 0) + state_fixtures::FarmLineText("農", 0));
  PlayerRecord opp = Filled(0x11);
  EXPECT_EQ(ReadPlayerLine(f, opp, PlayerLayout::Opponent), 49);
  EXPECT_EQ(opp.hand, 48);
  EXPECT_EQ(opp.draftRank, 0x11111111);  // not carried
  EXPECT_EQ(opp.proYears, 50);
  PlayerRecord farm = Filled(0x22);
  EXPECT_EQ(ReadPlayerLine(f, farm, PlayerLayout::CpuFarmSquad), 47);
  EXPECT_STREQ(farm.fullName, "農");
  EXPECT_EQ(farm.practice, 46);
  EXPECT_EQ(farm.hand, 48);
  EXPECT_EQ(farm.salary, 0x22222222);
  EXPECT_EQ(farm.draftRank, 0x22222222);
  EXPECT_EQ(farm.proYears, 0x2222);
  EXPECT_EQ(ReadPlayerLine(f, farm, PlayerLayout::CpuFarmSquad), kit::kEndOfFile);
  kit::CloseText(f);
}

TEST_F(LinesTest, BadPlayerLinesStayInsideTheirFields) {
  struct Case {
    const char* what;
    std::string text;
    int stored;
    void (*check)(const PlayerRecord&);
  } cases[] = {
      {"negative numbers, and a line that ends early", "名 c 名 -1 -1 -2 -3 -4\r\n", 8,
       [](const PlayerRecord& r) {
         EXPECT_EQ(r.spare1, -1);
         EXPECT_EQ(r.age, 4294967295u);
         EXPECT_EQ(r.registered, -2);
         EXPECT_EQ(r.spare2, -3);
         EXPECT_EQ(r.position, -4);
         EXPECT_EQ(r.contactRight, 0x33333333u);  // the short line ended here
       }},
      {"a name of 31 bytes is kept, 32 are cut, a picture code of 8 cut to 7",
       std::string(31, 'N') + " ABCDEFGH " + std::string(32, 'S') + "\r\n", 3,
       [](const PlayerRecord& r) {
         EXPECT_EQ(std::string(r.fullName), std::string(31, 'N'));
         EXPECT_EQ(std::string(r.pictureCode), "ABCDEFG");
         EXPECT_EQ(std::string(r.shortName), std::string(31, 'S'));
         EXPECT_EQ(r.spare1, 0x33333333);
       }},
      {"a tab joins two fields into one token that is not a number",
       "名\t前 c 短 4 5 6 7 8\t9 10\r\n", 8,
       [](const PlayerRecord& r) {
         EXPECT_STREQ(r.fullName, "名\t前");
         EXPECT_EQ(r.spare2, 7);
         EXPECT_EQ(r.position, 0x3333);   // "8\t9" is consumed and not stored
         EXPECT_EQ(r.contactRight, 10u);  // so the rest of the line runs one field behind
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int f = Open(c.text);
    PlayerRecord r = Filled(0x33);
    EXPECT_EQ(ReadPlayerLine(f, r), c.stored);
    c.check(r);
    EXPECT_EQ(ReadPlayerLine(f, r), kit::kEndOfFile);
    kit::CloseText(f);
  }
  PlayerRecord r = Filled(0x44);
  EXPECT_EQ(ReadPlayerLine(0, r), kit::kEndOfFile);  // a file that never opened
  EXPECT_EQ(r.age, 0x44444444u);
}

TEST_F(LinesTest, StatsAndCoachLines) {
  int f = Open("1 2 3 4 5 6 7 8 9 10 11 65535 7.300000\r\n"
               "鈴木一郎 k01 鈴木 52 71 64 1800\r\n");
  StatsRecord st;
  std::memset(&st, 0, sizeof(st));
  st.stolenBases = 9;
  st.caughtStealing = 4;
  EXPECT_EQ(ReadStatsLine(f, st), 13);
  EXPECT_EQ(st.atBats, 1);
  EXPECT_EQ(st.walksAllowed, 65535);
  EXPECT_DOUBLE_EQ(st.inningsPitched, 7.3);
  EXPECT_EQ(st.stolenBases, 9);  // not in the file
  EXPECT_EQ(st.caughtStealing, 4);
  CoachRecord c;
  std::memset(&c, 0, sizeof(c));
  EXPECT_EQ(ReadCoachLine(f, c), 7);
  EXPECT_STREQ(c.fullName, "鈴木一郎");
  EXPECT_STREQ(c.pictureCode, "k01");
  EXPECT_STREQ(c.shortName, "鈴木");
  EXPECT_EQ(c.age, 52);
  EXPECT_EQ(c.coachingSkill, 71);  // before manManagement in the file
  EXPECT_EQ(c.manManagement, 64);
  EXPECT_EQ(c.salary, 1800);
  kit::CloseText(f);
}

// What the writers write reads back field for field, and reads as the same text again.
TEST_F(LinesTest, WritersRoundTrip) {
  // Negative numbers in signed fields (4 spare1, 6 registered, 49 draftRank) and in an unsigned
  // one (5 age), and names whose second bytes are 0x5C.
  std::string line = PlayerLineText("佐藤ソ表", 1, 255, "z9");
  auto setField = [&line](int n, const std::string& v) {
    std::size_t pos = 0;
    for (int i = 1; i < n; ++i) pos = line.find(' ', pos) + 1;
    line.replace(pos, line.find_first_of(" \r", pos) - pos, v);
  };
  setField(4, "-7");
  setField(5, "-25");
  setField(6, "-2");
  setField(49, "-3");
  int f = Open(line + "0 40000 3 4 5 6 7 8 9 10 11 12 12.600000\r\n");
  PlayerRecord r = Filled(0);
  ASSERT_EQ(ReadPlayerLine(f, r), 50);
  StatsRecord st;
  std::memset(&st, 0, sizeof(st));
  ASSERT_EQ(ReadStatsLine(f, st), 13);
  kit::CloseText(f);
  EXPECT_EQ(r.age, 4294967271u);
  EXPECT_EQ(r.registered, -2);
  EXPECT_EQ(r.draftRank, -3);

  kit::TextWriter out;
  WritePlayerLine(out, r);
  WriteStatsLine(out, st);
  std::string written(out.Bytes().begin(), out.Bytes().end());
  // The unsigned age is written as its value; everything else as it came.
  setField(5, "4294967271");
  EXPECT_EQ(written, line + "0 40000 3 4 5 6 7 8 9 10 11 12 12.600000\r\n");

  ASSERT_TRUE(out.Commit("again.txt"));
  f = kit::OpenText("again.txt");
  PlayerRecord back = Filled(0);
  StatsRecord stBack;
  std::memset(&stBack, 0, sizeof(stBack));
  EXPECT_EQ(ReadPlayerLine(f, back), 50);
  EXPECT_EQ(ReadStatsLine(f, stBack), 13);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof(r)), 0);
  EXPECT_EQ(std::memcmp(&stBack, &st, sizeof(st)), 0);
  kit::CloseText(f);
}

// Names that would break a line (empty, with blanks, never terminated) are written as one token
// each, so every later field of the record still reads back in its place.
TEST_F(LinesTest, NameTokensNeverShiftTheLine) {
  struct Case {
    const char* full;
    const char* picture;
    const char* shortName;
    const char* fullBack;
    const char* pictureBack;
    const char* shortBack;
  } cases[] = {
      {"", "", "", "－", "－", "－"},
      {"山田 太郎", "p 1", " ", "山田太郎", "p1", "－"},
      {"a\r\nb", "x", "ソ表 ", "ab", "x", "ソ表"},
  };
  for (const Case& c : cases) {
    PlayerRecord r = Filled(7);
    std::snprintf(r.fullName, sizeof(r.fullName), "%s", c.full);
    std::snprintf(r.pictureCode, sizeof(r.pictureCode), "%s", c.picture);
    std::snprintf(r.shortName, sizeof(r.shortName), "%s", c.shortName);
    r.proYears = 12;
    kit::TextWriter out;
    WritePlayerLine(out, r);
    WritePlayerLine(out, r);
    ASSERT_TRUE(out.Commit("names.txt"));
    int f = kit::OpenText("names.txt");
    for (int copy = 0; copy < 2; ++copy) {
      PlayerRecord back = Filled(0);
      ASSERT_EQ(ReadPlayerLine(f, back), 50) << c.full;
      EXPECT_STREQ(back.fullName, c.fullBack);
      EXPECT_STREQ(back.pictureCode, c.pictureBack);
      EXPECT_STREQ(back.shortName, c.shortBack);
      EXPECT_EQ(back.proYears, 12);
      EXPECT_EQ(back.age, r.age);
    }
    kit::CloseText(f);
  }
  // A name field with no terminator is cut at its field's size.
  PlayerRecord r = Filled(7);
  std::memset(r.fullName, 'A', sizeof(r.fullName));
  std::memset(r.pictureCode, 'B', sizeof(r.pictureCode));
  kit::TextWriter out;
  WritePlayerLine(out, r);
  std::string written(out.Bytes().begin(), out.Bytes().end());
  EXPECT_EQ(written.substr(0, 40), std::string(31, 'A') + " " + std::string(7, 'B') + " ");
}

}  // namespace
