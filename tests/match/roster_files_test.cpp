// The shipped team files: their encoding and line ends, the shapes the readers and the engine
// rely on, the names and picture codes, and the calibration bands of the abilities.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generator.h"
#include "match/roster_loader.h"
#include "platform/detail/encoding.h"
#include "platform/kit.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using Layout = PlayerLayout;
using testing_support::U8;

// The tier of each opponent file (index 0 is めかぶズ): one step is +3 contact and +3 resistance.
const int kTiers[18] = {0, 1, -2, -2, -1, -1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};

// Sums 5 × velocity, sharpness and the catcher's lead above or below 500, in signed int so a lead
// under 500 lowers the total. For example, velocity 150, sharpness 350 and lead 500 give 750 + 350
// + 0 = 1100; the same pitcher with lead 505 gives 1105.
int Resistance(const PlayerRecord& pitcher, const PlayerRecord& catcher) {
  return static_cast<int>(5 * pitcher.velocity + pitcher.sharpness) + (static_cast<int>(catcher.catcherLead) - 500);
}
// Picks the contact figure for the side the pitcher throws from (contactLeft against a
// left-hander, contactRight otherwise), doubles it and takes off the pitcher's Resistance. For
// example, contact 570 against resistance 1105 gives 1140 − 1105 = 35, inside the 31..42 band the
// calibration test asks for.
int Swing(const PlayerRecord& batter, const PlayerRecord& pitcher, const PlayerRecord& catcher) {
  const int contact = static_cast<int>(pitcher.hand == kLeftHanded ? batter.contactLeft : batter.contactRight);
  return 2 * contact - Resistance(pitcher, catcher);
}

// Each test gets its own headless kit over the shipped data and an empty temporary save folder, so
// the relative "./material/..." paths the readers open are resolved by a kit that is already up.
class ShippedRosters : public ::testing::Test {
 protected:
  void SetUp() override {
    kit_ = std::make_unique<testing_support::HeadlessKit>(testing_support::ShippedData(), save_.Path());
  }
  // Uses EXPECT, not ASSERT, so a file with a short line is reported but its records still come
  // back for the checks that follow.
  std::vector<PlayerRecord> Read(const char* path, Layout layout) {
    std::vector<PlayerRecord> players;
    EXPECT_TRUE(match_test::ReadPlayers(path, layout, &players)) << path;
    return players;
  }
  testing_support::TempDir save_;
  std::unique_ptr<testing_support::HeadlessKit> kit_;
};

// Checks every text in the roster inventory (exactly 26 entries) on its raw bytes. No U+FFFD
// replacement character may appear after CP932 conversion, and every LF must follow a CR. No tab
// may appear, and a non-empty file must end in CR LF. An empty file passes the line-end check.
TEST_F(ShippedRosters, EveryTextIsCp932WithCrLfLineEnds) {
  const std::vector<content::InventoryItem> items = content::RosterInventory();
  EXPECT_EQ(items.size(), 26u);
  for (const content::InventoryItem& item : items) {
    SCOPED_TRACE(item.path);
    EXPECT_EQ(item.kind, content::InventoryItem::Kind::Text);
    const std::string path = testing_support::ShippedData() + "/" + item.path;
    ASSERT_TRUE(testing_support::Exists(path));
    const std::string bytes = testing_support::ReadFixture(path);
    EXPECT_EQ(kit::Cp932ToUtf8(bytes).find(U8(u8"\uFFFD")), std::string::npos);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
      }
      EXPECT_NE(bytes[i], '\t');
    }
    if (!bytes.empty()) {
      EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    }
  }
}

