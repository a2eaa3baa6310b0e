// The ability card: band colours, the summary values and pitch list it computes, which layout it
// takes, and the card on screen with its hover details and its one way out.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "match/match.h"
#include "match/screen_fixture.h"

#include "platform/banned.h"

namespace {

using kit::headless::Script;
using screen_test::Count;
using screen_test::Px;

TEST(AbilityBand, ColoursByValue) {
  const struct {
    std::int64_t v;
    int colour;
  } cases[] = {{-1, 0},           {0, 0x696969},     {499, 0x696969},   {500, 0xB0E0E6}, {999, 0xB0E0E6},
               {1000, 0x1E90FF},  {1499, 0x1E90FF},  {1500, 0x191970},  {2000, 0xFFF8DC}, {2500, 0xFFDEAD},
               {3000, 0xBDB76B},  {3500, 0xFA8072},  {4000, 0xFF0000},  {4500, 0x800000}, {5000, 0xADFF2F},
               {5500, 0x00FF00},  {6000, 0x006400},  {6499, 0x006400},
               // Beyond the bands: still drawn, in the top band's colour.
               {6500, 0x006400},  {4000000000LL, 0x006400}};
  for (const auto& c : cases) EXPECT_EQ(AbilityBandColour(c.v), c.colour) << c.v;
}

TEST(AbilityBand, VelocityHasBandsOfItsOwn) {
  const struct {
    std::int64_t kmh;
    int colour;
  } cases[] = {{45, 0},          {49, 0},          {50, 0x696969},   {99, 0x696969},   {100, 0xB0E0E6},
               {109, 0xB0E0E6},  {110, 0x1E90FF},  {120, 0x191970},  {129, 0x191970},  {130, 0xFFF8DC},
               {135, 0xFFDEAD},  {140, 0xBDB76B},  {149, 0xFA8072},  {150, 0xFF0000},  {155, 0x800000},
               {160, 0xADFF2F},  {165, 0x00FF00},  {170, 0x006400},  {174, 0x006400},  {175, 0x006400},
               {400, 0x006400}};
  for (const auto& c : cases) EXPECT_EQ(VelocityBandColour(c.kmh), c.colour) << c.kmh;
}

struct CardState {
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
  CardState() {
    g->firstSquadCount = 12;
    g->cpuFirstSquadCount = kCpuRosterSize;
    const int codes[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
    std::memcpy(g->lineupPositions, codes, sizeof codes);
  }
};

TEST(AbilityCardView, SummaryValuesOfAFielder) {
  CardState s;
  PlayerRecord& p = s.g->firstSquad[3];
  p.position = kSecondBase;
  p.contactRight = 1200;
  p.contactLeft = 900;
  p.power = 1000;
  p.wrist = 200;
  p.speed = 800;
  p.baseRunning = 400;
  p.stealing = 300;
  p.armStrength = 700;
  p.throwingSpeed = 500;
  p.throwingAccuracy = 301;
  p.catching = 600;
  p.firstStep = 100;
  p.battingEye = 300;
  p.catcherLead = 500;
  p.mental = 701;
  const AbilityCardView v = MakeAbilityCardView(*s.g, 3, 0);
  ASSERT_TRUE(v.valid);
  EXPECT_FALSE(v.pitcherLayout);
  const std::int32_t expected[6] = {1050, 800, 650, 550, 580, 500};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(v.summary[k], expected[k]) << k;
  EXPECT_EQ(AbilityBandColour(v.summary[0]), 0x1E90FF);
  EXPECT_EQ(AbilityBandColour(v.summary[2]), 0xB0E0E6);
}

TEST(AbilityCardView, PitchAverageAndTheListedPitches) {
  CardState s;
  PlayerRecord& p = s.g->firstSquad[11];
  p.position = kPitcher;
  struct Case {
    const char* what;
    int types[7], levels[7];
    std::int32_t average;
    std::vector<int> listedTypes;
  } cases[] = {
      {"two pitches", {kSlider, kFork}, {600, 1000}, 800, {kSlider, kFork}},
      {"none", {}, {}, 0, {}},
      // A gap in the repertoire: the list follows the slots that hold a pitch.
      {"a gap", {kCurve, kNoPitch, kKnuckle, 0, 9}, {300, 0, 900, 0, 50}, 416, {kCurve, kKnuckle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memcpy(p.pitchType, c.types, sizeof c.types);
    std::memcpy(p.pitchLevel, c.levels, sizeof c.levels);
    const AbilityCardView v = MakeAbilityCardView(*s.g, 11, 0);
    EXPECT_TRUE(v.pitcherLayout);
    EXPECT_EQ(v.pitchAverage, c.average);
    ASSERT_EQ(v.listed, static_cast<int>(c.listedTypes.size()));
    for (int k = 0; k < v.listed; ++k) EXPECT_EQ(v.listedType[k], c.listedTypes[k]);
  }
}

TEST(AbilityCardView, LayoutSlotsAndTeams) {
  CardState s;
  s.g->firstSquad[0].position = kCatcher;
  s.g->firstSquad[10].position = kCatcher;
  s.g->cpuFirstSquad[9].position = kPitcher;
  s.g->lineupPositions[0] = 1;  // the catcher stands in the slot coded 1
  std::snprintf(s.g->firstSquad[20].fullName, sizeof(PlayerRecord::fullName), "stale");
  std::snprintf(s.g->firstSquad[29].fullName, sizeof(PlayerRecord::fullName), "special");
  s.g->cpuFirstSquadCount = 9;
  std::snprintf(s.g->cpuFirstSquad[12].fullName, sizeof(PlayerRecord::fullName), "stale");
  struct Case {
    int slot, team;
    bool valid, pitcher;
    const char* name;
  } cases[] = {
      {0, 0, true, true, ""},        // slot coded 1: the pitcher layout
      {10, 0, true, false, ""},      // the same kind of player on the bench
      {9, 1, true, false, ""},       // past the opponent's count: empty, so no pitcher either
      {20, 0, true, false, ""},      // past the squad's players: an empty card, never a stale record
      {29, 0, true, false, "special"},
      {12, 1, true, false, ""},
      {31, 0, false, false, ""},     {-1, 0, false, false, ""},
      {14, 1, false, false, ""},     {0, 2, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << "/" << c.team);
    const AbilityCardView v = MakeAbilityCardView(*s.g, c.slot, c.team);
    EXPECT_EQ(v.valid, c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(v.pitcherLayout, c.pitcher);
    EXPECT_STREQ(v.player.fullName, c.name);
  }
}

class AbilityCardScreen : public screen_test::ShippedScreen {};

// A card of a fielder with the pointer on 巧打, and one of a pitcher with the pointer on 変化球;
// the keys and clicks other than Backspace do nothing, and Backspace closes after 150 ms.
TEST_F(AbilityCardScreen, TheCardsOfABatterAndAPitcher) {
  Script script;
  script.Move(1, 230, 80);
  script.Press(3, kit::key::kT);
  script.Press(4, kit::key::kEscape);
  script.Click(5, 230, 80);
  script.Press(8, kit::key::kBackspace);
  Grab(7);
  script.Move(10, 650, 80);
  Grab(13);
  script.Press(14, kit::key::kBackspace);
  Start(script);
  const int started = kit::Millis();
  PlayerRecord& batter = game->firstSquad[2];
  batter.contactRight = 1200;
  batter.contactLeft = 900;
  batter.catching = batter.speed = batter.firstStep = 7000;  // 守備 7000: drawn in the top band
  DrawAbilityCard(*game, 2, 0);
  EXPECT_EQ(Frames(), 8);
  EXPECT_GE(kit::Millis() - started, 8 * 1000 / 60 + 150 - 1);
  const auto& f = Grabbed(7);
  ASSERT_FALSE(f.empty());
  EXPECT_GT(Count(f, 200, 70, 270, 92, 0x1E90FF), 10);  // 1050 in its band
  EXPECT_GT(Count(f, 280, 100, 340, 122, 0x1E90FF), 10);  // 1200 under the pointer
  EXPECT_GT(Count(f, 280, 150, 340, 172, 0xB0E0E6), 10);  // 900
  EXPECT_GT(Count(f, 540, 70, 610, 92, 0x006400), 10);  // the value past the bands
  Keep("ability_card_batter", f);

  PlayerRecord& pitcher = game->firstSquad[9];
  const int types[7] = {kSlider, kNoPitch, kFork};
  const int levels[7] = {600, 0, 1000};
  std::memcpy(pitcher.pitchType, types, sizeof types);
  std::memcpy(pitcher.pitchLevel, levels, sizeof levels);
  pitcher.velocity = 149;
  DrawAbilityCard(*game, 9, 0);
  const auto& p = Grabbed(13);
  ASSERT_FALSE(p.empty());
  EXPECT_GT(Count(p, 200, 70, 240, 92, 0xFA8072), 10);   // 149 km/h
  EXPECT_GT(Count(p, 625, 70, 700, 92, 0xB0E0E6), 10);   // 変化球 800
  EXPECT_GT(Count(p, 720, 100, 780, 122, 0xB0E0E6), 10);  // slot 0's 600, first row
  EXPECT_GT(Count(p, 720, 150, 780, 172, 0x1E90FF), 10);  // slot 2's 1000, second row
  EXPECT_EQ(Count(p, 720, 200, 780, 222, 0x1E90FF), 0);
  Keep("ability_card_pitcher", p);
}

TEST_F(AbilityCardScreen, BackspaceHeldAsItOpensClosesAfterOneFrame) {
  Start(Script().Hold(1, kit::key::kBackspace, 10));
  const int before = Frames();
  DrawAbilityCard(*game, 0, 1);
  EXPECT_EQ(Frames(), before + 1);
  // An unknown team or slot does not open at all.
  DrawAbilityCard(*game, 0, 2);
  DrawAbilityCard(*game, 40, 0);
  EXPECT_EQ(Frames(), before + 1);
}

}  // namespace
