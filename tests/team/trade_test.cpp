// The trade: the totals over the players given away, the newcomer's arithmetic and draws for
// each partner, the removal in one pass, the first squad's floor, the candidate file with its
// limits and picture codes, a hundred trades on one set of pictures, and the three screens.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "match/screen_fixture.h"
#include "platform/backend.h"
#include "platform/detail/pictures.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

using kit::headless::Event;
using kit::headless::Script;
using screen_test::Count;
using screen_test::Px;
using testing_support::U8;
using testing_support::WriteFixture;

const std::string kCandidateFile = U8(u8"material/ad/adplayer/トレード/トレード候補.txt");

PlayerRecord Named(const std::string& name, int squad) {
  PlayerRecord r;
  std::memset(&r, 0, sizeof r);
  std::snprintf(r.fullName, sizeof r.fullName, "%s", name.c_str());
  std::snprintf(r.shortName, sizeof r.shortName, "%s", name.c_str());
  r.squad = static_cast<std::int16_t>(squad);
  r.registered = 1;
  return r;
}

void Field13(PlayerRecord& p, std::uint32_t v) {
  for (std::uint32_t PlayerRecord::*a :
       {&PlayerRecord::contactRight, &PlayerRecord::contactLeft, &PlayerRecord::power, &PlayerRecord::wrist,
        &PlayerRecord::battingEye, &PlayerRecord::speed, &PlayerRecord::baseRunning, &PlayerRecord::stealing,
        &PlayerRecord::armStrength, &PlayerRecord::throwingSpeed, &PlayerRecord::throwingAccuracy,
        &PlayerRecord::catching, &PlayerRecord::firstStep}) {
    p.*a = v;
  }
}

class TradeRulesTest : public ::testing::Test {
 protected:
  // Squads of 12, 5 and 5 named F0.., M0.., T0..; statistics numbered by slot.
  void SetUp() override {
    for (int i = 0; i < 12; ++i) g->firstSquad[i] = Named("F" + std::to_string(i), 1);
    for (int i = 0; i < 5; ++i) g->secondSquad[i] = Named("M" + std::to_string(i), 2);
    for (int i = 0; i < 5; ++i) g->thirdSquad[i] = Named("T" + std::to_string(i), 3);
    g->firstSquadCount = 12;
    g->secondSquadCount = 5;
    g->thirdSquadCount = 5;
    for (int k = 0; k < 31; ++k) g->seasonStats[k].atBats = static_cast<std::uint16_t>(k);
  }
  // Four players from three squads, with values that add up by hand.
  TradeChoice FourPlayers() {
    PlayerRecord& a = g->firstSquad[2];
    a.velocity = 150, a.pitchPower = 500, a.control = 400, a.sharpness = 300, a.quickDelivery = 200, a.stamina = 100;
    a.pitchLevel[0] = 100, a.pitchLevel[1] = 50, a.mental = 600, a.durability = 300, a.catcherLead = 700, a.salary = 3000;
    Field13(a, 100);
    PlayerRecord& b = g->firstSquad[5];
    b.velocity = 140, b.pitchPower = 1000, b.control = 1000, b.stamina = -50, b.pitchLevel[0] = 10, b.salary = 500;
    Field13(b, 200);
    PlayerRecord& c = g->secondSquad[0];
    c.pitchLevel[0] = c.pitchLevel[1] = 7, c.salary = 100;
    PlayerRecord& d = g->thirdSquad[3];
    d.velocity = 10, d.pitchPower = d.control = d.sharpness = d.quickDelivery = 5, d.stamina = 5;
    d.pitchLevel[0] = 1, d.pitchLevel[1] = 2, d.pitchLevel[2] = 3, d.mental = 1, d.durability = 1, d.catcherLead = 3;
    d.salary = 50;
    Field13(d, 1);
    TradeChoice choice;
    choice.first[2] = choice.first[5] = choice.second[0] = choice.third[3] = 1;
    return choice;
  }
  std::string Squad(const PlayerRecord* players, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += std::string(i ? " " : "") + players[i].fullName;
    return out;
  }

