// Daily practice, the decline past 32 and the growth from games: for each rule, which abilities
// move and by how much, which rows draw and in which order. The expected tables are written out
// here again and the draws replayed, so a row out of place or a wrong chance shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "match/match_fixture.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

using Ability = std::uint32_t PlayerRecord::*;
using P = PlayerRecord;

// The twenty uint32 abilities that Player sets to 100 through pointers to members; stamina and the
// seven pitch levels are set on their own below.
constexpr Ability kAll[] = {
    &P::contactRight, &P::contactLeft, &P::power,      &P::wrist,         &P::battingEye,      &P::speed,
    &P::baseRunning,  &P::stealing,    &P::armStrength, &P::throwingSpeed, &P::throwingAccuracy, &P::catching,
    &P::firstStep,    &P::catcherLead, &P::mental,     &P::velocity,      &P::pitchPower,      &P::control,
    &P::sharpness,    &P::quickDelivery,
};

// One roll: the abilities it moves by `delta` when the draw modulo n is below k.
struct Row {
  // May be empty: the row still takes its draw but moves nothing, as the capped catcher lead row
  // does in CatcherLeadStopsAtItsBound.
  std::vector<Ability> abilities;
  // The chance is k in n. For example, {6, 1000} succeeds only when the draw modulo 1000 is 0 to
  // 5.
  int k, n;
  // Decline rows use -1. Expected never lowers an ability that is already 0.
  int delta = 1;
};

// A player whose every ability is 100 (pitch levels 200), of the given natural position.
PlayerRecord Player(int position, int practice, std::uint32_t age = 25) {
  // The fields not set below stay zero, so two records built alike compare equal byte for byte in
  // ExpectSame.
  PlayerRecord p{};
  for (Ability a : kAll) p.*a = 100;
  p.stamina = 100;
  // Each of the seven pitch slots starts at 200, so a drill's gain shows as 201 in
  // PitchDrillsRollOncePerMatchingSlot.
  for (int j = 0; j < 7; ++j) p.pitchLevel[j] = 200;
  p.position = static_cast<std::int16_t>(position);
  p.practice = practice;
  p.age = age;
  return p;
}

// The record the rows give from `before` with the draws of `seed`.
PlayerRecord Expected(PlayerRecord p, const std::vector<Row>& rows, std::uint32_t seed) {
  // There is one draw per row, in row order. The step under test must draw for the rows in this
  // order, or the replay moves the wrong abilities.
  const std::vector<int> d = match_test::Draws(seed, static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A draw of 7 against {6, 1000} gives 7 % 1000 = 7, which is at least 6, so that row is
    // skipped.
    if (d[i] % rows[i].n >= rows[i].k) continue;
    for (Ability a : rows[i].abilities) {
      // Without the check, a zero uint32 plus -1 would wrap to the largest value. With it, a zero
      // stays zero while its partner in the same row still falls.
      if (rows[i].delta > 0 || p.*a > 0) p.*a += rows[i].delta;
    }
  }
  return p;
}

void ExpectSame(const PlayerRecord& a, const PlayerRecord& b) {
  // memcmp covers the whole record, so every field must match, not only the four printed. The
  // message shows those four only as a hint.
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "contact " << a.contactRight << "/" << b.contactRight << " power "
                                               << a.power << "/" << b.power << " velocity " << a.velocity << "/"
                                               << b.velocity << " lead " << a.catcherLead << "/" << b.catcherLead;
}

