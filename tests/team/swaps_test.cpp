// The line-up editors' two exchanges: what travels with a player and what stays with the slot,
// statistics with the player, whole records with the off list, texts bounded.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

#include "support/test_support.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

// Every byte of the record set to a value of its own, so any field that moves shows it.
PlayerRecord Filled(std::uint8_t seed) {
  PlayerRecord r;
  auto* bytes = reinterpret_cast<std::uint8_t*>(&r);
  for (std::size_t i = 0; i < sizeof r; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  // Texts as the loaders leave them: terminated, the rest of the field cleared.
  std::memset(r.pictureCode, 0, sizeof r.pictureCode);
  std::memset(r.fullName, 0, sizeof r.fullName);
  std::memset(r.shortName, 0, sizeof r.shortName);
  std::snprintf(r.pictureCode, sizeof r.pictureCode, "c%u", seed);
  std::snprintf(r.fullName, sizeof r.fullName, "full%u", seed);
  std::snprintf(r.shortName, sizeof r.shortName, "short%u", seed);
  return r;
}

StatsRecord Stats(int base) {
  StatsRecord s;
  std::memset(&s, 0, sizeof s);
  s.atBats = static_cast<std::uint16_t>(base);
  s.hits = static_cast<std::uint16_t>(base + 1);
  s.stolenBases = static_cast<std::uint16_t>(base + 2);
  s.caughtStealing = static_cast<std::uint16_t>(base + 3);
  s.inningsPitched = base + 0.3;
  return s;
}

struct Field {
  const char* name;
  std::size_t offset, size;
  bool moves;  // with the player; otherwise it belongs to the slot
};
#define FIELD(f, moves) {#f, offsetof(PlayerRecord, f), sizeof(PlayerRecord::f), moves}
const Field kFields[] = {
    FIELD(stamina, true),       FIELD(spare1, false),         FIELD(age, true),
    FIELD(spare2, false),       FIELD(contactRight, true),    FIELD(contactLeft, true),
    FIELD(power, true),         FIELD(wrist, true),           FIELD(battingEye, true),
    FIELD(speed, true),         FIELD(baseRunning, true),     FIELD(stealing, true),
    FIELD(armStrength, true),   FIELD(throwingSpeed, true),   FIELD(throwingAccuracy, true),
    FIELD(catching, true),      FIELD(firstStep, true),       FIELD(catcherLead, true),
    FIELD(mental, true),        FIELD(velocity, true),        FIELD(pitchPower, true),
    FIELD(control, true),       FIELD(sharpness, true),       FIELD(quickDelivery, true),
    FIELD(pitchType, true),     FIELD(pitchLevel, true),      FIELD(durability, true),
    FIELD(registered, false),   FIELD(position, true),        FIELD(squad, false),
    FIELD(hand, true),          FIELD(proYears, true),        FIELD(practice, true),
    FIELD(pictureHandle, true), FIELD(salary, true),          FIELD(draftRank, true),
    FIELD(pictureCode, true),   FIELD(fullName, true),        FIELD(shortName, true),
};
#undef FIELD

class SwapTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  testing_support::HeadlessKit kitOn{dir.Path(), dir.Path()};
  std::unique_ptr<GameState> g = std::make_unique<GameState>();
};

TEST_F(SwapTest, PlayersTakeTheirOwnFieldsAndStatisticsAndLeaveTheSlotsFields) {
  // A line-up slot with a bench slot, and a squad slot with a special slot.
  for (auto [a, b] : {std::pair{3, 17}, std::pair{9, 29}}) {
    SCOPED_TRACE(a);
    const PlayerRecord pa = Filled(11), pb = Filled(90);
    g->firstSquad[a] = pa;
    g->firstSquad[b] = pb;
    g->seasonStats[a] = Stats(100);
    g->seasonStats[b] = Stats(200);
    SwapPlayers(*g, a, b);
    const auto* na = reinterpret_cast<const std::uint8_t*>(&g->firstSquad[a]);
    const auto* nb = reinterpret_cast<const std::uint8_t*>(&g->firstSquad[b]);
    const auto* oa = reinterpret_cast<const std::uint8_t*>(&pa);
    const auto* ob = reinterpret_cast<const std::uint8_t*>(&pb);
    std::size_t covered = 0;
    for (const Field& f : kFields) {
      const std::uint8_t* wantA = f.moves ? ob : oa;
      const std::uint8_t* wantB = f.moves ? oa : ob;
      EXPECT_EQ(std::memcmp(na + f.offset, wantA + f.offset, f.size), 0) << f.name;
      EXPECT_EQ(std::memcmp(nb + f.offset, wantB + f.offset, f.size), 0) << f.name;
      covered += f.size;
    }
    // The table names every field: all bytes but the padding in front of practice.
    const std::size_t padding = offsetof(PlayerRecord, practice) - offsetof(PlayerRecord, proYears) - sizeof(std::int16_t);
    EXPECT_EQ(covered + padding, sizeof(PlayerRecord));
    // Pitch types and levels stay paired slot by slot with their pitcher.
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(g->firstSquad[a].pitchType[k], pb.pitchType[k]);
      EXPECT_EQ(g->firstSquad[a].pitchLevel[k], pb.pitchLevel[k]);
    }
    // The statistics records change slots whole, the memory-only counters included.
    const StatsRecord sa = Stats(100), sb = Stats(200);
    EXPECT_EQ(std::memcmp(&g->seasonStats[a], &sb, sizeof(StatsRecord)), 0);
    EXPECT_EQ(std::memcmp(&g->seasonStats[b], &sa, sizeof(StatsRecord)), 0);
  }
}