  // The candidates and their pictures come from the shipped data; the state is built on an
  // empty folder (nothing to load) and set up by hand.
  void UseShippedData() { kit::SetStoreRoots(testing_support::ShippedData(), dir.Path()); }

  testing_support::TempDir dir;
  testing_support::HeadlessKit kitOn{dir.Path(), dir.Path()};
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
};

TEST_F(TradeRulesTest, TotalsOverThePlayersGivenAway) {
  const TradeChoice choice = FourPlayers();
  const std::vector<const PlayerRecord*> given = TradeGiven(*g, choice);
  ASSERT_EQ(given.size(), 4u);
  EXPECT_STREQ(given[0]->fullName, "F2");
  EXPECT_STREQ(given[3]->fullName, "T3");
  const TradeTotals t = SumTradeTotals(*g, choice);
  EXPECT_EQ(t.velocity, 300);
  EXPECT_EQ(t.pitching, 1500 + 1950 + 0 + 25);
  EXPECT_EQ(t.pitchLevels, 6);  // the last player visited, not a sum
  EXPECT_EQ(t.mentalBody, 902);
  EXPECT_EQ(t.catcherLead, 703);
  EXPECT_EQ(t.salary, 3650);
  EXPECT_EQ(t.field, 1300 + 2600 + 13);
}

// The newcomer against the rows of his table, each draw in its order, for each partner.
TEST_F(TradeRulesTest, TheNewcomerOfEachPartner) {
  const TradeTotals t = SumTradeTotals(*g, FourPlayers());
  TradeCandidate who;
  std::snprintf(who.fullName, sizeof who.fullName, "新人");
  std::snprintf(who.pictureCode, sizeof who.pictureCode, "t001");
  std::snprintf(who.shortName, sizeof who.shortName, "新");
  who.picture = 77;
  for (int partner : {kPartnerJukai, kPartnerMegane, kPartnerKoinobori}) {
    for (int wanted : {0, 1, 2, 9}) {
      SCOPED_TRACE(partner * 10 + wanted);
      const std::uint32_t seed = 1000u + static_cast<std::uint32_t>(partner * 10 + wanted);
      kit::SeedRand(seed);
      std::vector<int> raw(80);
      for (int& r : raw) r = kit::Rand();
      std::size_t next = 0;
      const auto r = [&](int n) { return raw[next++] % n; };
      kit::SeedRand(seed);
      const PlayerRecord z = BuildNewcomer(t, partner, wanted, who);

      const int age = partner == kPartnerJukai ? r(15) + 30 : partner == kPartnerMegane ? r(10) + 25 : r(8) + 19;
      EXPECT_EQ(z.age, static_cast<std::uint32_t>(age));
      EXPECT_GE(age, partner == kPartnerJukai ? 30 : partner == kPartnerMegane ? 25 : 19);
      EXPECT_LE(age, partner == kPartnerJukai ? 44 : partner == kPartnerMegane ? 34 : 26);
      const int durability = r(902);
      EXPECT_EQ(z.durability, durability);
      EXPECT_EQ(z.mental, static_cast<std::uint32_t>(902 - durability));
      EXPECT_EQ(z.velocity, static_cast<std::uint32_t>(300 - r(10) + 5));
      const int pt5 = 3475 / 5;
      EXPECT_EQ(z.pitchPower, static_cast<std::uint32_t>(pt5 - r(200) + 90));
      EXPECT_EQ(z.control, static_cast<std::uint32_t>(pt5 - r(200) + (partner == kPartnerMegane ? 350 : 90)));
      EXPECT_EQ(z.sharpness, static_cast<std::uint32_t>(pt5 - r(200) + 90));
      EXPECT_EQ(z.quickDelivery, static_cast<std::uint32_t>(pt5 - r(200) + 90));
      EXPECT_EQ(z.stamina, pt5 - r(200) + 90);
      const int d = r(5) + 1;
      for (int k = 0; k < 7; ++k) {
        const int type = r(8) + 1;
        const int level = 6 / d - r(30) + 15;
        EXPECT_EQ(z.pitchType[k], k < 3 ? type : 0) << k;
        EXPECT_EQ(z.pitchLevel[k], k < 3 ? level : 0) << k;
      }
      const std::uint32_t field[13] = {z.contactRight, z.contactLeft, z.power, z.wrist, z.battingEye,
                                       z.speed, z.baseRunning, z.stealing, z.armStrength, z.throwingSpeed,
                                       z.throwingAccuracy, z.catching, z.firstStep};
      for (int k = 0; k < 13; ++k) EXPECT_EQ(field[k], static_cast<std::uint32_t>(3913 / 13 - r(200) + 80)) << k;
      EXPECT_EQ(z.catcherLead, static_cast<std::uint32_t>(703 - r(200) + (partner == kPartnerMegane ? 380 : 80)));
      EXPECT_EQ(z.salary, 3650 - r(10000) + 5000);
      EXPECT_EQ(kit::Rand(), raw[next]);  // no draw more, none fewer

      EXPECT_EQ(z.position, wanted <= 1 ? kPitcher : wanted);
      EXPECT_EQ(z.registered, 1);
      EXPECT_EQ(z.practice, kPracticeGeneral);
      EXPECT_EQ(z.spare1, 10);
      EXPECT_EQ(z.hand, kRightHanded);
      EXPECT_EQ(z.proYears, 1);
      EXPECT_EQ(z.pictureHandle, 77);
      EXPECT_STREQ(z.fullName, "新人");
      EXPECT_STREQ(z.pictureCode, "t001");
      EXPECT_STREQ(z.shortName, "新");
    }
  }
}