// Runs `step` on a state holding `player` at squad q's slot 0 (and nobody else), for a seed at
// which no row succeeds and for one seed per row at which that row succeeds; checks the record
// and the number of draws against the rows.
template <typename Step>
void CheckRows(const PlayerRecord& player, int q, const std::vector<Row>& rows, Step step) {
  // With n rows there are n + 1 seeds: one at which every row fails, then one per row at which
  // that row succeeds.
  const int n = static_cast<int>(rows.size());
  std::vector<std::uint32_t> seeds = {
      match_test::SeedWhere(n, [&](const std::vector<int>& d) {
        for (int i = 0; i < n; ++i) {
          if (d[i] % rows[i].n < rows[i].k) return false;
        }
        return true;
      })};
  // Only row j is required to succeed here; the other rows may succeed too, and Expected replays
  // whatever the seed gives them.
  for (int j = 0; j < n; ++j) {
    seeds.push_back(match_test::SeedWhere(n, [&](const std::vector<int>& d) { return d[j] % rows[j].n < rows[j].k; }));
  }
  for (std::uint32_t seed : seeds) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    auto g = std::make_unique<GameState>();
    // All three counts are zeroed first, so the single slot filled below is the only player any
    // step can visit.
    g->firstSquadCount = g->secondSquadCount = g->thirdSquadCount = 0;
    // Indexing the squads and their counts by q lets one body serve the first, second and third
    // squad.
    PlayerRecord* squads[3] = {g->firstSquad, g->secondSquad, g->thirdSquad};
    std::int32_t* counts[3] = {&g->firstSquadCount, &g->secondSquadCount, &g->thirdSquadCount};
    squads[q][0] = player;
    *counts[q] = 1;
    // Seeding just before the step makes its draws the same ones that Expected replays from the
    // seed.
    kit::SeedRand(seed);
    step(*g);
    // A step that takes more or fewer draws than there are rows fails here even when the record
    // happens to match.
    EXPECT_EQ(match_test::DrawsTaken(seed), n);
    ExpectSame(squads[q][0], Expected(player, rows, seed));
  }
}

void CheckPractice(const PlayerRecord& player, int q, const std::vector<Row>& rows) {
  CheckRows(player, q, rows, [](GameState& g) { ApplyDailyPractice(g); });
}

// One practice menu with its rows for each squad. An empty set of rows means no draws and an
// unchanged record.
struct MenuCase {
  const char* what;
  int position, practice;
  // Indexed by q, the same index CheckRows takes.
  std::vector<Row> rows[3];  // first, second, third squad
};

// Two abilities that one roll moves together.
const std::vector<Ability> kContact = {&P::contactRight, &P::contactLeft};
const std::vector<Ability> kRunning = {&P::baseRunning, &P::stealing};
const std::vector<Ability> kThrowing = {&P::throwingSpeed, &P::throwingAccuracy};
const std::vector<Ability> kFielding = {&P::catching, &P::firstStep};