// Loads the game the way it starts: header words, squad counts, the date and the three CPU squads
// of 14 each. Then it swaps in each of the 18 opponent files.
TEST_F(ShippedRosters, TheGamesLoadersReadThemWithoutComplaint) {
  std::unique_ptr<GameState> g = match_test::LoadShippedGame();
  ASSERT_NE(g, nullptr);
  EXPECT_STREQ(g->teamHeader1, "デフォルトーズ");
  EXPECT_STREQ(g->teamHeader2, "2024");
  EXPECT_EQ(g->firstSquadCount, 26);
  EXPECT_EQ(g->secondSquadCount, 22);
  EXPECT_EQ(g->thirdSquadCount, 17);
  EXPECT_EQ(g->specialCount, 0);
  EXPECT_EQ(g->year, 2024);
  EXPECT_EQ(g->month, 3);
  EXPECT_EQ(g->day, 31);
  EXPECT_EQ(g->cpuFirstSquadCount, 14);
  EXPECT_EQ(g->cpuSecondSquadCount, 14);
  EXPECT_EQ(g->cpuThirdSquadCount, 14);
  // All nine coach records must have a non-empty full name.
  for (int k = 0; k < 9; ++k) EXPECT_NE(g->coaches[k].fullName[0], 0) << k;
  for (int index = 0; index < 18; ++index) {
    EXPECT_TRUE(LoadOpponentTeam(*g, index)) << index;
    // Slot 13 is the last of an opponent's 14 players, so a non-empty name there shows the whole
    // file was taken in.
    EXPECT_NE(g->cpuFirstSquad[13].fullName[0], 0) << index;
  }
  // Any message box with this caption during the loads counts as a loader complaint and fails the
  // test.
  for (const auto& m : kit_->Backend().MessageLog()) {
    EXPECT_NE(m.caption, U8(u8"失敗だー")) << m.text;
  }
}

TEST_F(ShippedRosters, TheNewGameTexts) {
  const std::string save = testing_support::ShippedData() + "/material/ad/save/";
  EXPECT_EQ(testing_support::ReadFixture(save + U8(u8"各種データ.txt")), "2024 3 31\r\n");
  EXPECT_EQ(testing_support::ReadFixture(save + U8(u8"特別選手.txt")), "");
  std::string stats;
  // Builds 150 rows, each twelve integer zeros and one 0.000000, to compare byte for byte with the
  // stats text.
  for (int k = 0; k < 150; ++k) stats += "0 0 0 0 0 0 0 0 0 0 0 0 0.000000\r\n";
  EXPECT_EQ(testing_support::ReadFixture(save + U8(u8"成績.txt")), stats);

  int file = kit::OpenText("./material/ad/save/首脳陣.txt");
  ASSERT_NE(file, 0);
  for (int k = 0; k < 9; ++k) {
    CoachRecord c{};
    // ReadFields returns the number of fields it filled, so anything other than 7 means a short
    // coach line. The loop demands exactly nine lines, and AtEnd below makes a tenth line fail
    // too.
    ASSERT_EQ(kit::ReadFields(file, {kit::F(c.fullName), kit::F(c.pictureCode), kit::F(c.shortName), kit::F(c.age),
                                     kit::F(c.coachingSkill), kit::F(c.manManagement), kit::F(c.salary)}),
              7);
    EXPECT_LE(std::string(c.fullName).size(), 20u);
    EXPECT_GE(c.age, 38);
    EXPECT_LE(c.age, 68);
    EXPECT_GE(c.coachingSkill, 30);
    EXPECT_LE(c.coachingSkill, 99);
    EXPECT_GE(c.manManagement, 30);
    EXPECT_LE(c.manManagement, 99);
    EXPECT_GE(c.salary, 800);
    EXPECT_LE(c.salary, 6000);
  }
  EXPECT_TRUE(kit::AtEnd(file));
  kit::CloseText(file);
}