TEST_F(TradeRulesTest, NothingToSplitAndNothingToBuildOn) {
  TradeChoice choice;
  choice.third[0] = 1;  // a player with every ability at 0
  const TradeTotals t = SumTradeTotals(*g, choice);
  EXPECT_EQ(t.mentalBody, 0);
  TradeCandidate who;
  kit::SeedRand(5);
  std::vector<int> raw(60);
  for (int& r : raw) r = kit::Rand();
  kit::SeedRand(5);
  const PlayerRecord z = BuildNewcomer(t, kPartnerKoinobori, 3, who);
  // MT 0: both halves 0, and no draw made for the split (one draw fewer in all).
  EXPECT_EQ(z.durability, 0);
  EXPECT_EQ(z.mental, 0u);
  EXPECT_EQ(kit::Rand(), raw[1 + 6 + 1 + 14 + 13 + 2]);
  // Formulas that come out below 0 store 0 for an ability; pitching abilities stay at most 90.
  for (std::uint32_t v : {z.velocity, z.pitchPower, z.control, z.sharpness, z.quickDelivery}) EXPECT_LE(v, 90u);
  EXPECT_LE(z.velocity, 5u);
  for (int k = 0; k < 3; ++k) EXPECT_LE(z.pitchLevel[k], 15);  // signed, may be below 0
  EXPECT_LE(z.catcherLead, 80u);
}