// Each case gives the natural position and the practice code. For example, the velocity menu is
// tried on position 7 to show that a fielder gets the pitcher's row.
TEST(Practice, EveryMenuInEverySquad) {
  const MenuCase cases[] = {
      {"general, pitcher", 1, 0,
       {{{{&P::velocity}, 6, 1000}, {{&P::pitchPower}, 1, 100}, {{&P::control}, 1, 100},
         {{&P::quickDelivery}, 1, 100}, {{&P::sharpness}, 1, 100}, {{&P::mental}, 8, 1000}},
        {{{&P::velocity}, 9, 1000}, {{&P::pitchPower}, 2, 100}, {{&P::control}, 2, 100},
         {{&P::quickDelivery}, 2, 100}, {{&P::sharpness}, 2, 100}, {{&P::mental}, 1, 100}},
        {{{&P::velocity}, 1, 100}, {{&P::pitchPower}, 6, 100}, {{&P::control}, 6, 100},
         {{&P::quickDelivery}, 6, 100}, {{&P::sharpness}, 6, 100}, {{&P::mental}, 2, 100}}}},
      {"general, catcher", 2, 0,
       {{{kContact, 8, 1000}, {{&P::power}, 7, 1000}, {kRunning, 6, 1000}, {kThrowing, 1, 100},
         {kFielding, 1, 100}, {{&P::catcherLead}, 1, 100}},
        {{kContact, 8, 1000}, {{&P::power}, 7, 1000}, {kRunning, 6, 1000}, {kThrowing, 1, 100},
         {kFielding, 1, 100}, {{&P::catcherLead}, 1, 100}},
        {{kContact, 8, 1000}, {{&P::power}, 7, 1000}, {kRunning, 6, 1000}, {kThrowing, 1, 100},
         {kFielding, 1, 100}, {{&P::catcherLead}, 1, 100}}}},
      {"general, shortstop", 6, 0,
       {{{kContact, 1, 100}, {{&P::power}, 8, 1000}, {kRunning, 1, 100}, {kThrowing, 1, 100}, {kFielding, 1, 100}},
        {{kContact, 1, 100}, {{&P::power}, 8, 1000}, {kRunning, 1, 100}, {kThrowing, 1, 100}, {kFielding, 1, 100}},
        {{kContact, 1, 100}, {{&P::power}, 8, 1000}, {kRunning, 1, 100}, {kThrowing, 1, 100}, {kFielding, 12, 100}}}},
      {"velocity, a fielder too", 7, 1,
       {{{{&P::velocity}, 2, 100}}, {{{&P::velocity}, 5, 100}}, {{{&P::velocity}, 7, 100}}}},
      {"pitch power", 1, 2, {{{{&P::pitchPower}, 8, 100}}, {{{&P::pitchPower}, 25, 100}}, {{{&P::pitchPower}, 5, 10}}}},
      {"control", 1, 3, {{{{&P::control}, 8, 100}}, {{{&P::control}, 2, 10}}, {{{&P::control}, 5, 10}}}},
      {"quick delivery", 1, 5,
       {{{{&P::quickDelivery}, 9, 100}}, {{{&P::quickDelivery}, 15, 1000}}, {{{&P::quickDelivery}, 5, 10}}}},
      {"sharpness", 1, 6, {{{{&P::sharpness}, 8, 100}}, {{{&P::sharpness}, 12, 100}}, {{{&P::sharpness}, 5, 10}}}},
      {"mental", 3, 7, {{{{&P::mental}, 10, 50}}, {{{&P::mental}, 3, 50}}, {{{&P::mental}, 12, 50}}}},
      {"batting, a pitcher too", 1, 8,
       {{{kContact, 9, 100}, {{&P::power}, 7, 250}},
        {{kContact, 10, 100}, {{&P::power}, 10, 250}},
        {{kContact, 10, 100}, {{&P::power}, 10, 250}}}},
      {"running: speed in the third squad only", 8, 9,
       {{{kRunning, 10, 50}}, {{kRunning, 10, 50}}, {{{&P::speed, &P::baseRunning, &P::stealing}, 10, 50}}}},
      {"throwing", 9, 10, {{{kThrowing, 9, 50}}, {{kThrowing, 10, 50}}, {{kThrowing, 10, 50}}}},
      {"fielding", 4, 11,
       {{{{&P::catching}, 9, 100}, {{&P::firstStep}, 9, 100}},
        {{{&P::catching}, 10, 100}, {{&P::firstStep}, 10, 100}},
        {{{&P::catching}, 10, 100}, {{&P::firstStep}, 10, 100}}}},
      {"catcher lead", 2, 12,
       {{{{&P::catcherLead}, 30, 100}}, {{{&P::catcherLead}, 30, 100}}, {{{&P::catcherLead}, 30, 100}}}},
      {"strength, pitcher", 1, 13,
       {{{{&P::velocity}, 1, 100}, {{&P::pitchPower}, 3, 100}},
        {{{&P::velocity}, 3, 100}, {{&P::pitchPower}, 1, 10}},
        {{{&P::velocity}, 4, 100}, {{&P::pitchPower}, 12, 100}}}},
      {"strength, fielder", 5, 13,
       {{{{&P::power}, 3, 100}, {{&P::wrist}, 2, 100}},
        {{{&P::power}, 8, 100}, {{&P::wrist}, 6, 100}},
        {{{&P::power}, 1, 10}, {{&P::wrist}, 8, 100}}}},
      {"code 4 trains nothing", 1, 4, {}},
      {"code 14 trains nothing", 6, 14, {}},
      {"code 24 trains nothing", 6, 24, {}},
      {"a special player trains nothing", 6, kSpecialMark, {}},
  };
  for (const MenuCase& c : cases) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << c.what << ", squad " << q + 1);
      // Age 25 keeps the decline out, so every draw belongs to the menu.
      CheckPractice(Player(c.position, c.practice), q, c.rows[q]);
    }
  }
}

TEST(Practice, CatcherLeadStopsAtItsBound) {
  // General practice still rolls for the lead above 500 but does not raise it; the lead drill
  // makes no roll at all there.
  PlayerRecord c = Player(kCatcher, 0);
  // 500 is the highest lead that the general menu still raises.
  c.catcherLead = 500;
  const std::vector<Row> general = {{kContact, 8, 1000}, {{&P::power}, 7, 1000}, {kRunning, 6, 1000},
                                    {kThrowing, 1, 100}, {kFielding, 1, 100},    {{&P::catcherLead}, 1, 100}};
  CheckPractice(c, 0, general);  // 500 may still become 501
  c.catcherLead = 501;
  // Same six draws as above. Only the last row's abilities are cleared, because it still rolls.
  std::vector<Row> capped = general;
  capped.back().abilities.clear();  // rolled, moves nothing
  CheckPractice(c, 0, capped);

  PlayerRecord d = Player(kCatcher, kPracticeCatcherLead);
  d.catcherLead = 500;
  // The lead drill is run in the second squad; the case table shows the same 30-in-100 row in
  // every squad.
  CheckPractice(d, 1, {{{&P::catcherLead}, 30, 100}});
  d.catcherLead = 501;
  // At 501 the drill takes no draw at all, unlike the general menu.
  CheckPractice(d, 1, {});
}