TEST_F(ShippedRosters, TheHeroTeamFile) {
  std::vector<PlayerRecord> all;
  std::string header1, header2;
  // Passing true makes ReadPlayers take the two header words before the player lines.
  ASSERT_TRUE(match_test::ReadPlayers("./material/ad/save/主人公チーム.txt", Layout::Player, &all, true, &header1,
                                      &header2));
  EXPECT_EQ(header1, "デフォルトーズ");
  EXPECT_EQ(header2, "2024");
  EXPECT_LE(all.size(), 200u);
  // Indexed by squad number 1..3; element 0 stays unused.
  std::vector<PlayerRecord> squad[4];
  int lastSquad = 1;
  for (const PlayerRecord& p : all) {
    ASSERT_GE(p.squad, 1);
    ASSERT_LE(p.squad, 3);
    // Squad numbers may never fall as the file goes on, so squads must be written in blocks 1, 2,
    // 3.
    EXPECT_GE(p.squad, lastSquad) << "the first squad comes first, then the second and the third";
    lastSquad = p.squad;
    squad[p.squad].push_back(p);
  }
  EXPECT_GE(squad[1].size(), 24u);
  EXPECT_LE(squad[1].size(), 26u);
  EXPECT_GE(squad[2].size(), 20u);
  EXPECT_LE(squad[2].size(), 25u);
  EXPECT_GE(squad[3].size(), 15u);
  EXPECT_LE(squad[3].size(), 20u);

  // The first squad in the order of the default line-up codes.
  const std::vector<PlayerRecord>& first = squad[1];
  // The first eight players must hold positions 2..9 in order, matching default line-up codes
  // 2..9. So first[0] has position 2, and the calibration test uses hero[0] as the hero's catcher.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(first[k].position, k + 2) << k;
  EXPECT_GE(first[8].position, 2);
  EXPECT_LE(first[8].position, 9);
  EXPECT_NE(first[8].position, kCatcher);
  // Slot 9 is the pitcher the line-up code 1 refers to. Slots 10..12 are bench batters and 13..16
  // are relievers, so the first squad needs at least 17 players.
  EXPECT_EQ(first[9].position, kPitcher);
  for (int k = 10; k <= 12; ++k) EXPECT_NE(first[k].position, kPitcher) << "bench bats";
  for (int k = 13; k <= 16; ++k) EXPECT_EQ(first[k].position, kPitcher) << "relievers";
  for (const PlayerRecord& p : first) EXPECT_EQ(p.registered, 1);
  int development = 0, veterans = 0;
  for (int s = 1; s <= 3; ++s) {
    for (const PlayerRecord& p : squad[s]) {
      SCOPED_TRACE(p.pictureCode);
      EXPECT_EQ(p.practice, 0);
      EXPECT_TRUE(p.hand == 0 || p.hand == 1);
      EXPECT_GE(p.proYears, 1);
      EXPECT_LE(p.proYears, 18);
      EXPECT_GE(p.durability, 100);
      EXPECT_LE(p.durability, 1000);
      EXPECT_LE(p.draftRank, 10);
      veterans += p.age > 32;
      // A player with registered == 0 is allowed only in squad 3, with a negative draft rank and a
      // salary of 240..400. Registered players need 440..30000, so the two salary bands never
      // overlap.
      if (p.registered == 0) {
        ++development;
        EXPECT_EQ(s, 3);
        EXPECT_LT(p.draftRank, 0);
        EXPECT_GE(p.salary, 240);
        EXPECT_LE(p.salary, 400);
      } else {
        EXPECT_GE(p.salary, 440);
        EXPECT_LE(p.salary, 30000);
      }
    }
  }
  EXPECT_GE(development, 3);
  EXPECT_LE(development, 5);
  EXPECT_LE(veterans, 2) << "players over 32 decline every day";
}