TEST_F(TradeRulesTest, ThePlayersGoInOnePassAndTheNewcomerJoinsTheFirstSquadWithRoom) {
  const TradeChoice choice = FourPlayers();
  const PlayerRecord newcomer = Named("N", 0);
  ASSERT_TRUE(ApplyTrade(*g, choice, newcomer));
  EXPECT_EQ(Squad(g->firstSquad, g->firstSquadCount), "F0 F1 F3 F4 F6 F7 F8 F9 F10 F11 N");
  EXPECT_EQ(Squad(g->secondSquad, g->secondSquadCount), "M1 M2 M3 M4");
  EXPECT_EQ(Squad(g->thirdSquad, g->thirdSquadCount), "T0 T1 T2 T4");
  EXPECT_EQ(g->firstSquad[10].squad, kFirstSquad);
  EXPECT_STREQ(g->firstSquad[11].fullName, "");
  EXPECT_STREQ(g->secondSquad[4].fullName, "");
  EXPECT_STREQ(g->thirdSquad[4].fullName, "");
  for (int k = 0; k < 31; ++k) EXPECT_EQ(g->seasonStats[k].atBats, k);  // the statistics stay with the slots

  // A full first squad sends the newcomer to the second.
  SetUp();
  g->firstSquadCount = 28;
  for (int i = 12; i < 28; ++i) g->firstSquad[i] = Named("G" + std::to_string(i), 1);
  TradeChoice one;
  one.third[1] = 1;
  ASSERT_TRUE(ApplyTrade(*g, one, newcomer));
  EXPECT_EQ(g->firstSquadCount, 28);
  EXPECT_EQ(Squad(g->secondSquad, g->secondSquadCount), "M0 M1 M2 M3 M4 N");
  EXPECT_EQ(g->secondSquad[5].squad, kSecondSquad);

  // Every squad full and nobody leaving: refused, nothing changes.
  g->secondSquadCount = g->thirdSquadCount = 100;
  const int before = g->firstSquadCount;
  EXPECT_FALSE(ApplyTrade(*g, TradeChoice{}, newcomer));
  EXPECT_EQ(g->firstSquadCount, before);
  EXPECT_EQ(g->secondSquadCount, 100);
  EXPECT_EQ(g->thirdSquadCount, 100);
}

TEST_F(TradeRulesTest, TheFirstSquadKeepsTenPlayers) {
  const struct {
    int squad, given;
    bool allowed;
    int after;
  } cases[] = {
      {10, 1, true, 10}, {10, 2, false, 9}, {10, 4, false, 7}, {11, 2, true, 10}, {12, 4, false, 9},
      // A squad already short may trade so long as it does not get shorter.
      {8, 0, true, 9}, {8, 1, true, 8}, {8, 2, false, 7},
      {28, 0, true, 28}, {28, 1, true, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.squad * 10 + c.given);
    g->firstSquadCount = c.squad;
    TradeChoice choice;
    for (int i = 0; i < c.given; ++i) choice.first[i] = 1;
    if (c.given == 0) choice.third[0] = 1;
    EXPECT_EQ(FirstSquadAfterTrade(*g, choice), c.after);
    EXPECT_EQ(TradeKeepsFirstSquad(*g, choice), c.allowed);
    if (!c.allowed) {
      const int second = g->secondSquadCount;
      EXPECT_FALSE(ApplyTrade(*g, choice, Named("N", 0)));
      EXPECT_EQ(g->firstSquadCount, c.squad);
      EXPECT_EQ(g->secondSquadCount, second);
    }
  }
}

TEST(TradePictureCode, OnlyPlainNames) {
  const struct {
    const char* code;
    bool plain;
  } cases[] = {{"t001", true}, {"a", true},   {"abcdefg", true}, {"ソ", true},  // a two-byte character ending in 0x5C
               {"", false},    {"../x", false}, {"..", false},   {"a/b", false}, {"a\\b", false}, {"/x", false}};
  for (const auto& c : cases) EXPECT_EQ(IsPlainPictureCode(c.code), c.plain) << c.code;
  char unterminated[8];
  std::memset(unterminated, 'a', sizeof unterminated);
  EXPECT_FALSE(IsPlainPictureCode(unterminated));  // more than 7 bytes
}

