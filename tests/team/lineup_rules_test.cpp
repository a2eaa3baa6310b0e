// The line-up editors' click rules and exchanges: every kind of exchange on both screens, the
// special players' way in and way back with the invariants checked after every click, the
// targets of short and long squads, and the put-back after the editors' sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

PlayerRecord Named(const std::string& name, bool special) {
  PlayerRecord r;
  std::memset(&r, 0, sizeof r);
  std::snprintf(r.fullName, sizeof r.fullName, "%s", name.c_str());
  std::snprintf(r.shortName, sizeof r.shortName, "%s", name.c_str());
  std::snprintf(r.pictureCode, sizeof r.pictureCode, "p");
  r.practice = special ? kSpecialMark : 0;
  r.squad = 1;
  r.registered = 1;
  return r;
}

constexpr int kShippedCodes[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};

class LineupRulesTest : public ::testing::Test {
 protected:
  // Regulars R0..R(n-1) in the squad, special players S1..S(specials) in the special slots.
  void Arrange(int n, int specials) {
    for (PlayerRecord& r : g->firstSquad) std::memset(&r, 0, sizeof r);
    for (PlayerRecord& r : g->offList) std::memset(&r, 0, sizeof r);
    for (int i = 0; i < n; ++i) g->firstSquad[i] = Named("R" + std::to_string(i), false);
    for (int m = 0; m < specials; ++m) g->firstSquad[28 + m] = Named("S" + std::to_string(m + 1), true);
    g->firstSquadCount = n;
    g->specialCount = specials;
    g->offListCount = 0;
    std::memcpy(g->lineupPositions, kShippedCodes, sizeof kShippedCodes);
    for (int k = 0; k < 31; ++k) {
      std::memset(&g->seasonStats[k], 0, sizeof(StatsRecord));
      g->seasonStats[k].atBats = static_cast<std::uint16_t>(100 + k);
    }
    e = LineupEditor{};
  }

  // Clicks in the editor's notation: "L3" line-up slot 3's player box, "B11" bench slot 11,
  // "S0" special entry 0, "O0" off-list entry 0, "C3" slot 3's code box. Checks the
  // invariants after every click.
  void Clicks(const std::string& sequence, bool withSpecials) {
    e.withSpecials = withSpecials;
    std::istringstream in(sequence);
    std::string c;
    while (in >> c) {
      const int n = std::stoi(c.substr(1));
      switch (c[0]) {
        case 'L': case 'B': LineupClick(*g, e, LineupTargetKind::kPlayer, n); break;
        case 'S': LineupClick(*g, e, LineupTargetKind::kPlayer, 28 + n); break;
        case 'O': LineupClick(*g, e, LineupTargetKind::kPlayer, 31 + n); break;
        case 'C': LineupClick(*g, e, LineupTargetKind::kCode, n); break;
        default: FAIL() << c;
      }
      SCOPED_TRACE(c);
      ExpectInvariants();
    }
  }

  std::string Squad() const {
    std::string out;
    for (int i = 0; i < g->firstSquadCount; ++i) out += std::string(i ? " " : "") + g->firstSquad[i].fullName;
    return out;
  }
  std::string Area() const {
    std::string out;
    for (int m = 0; m < 3; ++m) out += std::string(m ? "," : "") + g->firstSquad[28 + m].fullName;
    return out;
  }
  std::string Off() const {
    std::string out;
    for (int j = 0; j < g->offListCount; ++j) out += std::string(j ? "," : "") + g->offList[j].fullName;
    return out;
  }
  std::vector<int> Codes() const { return {g->lineupPositions, g->lineupPositions + 10}; }