TEST_F(ShippedRosters, OpponentRostersFitTheEngine) {
  for (int index = 0; index < 18; ++index) {
    SCOPED_TRACE(index);
    const std::vector<PlayerRecord> team = Read(match_test::OpponentPath(index), Layout::Opponent);
    // ASSERT stops this index here, because the slot checks below index up to 13.
    ASSERT_EQ(team.size(), 14u);
    // Slots 0..8 bat: every fielding position once at least, one catcher, no pitcher.
    std::map<int, int> count;
    // Nine batting slots cover eight fielding positions 2..9, so exactly one position appears
    // twice. Because the catcher count must be exactly 1, the repeat is never the catcher.
    for (int k = 0; k < 9; ++k) ++count[team[k].position];
    for (int position = 2; position <= 9; ++position) EXPECT_GE(count[position], 1) << position;
    EXPECT_EQ(count[kCatcher], 1);
    EXPECT_EQ(count[kPitcher], 0);
    // Slot 9 is the starter, with stamina 130..150; slots 10..13 are relievers with 60..90.
    EXPECT_EQ(team[9].position, kPitcher);
    EXPECT_GE(team[9].stamina, 130);
    EXPECT_LE(team[9].stamina, 150);
    for (int k = 10; k < 14; ++k) {
      EXPECT_EQ(team[k].position, kPitcher);
      EXPECT_GE(team[k].stamina, 60);
      EXPECT_LE(team[k].stamina, 90);
    }
    for (const PlayerRecord& p : team) {
      EXPECT_EQ(p.squad, 1);
      EXPECT_EQ(p.practice, 0);
      for (int j = 0; j < 7; ++j) {
        EXPECT_GE(p.pitchType[j], 0);
        EXPECT_LE(p.pitchType[j], 8);
        EXPECT_LT(p.pitchLevel[j], 1000);  // the engine's form, not type x 10000 + level
      }
    }
  }
  for (const char* path : {"./material/ad/save/二軍敵.txt", "./material/ad/save/三軍敵.txt"}) {
    const std::vector<PlayerRecord> team = Read(path, Layout::CpuFarmSquad);
    ASSERT_EQ(team.size(), 14u) << path;
    // Position 1 is counted as a pitcher here, and each farm squad file must have 4 or 5 of them
    // among its 14 players.
    const auto pitchers = std::count_if(team.begin(), team.end(), [](const PlayerRecord& p) { return p.position == 1; });
    EXPECT_GE(pitchers, 4);
    EXPECT_LE(pitchers, 5);
  }
}

// Every player of every file, with the file he came from.
struct Everyone {
  // Each record is paired with a label for the trace: "hero", the opponent index as text, or the
  // farm file path.
  std::vector<std::pair<std::string, PlayerRecord>> players;
  std::vector<std::pair<std::string, std::string>> candidates;  // name, picture code
};