TEST_F(TradeRulesTest, TheCandidateFileAndItsLimits) {
  UseShippedData();
  WriteFixture(dir.Path(), kCandidateFile,
               "桑原 t001 桑\r\nB ../t002 Bs\nC t0/01 Cs\nD t\\001 Ds\nE t0010000 Es\n"
               "一二三四五六七八九十一二三四五六七八 t003 Fs\nG t999 Gs\n");
  std::vector<TradeCandidate> c;
  ASSERT_TRUE(ReadTradeCandidates(&c));
  ASSERT_EQ(c.size(), 7u);
  EXPECT_STREQ(c[0].fullName, "桑原");
  EXPECT_STREQ(c[0].pictureCode, "t001");
  EXPECT_GT(c[0].picture, 0);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_STREQ(c[k].pictureCode, "") << k;  // a code that would make another path is no picture
    EXPECT_EQ(c[k].picture, kit::kNoHandle) << k;
    EXPECT_STREQ(c[k].shortName, std::string(1, static_cast<char>('B' + k - 1)).append("s").c_str());
  }
  EXPECT_EQ(std::strlen(c[5].fullName), 31u);  // cut to its field
  EXPECT_GT(c[5].picture, 0);
  EXPECT_EQ(c[6].picture, kit::kNoHandle);  // no such file
  EXPECT_STREQ(c[6].pictureCode, "t999");

  std::string lines;
  for (int k = 0; k < 160; ++k) lines += "N" + std::to_string(k) + " t001 S\n";
  WriteFixture(dir.Path(), kCandidateFile, lines);
  ASSERT_TRUE(ReadTradeCandidates(&c));
  EXPECT_EQ(c.size(), 150u);
  EXPECT_STREQ(c[149].fullName, "N149");

  WriteFixture(dir.Path(), kCandidateFile, "");
  ASSERT_TRUE(ReadTradeCandidates(&c));
  EXPECT_TRUE(c.empty());
}

// Each trade reads the candidates again; their pictures are the ones already loaded.
TEST_F(TradeRulesTest, AHundredTradesUseOneSetOfPictures) {
  UseShippedData();
  const std::uint16_t px = 0x1234;
  std::vector<TradeCandidate> c;
  int firstPicture = 0, handleAfterFirst = 0;
  for (int trade = 0; trade < 100; ++trade) {
    ASSERT_TRUE(ReadTradeCandidates(&c));
    ASSERT_EQ(c.size(), 40u);
    if (trade == 0) firstPicture = c[0].picture;
    EXPECT_EQ(c[0].picture, firstPicture);
    TradeChoice choice;
    choice.first[11] = 1;  // the last newcomer goes again: the squads keep their sizes
    const PlayerRecord z = BuildNewcomer(SumTradeTotals(*g, choice), kPartnerJukai, 2, c[kit::Rand() % 40]);
    ASSERT_TRUE(ApplyTrade(*g, choice, z));
    if (trade == 0) handleAfterFirst = kit::detail::PictureFromPixels(1, 1, &px);
  }
  EXPECT_GT(firstPicture, 0);
  // The next picture handle tells how many pictures the kit holds: one more than after the first.
  EXPECT_EQ(kit::detail::PictureFromPixels(1, 1, &px), handleAfterFirst + 1);
  EXPECT_EQ(g->firstSquadCount, 12);
}

// ------------------------------------------------------------------ the screens

class TradeScreenTest : public screen_test::ShippedScreen {};

constexpr int kListX = 810;
int RowY(int row) { return 20 + 20 * row; }

// Pixels of a frame's box x1..x2-1, y1..y2-1 in a clear red: red above half, green and blue
// below a quarter (a red text's strokes over black, edges included).
int Reddish(const std::vector<std::uint16_t>& f, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      const std::uint16_t c = f[y * 1024 + x];
      n += (c >> 11) >= 16 && ((c >> 5) & 63) < 16 && (c & 31) < 8;
    }
  return n;
}