TEST(Practice, PitchDrillsRollOncePerMatchingSlot) {
  PlayerRecord p = Player(kPitcher, 0);
  // Slots 2 and 5 hold no pitch. Slot 6's type 9 still counts as a pitch for practice 23.
  const int types[7] = {kCurve, kSlider, kNoPitch, kCurve, kKnuckle, kNoPitch, 9};
  std::memcpy(p.pitchType, types, sizeof types);
  struct Case {
    int practice;
    std::vector<int> slots;  // the slots that roll, in order
    int k, n;
  } cases[] = {
      {16, {0, 3}, 15, 100},           // curve: both curve slots
      {15, {1}, 15, 100},              // slider
      {22, {4}, 15, 100},              // knuckle
      {17, {}, 15, 100},               // fork: not in the repertoire
      {23, {0, 1, 3, 4, 6}, 3, 1000},  // every slot holding a pitch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.practice);
    p.practice = c.practice;
    const int n = static_cast<int>(c.slots.size());
    // j = -1 is the seed at which no slot succeeds. Each other j is the seed at which only slot
    // j's row succeeds.
    for (int j = -1; j < n; ++j) {
      const std::uint32_t seed = match_test::SeedWhere(n, [&](const std::vector<int>& d) {
        for (int i = 0; i < n; ++i) {
          // This is stricter than CheckRows: row i must succeed exactly when i is j.
          if ((d[i] % c.n < c.k) != (i == j)) return false;
        }
        return true;
      });
      auto g = std::make_unique<GameState>();
      g->secondSquad[0] = p;
      g->secondSquadCount = 1;
      kit::SeedRand(seed);
      ApplyDailyPractice(*g);
      // The fork case has no slots, so no draws are taken and every level stays 200.
      EXPECT_EQ(match_test::DrawsTaken(seed), n);
      for (int s = 0; s < 7; ++s) {
        // For the curve, j = 1 names slot 3, so only pitchLevel[3] may read 201.
        const bool raised = j >= 0 && s == c.slots[j];
        EXPECT_EQ(g->secondSquad[0].pitchLevel[s], 200 + (raised ? 1 : 0)) << "slot " << s << " row " << j;
      }
    }
  }
}

TEST(Decline, PastThirtyTwoBeforePracticeInEverySquad) {
  // The decline rows for a pitcher: six rows, each lowering its ability by 1.
  const std::vector<Row> pitcher = {{{&P::velocity}, 5, 100, -1},     {{&P::pitchPower}, 9, 100, -1},
                                    {{&P::control}, 9, 100, -1},      {{&P::quickDelivery}, 9, 100, -1},
                                    {{&P::sharpness}, 9, 100, -1},    {{&P::mental}, 1, 100, -1}};
  // A fielder's decline uses five rows, without catcher lead.
  const std::vector<Row> fielder = {{kContact, 8, 100, -1},  {{&P::power}, 1, 10, -1}, {kRunning, 2, 100, -1},
                                    {kThrowing, 9, 100, -1}, {kFielding, 9, 100, -1}};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    // Code 4 trains nothing, so the draws are the decline's alone.
    CheckPractice(Player(kPitcher, 4, 33), q, pitcher);
    CheckPractice(Player(kCatcher, 4, 40), q, fielder);
    // With no rows, CheckRows expects zero draws and an unchanged record.
    CheckPractice(Player(kPitcher, 4, 32), q, {});  // 32 never declines
    // A special player declines too, then trains nothing.
    CheckPractice(Player(kRightField, kSpecialMark, 35), q, fielder);
  }
  // Decline first, then the practice of the menu.
  std::vector<Row> both = pitcher;
  // The control menu's first-squad row, 8 in 100, is drawn after the six decline draws, for seven
  // in all.
  both.push_back({{&P::control}, 8, 100});
  CheckPractice(Player(kPitcher, kPracticeControl, 33), 0, both);
}