// Gathers every player of every shipped file, plus the trade candidates, into one pool. Full names
// and picture codes must be unique across that whole pool. The set of face requests from the art
// module must match the players' codes exactly, and separately the candidates' codes.
TEST_F(ShippedRosters, NamesAndPictureCodes) {
  Everyone e;
  std::vector<PlayerRecord> hero;
  ASSERT_TRUE(match_test::ReadPlayers("./material/ad/save/主人公チーム.txt", Layout::Player, &hero, true));
  for (const PlayerRecord& p : hero) e.players.push_back({"hero", p});
  for (int index = 0; index < 18; ++index) {
    for (const PlayerRecord& p : Read(match_test::OpponentPath(index), Layout::Opponent)) {
      e.players.push_back({std::to_string(index), p});
    }
  }
  for (const char* path : {"./material/ad/save/二軍敵.txt", "./material/ad/save/三軍敵.txt"}) {
    for (const PlayerRecord& p : Read(path, Layout::CpuFarmSquad)) e.players.push_back({path, p});
  }
  int file = kit::OpenText("./material/ad/adplayer/トレード/トレード候補.txt");
  ASSERT_NE(file, 0);
  // Reads candidate lines until ReadFields fills fewer than three fields. That stops the loop at
  // the end of the file or at the first short line.
  for (;;) {
    char name[32] = {}, code[8] = {}, shortName[32] = {};
    if (kit::ReadFields(file, {kit::F(name), kit::F(code), kit::F(shortName)}) != 3) break;
    e.candidates.push_back({name, code});
    EXPECT_LE(std::string(name).size(), 12u);
    EXPECT_LE(std::string(shortName).size(), 10u);
  }
  kit::CloseText(file);
  EXPECT_GE(e.candidates.size(), 30u);
  EXPECT_LE(e.candidates.size(), 150u);

  // One names set and one codes set serve both the team players and the candidates, so a clash
  // between a player and a candidate also fails.
  std::set<std::string> names, codes;
  auto checkCode = [&](const std::string& code) {
    // At most seven characters, which with the terminator fits the 8-byte code buffer used when
    // reading the candidates.
    EXPECT_TRUE(!code.empty() && code.size() <= 7) << code;
    for (char c : code) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') << code;
    EXPECT_TRUE(codes.insert(code).second) << "picture code used twice: " << code;
  };
  for (const auto& [where, p] : e.players) {
    SCOPED_TRACE(where + " " + p.pictureCode);
    // Six full-width characters at most for the full name, five for the short one.
    EXPECT_LE(std::string(p.fullName).size(), 12u);
    EXPECT_LE(std::string(p.shortName).size(), 10u);
    EXPECT_TRUE(names.insert(p.fullName).second) << "full name used twice";
    EXPECT_STRNE(p.fullName, "トオノ剛");
    checkCode(p.pictureCode);
  }
  for (const auto& [name, code] : e.candidates) {
    EXPECT_TRUE(names.insert(name).second) << "full name used twice";
    EXPECT_NE(name, "トオノ剛");
    checkCode(code);
  }

  // The art module paints a face for every code, trade candidates in their own folder.
  std::set<std::string> faces, tradeFaces;
  for (const content::FaceRequest& f : content::RosterFaces()) {
    const bool trade = f.folder == U8(u8"material/ad/adplayer/トレード");
    EXPECT_TRUE(trade || f.folder == "material/ad/adplayer") << f.folder;
    // Each code may be requested only once within its folder. The set equalities below then demand
    // a face for every code and no face without one.
    EXPECT_TRUE((trade ? tradeFaces : faces).insert(f.pictureCode).second);
  }
  std::set<std::string> teamCodes, tradeCodes;
  for (const auto& [where, p] : e.players) teamCodes.insert(p.pictureCode);
  for (const auto& [name, code] : e.candidates) tradeCodes.insert(code);
  EXPECT_EQ(faces, teamCodes);
  EXPECT_EQ(tradeFaces, tradeCodes);
}