TEST_F(SwapTest, TheSpecialMarkTravelsWithItsPlayerAndASlotWithItselfChangesNothing) {
  g->firstSquad[4] = Filled(1);
  g->firstSquad[28] = Filled(2);
  g->firstSquad[28].practice = kSpecialMark;
  SwapPlayers(*g, 28, 4);
  EXPECT_EQ(g->firstSquad[4].practice, kSpecialMark);
  EXPECT_NE(g->firstSquad[28].practice, kSpecialMark);

  const PlayerRecord before = g->firstSquad[4];
  const StatsRecord stats = g->seasonStats[4] = Stats(7);
  SwapPlayers(*g, 4, 4);
  EXPECT_EQ(std::memcmp(&g->firstSquad[4], &before, sizeof before), 0);
  EXPECT_EQ(std::memcmp(&g->seasonStats[4], &stats, sizeof stats), 0);
}

TEST_F(SwapTest, TextsCrossBoundedAndTerminated) {
  PlayerRecord a = Filled(3), b = Filled(4);
  std::memset(a.pictureCode, 'p', sizeof a.pictureCode);  // no terminator left in any text
  std::memset(a.fullName, 'f', sizeof a.fullName);
  std::memset(a.shortName, 's', sizeof a.shortName);
  std::memset(b.pictureCode, 0, sizeof b.pictureCode);
  std::snprintf(b.pictureCode, sizeof b.pictureCode, "b7");
  std::snprintf(b.fullName, sizeof b.fullName, "北野");
  std::snprintf(b.shortName, sizeof b.shortName, "北");
  g->firstSquad[0] = a;
  g->firstSquad[1] = b;
  SwapPlayers(*g, 0, 1);
  const PlayerRecord& moved = g->firstSquad[1];
  EXPECT_EQ(std::string(moved.pictureCode, sizeof moved.pictureCode), std::string(7, 'p') + '\0');
  EXPECT_EQ(std::string(moved.fullName, sizeof moved.fullName), std::string(31, 'f') + '\0');
  EXPECT_EQ(std::string(moved.shortName, sizeof moved.shortName), std::string(31, 's') + '\0');
  // The shorter texts arrive with their whole field behind them cleared.
  const PlayerRecord& back = g->firstSquad[0];
  EXPECT_EQ(std::string(back.pictureCode, sizeof back.pictureCode), std::string("b7") + std::string(6, '\0'));
  EXPECT_STREQ(back.fullName, "北野");
  EXPECT_EQ(back.fullName[31], 0);
}

TEST_F(SwapTest, TheOffListTradesWholeRecordsAndLeavesStatisticsAndCounts) {
  const PlayerRecord slot = Filled(5), waiting = Filled(6);
  g->firstSquad[2] = slot;
  g->offList[1] = waiting;
  g->seasonStats[2] = Stats(30);
  g->offListCount = 2;
  g->specialCount = 2;
  SwapWithOffList(*g, 2, 1);
  EXPECT_EQ(std::memcmp(&g->firstSquad[2], &waiting, sizeof waiting), 0);
  EXPECT_EQ(std::memcmp(&g->offList[1], &slot, sizeof slot), 0);
  const StatsRecord stats = Stats(30);
  EXPECT_EQ(std::memcmp(&g->seasonStats[2], &stats, sizeof(StatsRecord)), 0);
  EXPECT_EQ(g->offListCount, 2);
  EXPECT_EQ(g->specialCount, 2);
  // Indexes outside the arrays change nothing.
  SwapWithOffList(*g, 2, 3);
  SwapWithOffList(*g, 31, 0);
  SwapPlayers(*g, -1, 2);
  EXPECT_EQ(std::memcmp(&g->firstSquad[2], &waiting, sizeof waiting), 0);
}

}  // namespace