  // The special players are where the editors may put them, none lost or doubled, and every
  // regular is in the squad or waiting in the off list.
  void ExpectInvariants() const {
    int inSquad = 0;
    std::vector<std::string> specials, regulars;
    for (int i = 0; i < 28; ++i) {
      const PlayerRecord& r = g->firstSquad[i];
      if (i >= g->firstSquadCount) {
        EXPECT_EQ(r.fullName[0], 0) << "slot " << i << " past the squad holds " << r.fullName;
        continue;
      }
      if (IsSpecialPlayer(r)) {
        ++inSquad;
        specials.push_back(r.fullName);
      } else {
        regulars.push_back(r.fullName);
      }
    }
    const int area = SpecialAreaCount(*g);
    for (int m = 0; m < 3; ++m) {
      const PlayerRecord& r = g->firstSquad[28 + m];
      if (m < area) {
        EXPECT_TRUE(IsSpecialPlayer(r)) << "special slot " << m;
        specials.push_back(r.fullName);
      } else {
        EXPECT_FALSE(IsSpecialPlayer(r)) << "the area is not packed at " << m;
        EXPECT_EQ(r.fullName[0], 0) << "special slot " << m;
      }
    }
    for (int j = 0; j < g->offListCount; ++j) {
      EXPECT_FALSE(IsSpecialPlayer(g->offList[j])) << "off-list entry " << j;
      EXPECT_NE(g->offList[j].fullName[0], 0) << "off-list entry " << j;
      regulars.push_back(g->offList[j].fullName);
    }
    EXPECT_EQ(g->offListCount, inSquad);
    EXPECT_EQ(g->offListCount + area, g->specialCount);
    std::vector<std::string> wantSpecials, wantRegulars;
    for (int m = 1; m <= g->specialCount; ++m) wantSpecials.push_back("S" + std::to_string(m));
    for (int i = 0; i < g->firstSquadCount; ++i) wantRegulars.push_back("R" + std::to_string(i));
    std::sort(specials.begin(), specials.end());
    std::sort(regulars.begin(), regulars.end());
    std::sort(wantRegulars.begin(), wantRegulars.end());
    EXPECT_EQ(specials, wantSpecials);
    EXPECT_EQ(regulars, wantRegulars);
  }

  testing_support::TempDir dir;
  testing_support::HeadlessKit kitOn{dir.Path(), dir.Path()};
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  LineupEditor e;
};