TEST_F(TradeScreenTest, FourPlayersFromThreeSquadsForACatcher) {
  Script script;
  script.Click(1, kListX, RowY(0));
  script.Click(3, kListX, RowY(1));
  script.Click(5, 985, 290);  // "二軍"
  script.Click(7, kListX, RowY(0));
  script.Click(9, 985, 355);  // "三軍"
  script.Click(11, kListX, RowY(2));
  script.Click(13, kListX, RowY(3));  // a fifth: refused
  script.Move(16, kListX, RowY(4));
  Grab(17);
  script.Click(18, 985, 95);  // "次へ"
  script.Move(21, 450, 250);
  script.Click(22, 450, 250);  // "メガネ"
  script.Click(24, 851, 595);  // "捕"
  script.Move(25, 600, 450);
  Grab(26);
  script.Click(27, 985, 495);  // "次へ"
  script.Move(28, 600, 600);
  Grab(30);
  script.Click(31, 600, 600);  // "ＯＫ"
  Start(script);
  const int first = game->firstSquadCount, second = game->secondSquadCount, third = game->thirdSquadCount;
  const std::string kept = game->firstSquad[2].fullName;
  RunTrade(*game);
  EXPECT_EQ(Sounds(), std::vector<std::string>(6, "play click"));
  EXPECT_EQ(game->firstSquadCount, first - 2 + 1);
  EXPECT_EQ(game->secondSquadCount, second - 1);
  EXPECT_EQ(game->thirdSquadCount, third - 1);
  EXPECT_EQ(game->firstSquad[0].fullName, kept);
  const PlayerRecord& z = game->firstSquad[first - 2];
  EXPECT_EQ(z.position, kCatcher);
  EXPECT_EQ(z.squad, kFirstSquad);
  EXPECT_GT(z.pictureHandle, 0);
  EXPECT_EQ(z.pictureCode[0], 't');
  EXPECT_GE(z.catcherLead, 180u);  // the partner's bonus of 380 less a draw below 200

  const auto& pick = Grabbed(17);
  ASSERT_FALSE(pick.empty());
  EXPECT_LT(Count(pick, 350, 620, 560, 700, 0xFFFFFF), 210 * 80 - 300);  // the four names chosen
  EXPECT_GT(Count(pick, 350, 700, 560, 720, 0xFFFFFF), 210 * 20 - 10);   // and no fifth
  EXPECT_EQ(Px(pick, 1015, 115), 0x7FFFD4 & 0xFFFF);
  Keep("trade_choose", pick);
  const auto& partner = Grabbed(26);
  ASSERT_FALSE(partner.empty());
  EXPECT_EQ(Px(partner, 10, 700), 0x00FF7F & 0xFFFF);  // the description box
  // The partner and the position chosen are the ones in red, over their black names.
  EXPECT_GT(Reddish(partner, 380, 420, 440, 440), 40);  // "メガネ"
  EXPECT_EQ(Reddish(partner, 0, 420, 340, 440) + Reddish(partner, 680, 420, 1024, 440), 0);
  EXPECT_GT(Reddish(partner, 850, 590, 865, 602), 10);  // "捕"
  EXPECT_EQ(Reddish(partner, 850, 570, 970, 590) + Reddish(partner, 865, 590, 970, 610), 0);
  Keep("trade_partner", partner);
  const auto& result = Grabbed(30);
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(Px(result, 410, 510), 0x8EEEAA & 0xFFFF);  // "ＯＫ" under the pointer
  Keep("trade_result", result);
}