TEST(Decline, AnAbilityAtZeroStaysAtZeroAndStillDraws) {
  // Age 34 and code 4 give only the five fielder decline rows.
  PlayerRecord p = Player(kFirstBase, 4, 34);
  p.contactRight = 0;  // its partner contactLeft still falls
  p.power = 0;
  // The contact row (8 in 100) and the power row (1 in 10) must both succeed; the other three rows
  // are left free.
  const std::uint32_t seed = match_test::SeedWhere(5, [](const std::vector<int>& d) {
    return d[0] % 100 < 8 && d[1] % 10 < 1;
  });
  auto g = std::make_unique<GameState>();
  g->firstSquad[0] = p;
  g->firstSquadCount = 1;
  kit::SeedRand(seed);
  ApplyDailyPractice(*g);
  // The abilities at zero still take their rows' draws: five in all.
  EXPECT_EQ(match_test::DrawsTaken(seed), 5);
  EXPECT_EQ(g->firstSquad[0].contactRight, 0u);
  // The draw lowers contactLeft from 100 to 99, while contactRight stays 0.
  EXPECT_EQ(g->firstSquad[0].contactLeft, 99u);
  // The power row succeeded, but 0 stays 0.
  EXPECT_EQ(g->firstSquad[0].power, 0u);
  EXPECT_EQ(g->firstSquad[0].age, 34u);  // the age itself never changes
}

TEST(Practice, OnlyThePlayersOfTheSquadsAreVisited) {
  // The special slots and anything past a squad's count are never touched, and draw nothing.
  auto g = std::make_unique<GameState>();
  g->firstSquadCount = 0;
  g->secondSquadCount = 0;
  g->thirdSquadCount = 0;
  // Age-40 pitchers on the control menu would decline and practice if visited, so any visit would
  // show as draws.
  for (int i = 0; i < 31; ++i) g->firstSquad[i] = Player(kPitcher, 3, 40);
  g->secondSquad[0] = g->thirdSquad[0] = Player(kPitcher, 3, 40);
  const PlayerRecord before = g->firstSquad[28];
  kit::SeedRand(3);
  ApplyDailyPractice(*g);
  EXPECT_EQ(match_test::DrawsTaken(3), 0);
  ExpectSame(g->firstSquad[28], before);
  // The second squad's slot 0 held the same record as slot 28, so both are compared with `before`.
  ExpectSame(g->secondSquad[0], before);
}

// ------------------------------------------------------------------ growth from a game

struct RoleRows {
  // One list of game rows for each role a player can gain as.
  std::vector<Row> pitcher, catcher, fielder, batter;
};

RoleRows GameRows(int q) {
  // Picks the row for squad q: the first, second or third argument for 0, 1 or 2.
  auto c = [q](Row a, Row b, Row c3) { return q == 0 ? a : q == 1 ? b : c3; };
  RoleRows r;
  r.pitcher = {c({{&P::pitchPower}, 4, 1000}, {{&P::pitchPower}, 6, 1000}, {{&P::pitchPower}, 1, 100}),
               c({{&P::control}, 6, 1000}, {{&P::control}, 1, 100}, {{&P::control}, 2, 100}),
               c({{&P::quickDelivery}, 6, 1000}, {{&P::quickDelivery}, 1, 100}, {{&P::quickDelivery}, 1, 100}),
               c({{&P::sharpness}, 6, 1000}, {{&P::sharpness}, 1, 100}, {{&P::sharpness}, 2, 100}),
               c({{&P::mental}, 1, 100}, {{&P::mental}, 25, 1000}, {{&P::mental}, 1, 100})};
  r.catcher = {c({kContact, 7, 1000}, {kContact, 8, 1000}, {kContact, 19, 1000}),
               c({{&P::power}, 5, 1000}, {{&P::power}, 6, 1000}, {{&P::power}, 1, 10}),
               c({kRunning, 7, 1000}, {kRunning, 7, 1000}, {kRunning, 1, 10}),
               c({kThrowing, 1, 100}, {kThrowing, 13, 1000}, {kThrowing, 16, 100}),
               c({kFielding, 2, 100}, {kFielding, 25, 1000}, {kFielding, 7, 100}),
               c({{&P::catcherLead}, 6, 200}, {{&P::catcherLead}, 5, 200}, {{&P::catcherLead}, 12, 100})};
  r.fielder = {c({kContact, 2, 100}, {kContact, 3, 100}, {kContact, 2, 10}),
               c({{&P::power}, 6, 1000}, {{&P::power}, 9, 1000}, {{&P::power}, 17, 100}),
               c({kRunning, 3, 100}, {kRunning, 35, 1000}, {{&P::speed, &P::baseRunning, &P::stealing}, 2, 10}),
               c({kThrowing, 1, 100}, {kThrowing, 3, 100}, {kThrowing, 1, 10}),
               c({kFielding, 2, 100}, {kFielding, 4, 100}, {kFielding, 2, 10})};
  // The batter's rows are the same in every squad.
  r.batter = {{kContact, 2, 100}, {{&P::power}, 7, 1000}, {kRunning, 2, 100}};
  return r;
}