TEST_F(ShippedRosters, AbilitiesSitInTheirBands) {
  std::unique_ptr<GameState> g = match_test::LoadShippedGame();
  ASSERT_NE(g, nullptr);
  // Every listed ability must be under 6500 and velocity under 175. A pitcher's non-zero pitch
  // types must fill slots from 0 with no gap: for example {3, 5, 0, ...} passes, while {3, 0, 5,
  // ...} fails at slot 2, where pitches is 1. Non-pitchers must have every type and level at zero.
  auto checkCeiling = [](const PlayerRecord& p) {
    const std::uint32_t abilities[] = {p.contactRight, p.contactLeft, p.power, p.wrist, p.battingEye, p.speed,
                                       p.baseRunning, p.stealing, p.armStrength, p.throwingSpeed,
                                       p.throwingAccuracy, p.catching, p.firstStep, p.catcherLead, p.mental,
                                       p.velocity, p.pitchPower, p.control, p.sharpness, p.quickDelivery};
    for (std::uint32_t a : abilities) EXPECT_LT(a, 6500u) << p.pictureCode;  // the card draws nothing beyond
    EXPECT_LT(p.velocity, 175u);
    if (p.position == kPitcher) {
      int pitches = 0;
      for (int j = 0; j < 7; ++j) {
        if (p.pitchType[j] != 0) {
          EXPECT_EQ(pitches, j) << "pitches fill from slot 0: " << p.pictureCode;
          ++pitches;
        }
      }
      EXPECT_GE(pitches, 2);
      EXPECT_LE(pitches, 4);
    } else {
      for (int j = 0; j < 7; ++j) EXPECT_EQ(p.pitchType[j] + p.pitchLevel[j], 0) << p.pictureCode;
    }
  };
  for (int k = 0; k < g->firstSquadCount; ++k) checkCeiling(g->firstSquad[k]);
  for (int k = 0; k < g->secondSquadCount; ++k) checkCeiling(g->secondSquad[k]);
  for (int k = 0; k < g->thirdSquadCount; ++k) checkCeiling(g->thirdSquad[k]);

  // The pennant's matchups, batter against pitcher, stay on the steep part of the curve.
  const PlayerRecord* hero = g->firstSquad;
  const PlayerRecord& heroCatcher = hero[0];
  for (int index = 0; index < 18; ++index) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(match_test::LoadOpponent(*g, index));
    const PlayerRecord* them = g->cpuFirstSquad;
    // Takes whichever batting slot holds the catcher; OpponentRostersFitTheEngine requires exactly
    // one.
    const PlayerRecord* theirCatcher = nullptr;
    for (int k = 0; k < 9; ++k) {
      if (them[k].position == kCatcher) theirCatcher = &them[k];
    }
    ASSERT_NE(theirCatcher, nullptr);
    // One tier raises the opponents' contact by 3 and their pitchers' resistance by 3. So the
    // hero's Swing against them drops by 3 per tier, while theirs against the hero rises by 2 × 3
    // = 6.
    const int tier = kTiers[index];
    for (int k = 0; k < 14; ++k) checkCeiling(them[k]);
    for (int p = 9; p < 14; ++p) {
      const int pr = Resistance(them[p], *theirCatcher);
      // The band moves with the tier; for example, tier 2 asks for 1109..1113 and tier −2 for
      // 1097..1101.
      EXPECT_GE(pr, 1103 + 3 * tier);
      EXPECT_LE(pr, 1107 + 3 * tier);
      EXPECT_GE(them[p].control, 960u);
      EXPECT_LE(them[p].control, 1010u);
    }
    for (int b = 0; b < 9; ++b) {
      // Takes the larger minus the smaller, so the unsigned difference cannot wrap; the left and
      // right contact may differ by at most one.
      EXPECT_LE(std::max(them[b].contactRight, them[b].contactLeft) - std::min(them[b].contactRight, them[b].contactLeft), 1u);
      EXPECT_GE(static_cast<int>(them[b].contactRight), 569 + 3 * tier);
      EXPECT_LE(static_cast<int>(them[b].contactRight), 572 + 3 * tier);
      EXPECT_GE(them[b].battingEye, 220u);
      EXPECT_LE(them[b].battingEye, 300u);
    }
    // Only index 0 has tier 0 in kTiers, so the head-to-head Swing bands below are checked only
    // against that file.
    if (tier != 0) continue;
    for (int b = 0; b < 9; ++b) {
      for (int p = 9; p < 14; ++p) {
        const int ours = Swing(hero[b], them[p], *theirCatcher);
        EXPECT_GE(ours, 31);
        EXPECT_LE(ours, 42);
      }
      // Their batters face the hero's starter in slot 9, with hero[0] catching.
      const int theirs = Swing(them[b], hero[9], heroCatcher);
      EXPECT_GE(theirs, 31);
      EXPECT_LE(theirs, 42);
    }
  }
  // The hero's own pitchers against his own catcher.
  for (int k = 9; k < g->firstSquadCount; ++k) {
    if (hero[k].position != kPitcher) continue;
    EXPECT_GE(Resistance(hero[k], heroCatcher), 1103);
    EXPECT_LE(Resistance(hero[k], heroCatcher), 1107);
  }
}

}  // namespace