// "次へ" stays idle while the trade would leave nine in the first squad; pressed, it says why
// under the title, and nothing else on the screen changes. The clicks that pick the players say
// nothing: the line comes with the refused press alone. It stays while the pointer rests on the
// button and goes when it leaves or when the reason does; once ten are kept the trade goes on.
TEST_F(TradeScreenTest, ATradeLeavingTheFirstSquadShortSaysWhyItCannotGoOn) {
  Script script;
  script.Click(1, kListX, RowY(0));
  script.Click(3, kListX, RowY(1));
  script.Move(5, 985, 95);
  script.Click(6, 985, 95);  // refused: nine would be left
  script.Move(9, 700, 400);
  script.Click(11, 985, 95);
  script.Press(13, kit::key::kR);  // the choice cleared under the pointer: no reason left
  script.Click(15, kListX, RowY(0));
  script.Click(17, 985, 95);  // ten are left: on
  script.Click(20, 985, 30);  // "キャンセル"
  for (int frame : {2, 4, 6, 7, 8, 10, 12, 14}) Grab(frame);
  Start(script);
  game->firstSquadCount = 10;
  for (int i = 10; i < 28; ++i) std::memset(&game->firstSquad[i], 0, sizeof(PlayerRecord));
  RunTrade(*game);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"play click", "play click"}));
  EXPECT_EQ(game->firstSquadCount, 10);
  EXPECT_GE(Frames(), 20);

  const char* why = "一軍には最低10人の選手が必要です";
  const int f16 = gAssets.fontDefault16;
  const int x2 = 300 + kit::TextWidth(why, f16);
  const auto& before = Grabbed(6);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(Count(before, 300, 30, x2, 46, 0xFFFFFF), (x2 - 300) * 16);
  EXPECT_EQ(Px(before, 1015, 115), 0x7FFFD4 & 0xFFFF);  // idle under the pointer
  const std::vector<std::uint16_t> refused = screen_test::WithText(before, 300, 30, why, 0, f16);
  EXPECT_EQ(screen_test::Differ(Grabbed(7), refused, 0, 0, 1024, 768), 0);
  EXPECT_EQ(screen_test::Differ(Grabbed(8), refused, 0, 0, 1024, 768), 0);  // released, still on it
  EXPECT_EQ(screen_test::Differ(Grabbed(12), refused, 0, 0, 1024, 768), 0);
  // After each picking click (the first already leaves nine), after the pointer left, after R.
  for (int gone : {2, 4, 10, 14}) EXPECT_EQ(Count(Grabbed(gone), 300, 30, x2, 46, 0xFFFFFF), (x2 - 300) * 16) << gone;
  Keep("trade_refused", Grabbed(7));
  Keep("trade_picked_too_many", Grabbed(2));
}

TEST_F(TradeScreenTest, AnEmptyCandidateFileChangesNothing) {
  WriteFixture(save.Path(), kCandidateFile, "");
  Script script;
  script.Click(1, kListX, RowY(0));
  script.Click(3, 985, 95);
  script.Click(6, 170, 250);   // "樹海"
  script.Click(8, 855, 575);   // "先発"
  script.Click(10, 985, 495);
  Start(script);
  const int first = game->firstSquadCount;
  const std::string name = game->firstSquad[0].fullName;
  RunTrade(*game);
  EXPECT_EQ(Messages(), (std::vector<std::string>{U8(u8"失敗だー|セーブデータ(save/トレード候補.txt)の読み込みに失敗しました")}));
  EXPECT_EQ(game->firstSquadCount, first);
  EXPECT_EQ(game->firstSquad[0].fullName, name);
}

// The trade's "戻る" lies over the hub's "一軍": held through the return, it opens nothing.
TEST_F(TradeScreenTest, BackToTheHubWithTheButtonHeld) {
  Script script;
  script.Click(2, 985, 420);  // "トレード"
  script.Move(5, 985, 30);
  script.Add({5, Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Add({15, Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
  script.Click(18, 985, 95);  // "終了"
  Start(script);
  kit::PlaySound(game->sounds[kBgmTeamHub], kit::Play::Loop);
  EXPECT_EQ(RunTeamHub(*game), 0);
  const std::vector<std::string> sounds = Sounds();
  ASSERT_EQ(sounds.size(), 5u);
  EXPECT_EQ(sounds[1], "play click");
  EXPECT_EQ(sounds[2], "play click");
  EXPECT_EQ(sounds[3], "play click");
  EXPECT_EQ(Frames(), 18);
}

}  // namespace