TEST(GameGrowth, TheFirstSquadGrowsByItsLineupCodes) {
  const RoleRows rows = GameRows(0);
  struct Case {
    const char* what;
    int natural, code;
    const std::vector<Row>* rows;
  } cases[] = {
      {"pitcher on the mound", kPitcher, 1, &rows.pitcher},
      {"a pitcher at first base gains as a fielder", kPitcher, 3, &rows.fielder},
      {"a fielder on the mound gains as a pitcher", kLeftField, 1, &rows.pitcher},
      {"catcher", kCatcher, 2, &rows.catcher},
      {"right fielder", kRightField, 9, &rows.fielder},
      {"the DH: contact, power and the running pair", kShortstop, 10, &rows.batter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A first squad of one: slot 0 alone is a player; the empty slots gain nothing.
    CheckRows(Player(c.natural, 0), 0, *c.rows, [&c](GameState& g) {
      // In the first squad the lineup code picks the role, not the natural position, as the
      // pitcher-at-first-base case shows.
      g.lineupPositions[0] = c.code;
      ApplyGameExperience(g);
    });
  }
  // After a first-squad game left early the line-up gains nothing and draws nothing.
  CheckRows(Player(kPitcher, 0), 0, {}, [](GameState& g) {
    g.lineupPositions[0] = 1;
    // Called with false, slot 0 on the mound takes no draws.
    ApplyGameExperience(g, false);
  });
}

TEST(GameGrowth, FarmSquadsOfMoreThanTenGrowByNaturalPosition) {
  for (int q = 1; q < 3; ++q) {
    SCOPED_TRACE(q);
    const RoleRows rows = GameRows(q);
    const struct {
      int position;
      const std::vector<Row>* rows;
    } cases[] = {{kPitcher, &rows.pitcher}, {kCatcher, &rows.catcher}, {kCenterField, &rows.fielder}, {0, nullptr}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.position);
      const std::vector<Row> none;
      CheckRows(Player(c.position, 0), q, c.rows ? *c.rows : none, [q](GameState& g) {
        // Ten more players beyond slot 0 whose natural position gains nothing: slot 0's rows alone draw.
        PlayerRecord* squad = q == 1 ? g.secondSquad : g.thirdSquad;
        // Position 0 gains nothing, so these ten players lift the count to 11 without adding
        // draws.
        for (int i = 1; i < 11; ++i) squad[i] = Player(0, 0);
        (q == 1 ? g.secondSquadCount : g.thirdSquadCount) = 11;
        ApplyGameExperience(g);
      });
    }
  }
}

TEST(GameGrowth, AFarmSquadOfTenGainsNothingAndElevenGainsInSlotsZeroToNine) {
  for (int count : {10, 11, 12}) {
    auto g = std::make_unique<GameState>();
    g->firstSquadCount = 0;
    // Every slot holds a shortstop, so each slot that gains takes the five fielder rows.
    for (int i = 0; i < count; ++i) g->secondSquad[i] = Player(kShortstop, 0);
    g->secondSquadCount = count;
    kit::SeedRand(11);
    ApplyGameExperience(*g);
    // Five rows a fielder, for exactly ten slots once the squad has more than ten.
    EXPECT_EQ(match_test::DrawsTaken(11), count > 10 ? 50 : 0) << count;
    // Slot 10 lies past the ten slots that gain, so its record stays exactly as built.
    if (count > 10) ExpectSame(g->secondSquad[10], Player(kShortstop, 0));
  }
}

TEST(GameGrowth, CatcherLeadHasNoBoundInGames) {
  PlayerRecord c = Player(kCatcher, 0);
  // 900 is far above the 500 that daily practice stops at. The catcher rows of a game still raise
  // it.
  c.catcherLead = 900;
  CheckRows(c, 0, GameRows(0).catcher, [](GameState& g) {
    g.lineupPositions[0] = 2;
    ApplyGameExperience(g);
  });
}

}  // namespace