TEST_F(LineupRulesTest, TheFirstScreensExchanges) {
  struct Case {
    const char* clicks;
    const char* squad;
    std::vector<int> codes;
  } cases[] = {
      // Two starters trade batting places and keep their positions in the field.
      {"L3 L5", "R0 R1 R2 R5 R4 R3 R6 R7 R8 R9 R10 R11", {2, 3, 4, 7, 6, 5, 8, 9, 10, 1}},
      // A bench player takes slot 4 with its code; the starter goes to his bench place.
      {"B11 L4", "R0 R1 R2 R3 R11 R5 R6 R7 R8 R9 R10 R4", {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}},
      {"L4 B11", "R0 R1 R2 R3 R11 R5 R6 R7 R8 R9 R10 R4", {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}},
      // The pitcher moved up to bat third keeps code 1.
      {"L2 L9", "R0 R1 R9 R3 R4 R5 R6 R7 R8 R2 R10 R11", {2, 3, 1, 5, 6, 7, 8, 9, 10, 4}},
      // Codes: slot 2's mark comes first, so slots 2 and 7 exchange; slot 5 keeps its code.
      {"L2 C5 C7", "R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11", {2, 3, 9, 5, 6, 7, 8, 4, 10, 1}},
      {"C3 C9", "R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11", {2, 3, 4, 1, 6, 7, 8, 9, 10, 5}},
      // Clicking the marked target again keeps the choice pending.
      {"L1 L1 L6", "R0 R6 R2 R3 R4 R5 R1 R7 R8 R9 R10 R11", {2, 8, 4, 5, 6, 7, 3, 9, 10, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks);
    Arrange(12, 0);
    Clicks(c.clicks, false);
    EXPECT_EQ(Squad(), c.squad);
    EXPECT_EQ(Codes(), c.codes);
    EXPECT_EQ(e.all[0], 1);
    EXPECT_EQ(std::count(std::begin(e.che), std::end(e.che), 1), 0);
  }
  // Statistics travel with the players of an exchange.
  Arrange(12, 0);
  Clicks("L3 L5", false);
  EXPECT_EQ(g->seasonStats[3].atBats, 105);
  EXPECT_EQ(g->seasonStats[5].atBats, 103);
}

TEST_F(LineupRulesTest, TheSecondScreensExchangesKeepEverySpecialPlayer) {
  struct Case {
    const char* what;
    const char* clicks;
    const char* squad;
    const char* area;
    const char* off;
  } cases[] = {
      {"two starters", "L3 L5", "R0 R1 R2 R5 R4 R3 R6 R7 R8 R9 R10 R11", "S1,S2,", ""},
      {"a special player into the line-up, chosen first", "S0 L4", "R0 R1 R2 R3 S1 R5 R6 R7 R8 R9 R10 R11", "S2,,", "R4"},
      {"the line-up slot first", "L4 S0", "R0 R1 R2 R3 S1 R5 R6 R7 R8 R9 R10 R11", "S2,,", "R4"},
      {"the second special player", "S1 L4", "R0 R1 R2 R3 S2 R5 R6 R7 R8 R9 R10 R11", "S1,,", "R4"},
      {"onto the bench", "S0 B10", "R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 S1 R11", "S2,,", "R10"},
      {"the way back: the off-list player chosen first", "S0 L4 O0 L4", "R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11",
       "S2,S1,", ""},
      // Choosing the special player's slot first and the off list second also takes the way
      // back: the special player never waits in the off list.
      {"the way back: the special player's slot first", "S0 L4 L4 O0", "R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11",
       "S2,S1,", ""},
      // One special player displacing another: the displaced one goes back to the special slots.
      {"a special player onto another's slot", "S0 L4 S0 L4", "R0 R1 R2 R3 S2 R5 R6 R7 R8 R9 R10 R11", "S1,,", "R4"},
      {"another's slot onto a special player", "S0 L4 L4 S0", "R0 R1 R2 R3 S2 R5 R6 R7 R8 R9 R10 R11", "S1,,", "R4"},
      // An off-list player onto a bench slot that holds a special player: the way back.
      {"off-list player onto a special on the bench", "S0 L4 L4 B10 O0 B10",
       "R0 R1 R2 R3 R10 R5 R6 R7 R8 R9 R4 R11", "S2,S1,", ""},
      {"an off-list player for a regular", "S0 L4 O0 L5", "R0 R1 R2 R3 S1 R4 R6 R7 R8 R9 R10 R11", "S2,,", "R5"},
      {"a regular for an off-list player", "S0 L4 L5 O0", "R0 R1 R2 R3 S1 R4 R6 R7 R8 R9 R10 R11", "S2,,", "R5"},
      {"both special players in", "S0 L4 S0 L7", "R0 R1 R2 R3 S1 R5 R6 S2 R8 R9 R10 R11", ",,", "R4,R7"},
      {"the first of two back moves the second up", "S0 L4 S0 L7 O0 L4",
       "R0 R1 R2 R3 R4 R5 R6 S2 R8 R9 R10 R11", "S1,,", "R7"},
      {"a special player in the line-up trades places with a starter", "S0 L4 L4 L6",
       "R0 R1 R2 R3 R6 R5 S1 R7 R8 R9 R10 R11", "S2,,", "R4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arrange(12, 2);
    Clicks(c.clicks, true);
    EXPECT_EQ(Squad(), c.squad);
    EXPECT_EQ(Area(), c.area);
    EXPECT_EQ(Off(), c.off);
  }
}

// Every special player in and back out again, with one, two and three of them: the invariants
// hold after every click and all ends as it began.
TEST_F(LineupRulesTest, OneTwoAndThreeSpecialPlayersGoInAndComeBack) {
  for (int specials = 1; specials <= 3; ++specials) {
    SCOPED_TRACE(specials);
    Arrange(14, specials);
    const std::string squadBefore = Squad();
    std::string in, back;
    for (int m = 0; m < specials; ++m) in += " S0 L" + std::to_string(2 * m + 1);
    Clicks(in, true);
    EXPECT_EQ(g->offListCount, specials);
    EXPECT_EQ(SpecialAreaCount(*g), 0);
    // A special player to the bench and back, then everyone back from the off list.
    Clicks("L1 B12 B12 L1", true);
    for (int m = 0; m < specials; ++m) back += " O0 L" + std::to_string(2 * m + 1);
    Clicks(back, true);
    EXPECT_EQ(g->offListCount, 0);
    EXPECT_EQ(SpecialAreaCount(*g), specials);
    EXPECT_EQ(Squad(), squadBefore);
    EXPECT_EQ(Area(), specials == 1 ? "S1,," : specials == 2 ? "S1,S2," : "S1,S2,S3");
  }
}

TEST_F(LineupRulesTest, MarksAndChoices) {
  Arrange(12, 1);
  // R clears a pending position choice's mark: code-box clicks then find no source.
  e.withSpecials = false;
  LineupClick(*g, e, LineupTargetKind::kCode, 3);
  std::fill(std::begin(e.che), std::end(e.che), 0);
  e.all[0] = 1;
  EXPECT_FALSE(LineupClick(*g, e, LineupTargetKind::kCode, 5));
  EXPECT_FALSE(LineupClick(*g, e, LineupTargetKind::kCode, 6));
  EXPECT_EQ(Codes(), std::vector<int>(kShippedCodes, kShippedCodes + 10));
  // Special and off-list targets look for their source among the line-up slots only: a marked
  // bench player is no source for them.
  Arrange(12, 1);
  Clicks("B10 S0", true);
  EXPECT_EQ(Area(), "S1,,");
  EXPECT_EQ(e.che[10], 1);
  EXPECT_EQ(e.che[28], 0);  // the choice is pending, the target not marked
}

TEST_F(LineupRulesTest, TheTenthSlotKeepsThePitchersCode) {
  Arrange(12, 0);
  // Code 1 given to slot 6 on the first screen goes back to slot 9 in exchange.
  Clicks("C6 C9", false);
  EXPECT_EQ(g->lineupPositions[6], 1);
  KeepPitcherOnTenthSlot(*g);
  EXPECT_EQ(g->lineupPositions[9], 1);
  EXPECT_EQ(g->lineupPositions[6], 8);
  // On the second screen whoever moves into slot 9 becomes the pitcher.
  Arrange(12, 0);
  Clicks("L2 L9", true);
  KeepPitcherOnTenthSlot(*g);
  EXPECT_EQ(Codes(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
  EXPECT_EQ(std::string(g->firstSquad[9].fullName), "R2");
}

// Where the pointer finds a target: bench entries by squad size and screen, slots past the
// squad's players, the tenth slot's code box, the special and off-list entries.
TEST_F(LineupRulesTest, TargetsFollowTheSquadsSize) {
  const auto benchTargets = [this](bool withSpecials) {
    int n = 0;
    for (int i = 0; i < 18; ++i) n += LineupTargetAt(*g, withSpecials, 800, 25 * i + 34).kind == LineupTargetKind::kPlayer;
    return n;
  };
  const struct {
    int squad, first, second;
  } sizes[] = {{10, 0, 0}, {11, 1, 1}, {12, 2, 2}, {20, 10, 10}, {28, 15, 10}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.squad);
    Arrange(s.squad, 0);
    EXPECT_EQ(benchTargets(false), s.first);
    EXPECT_EQ(benchTargets(true), s.second);
  }
  const auto at = [this](bool withSpecials, int x, int y) { return LineupTargetAt(*g, withSpecials, x, y); };
  Arrange(8, 2);
  // Slots 8 and 9 of a squad of eight are empty: no player box, no code box.
  EXPECT_EQ(at(false, 200, 70 * 8 + 50).kind, LineupTargetKind::kNone);
  EXPECT_EQ(at(true, 600, 70 * 9 + 20).kind, LineupTargetKind::kNone);
  EXPECT_EQ(at(false, 475, 70 * 9 + 50).kind, LineupTargetKind::kNone);
  EXPECT_EQ(at(false, 600, 70 * 7 + 20).item, 7);
  Arrange(12, 2);
  EXPECT_EQ(at(false, 475, 70 * 9 + 50).kind, LineupTargetKind::kCode);
  EXPECT_EQ(at(true, 475, 70 * 9 + 50).kind, LineupTargetKind::kNone);
  EXPECT_EQ(at(true, 75, 70 * 4 + 82).kind, LineupTargetKind::kCode);  // a code box is no player box
  EXPECT_EQ(at(true, 75, 70 * 4 + 82).item, 4);
  EXPECT_EQ(at(true, 800, 25 * 1 + 534).item, 29);
  EXPECT_EQ(at(false, 800, 25 * 1 + 534).kind, LineupTargetKind::kNone);
  Clicks("S0 L4", true);
  EXPECT_EQ(at(true, 800, 25 * 1 + 534).kind, LineupTargetKind::kNone);  // one left in the area
  EXPECT_EQ(at(true, 800, 659).item, 31);
}

// A special player who entered an empty line-up slot of a squad of eight and then changed
// places with a starter left a regular past the squad's players. The editor no longer offers
// that slot; the put-back still keeps the regular if a state like it is met.
TEST_F(LineupRulesTest, ThePutBackKeepsARegularLeftPastTheSquad) {
  Arrange(8, 1);
  Clicks("S0", true);
  LineupClick(*g, e, LineupTargetKind::kPlayer, 9);  // not offered by the screen any more
  LineupClick(*g, e, LineupTargetKind::kPlayer, 9);
  LineupClick(*g, e, LineupTargetKind::kPlayer, 3);
  ASSERT_TRUE(IsSpecialPlayer(g->firstSquad[3]));
  ASSERT_EQ(std::string(g->firstSquad[9].fullName), "R3");
  PutBackSpecialPlayers(*g);
  EXPECT_EQ(Squad(), "R0 R1 R2 R4 R5 R6 R7 R3");
  EXPECT_EQ(Area(), "S1,,");
  EXPECT_EQ(g->offListCount, 0);
  ExpectInvariants();
}

}  // namespace
