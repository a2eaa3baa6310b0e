// The map table, the people of the maps, and the walking sheets of the actors.
#include <array>

#include "adventure/adventure.h"

#include "platform/banned.h"

namespace {

// Indexed by map number - 1. From map 9 on, map m reads the grids numbered m - 2, except maps
// 40 to 44, which reuse the laboratory's and the house's grids (map 40 with a collision grid
// of its own, number 38; there is no tile grid 38).
constexpr std::array<MapInfo, kMapCount> kMaps = {{
    {"town01_a.png", 1, 1, 65, 48},    // 1 オオイタの街
    {"town01_e.png", 2, 2, 30, 25},    // 2 アマギ博士の研究所
    {"town01_e.png", 3, 3, 30, 25},    // 3 あなたの家
    {"道.png", 4, 4, 15, 48},          // 4 オオイタ-フクオカ間道路
    {"map5.png", 5, 5, 65, 48},        // 5 フクオカの街
    {"town01_a.png", 6, 6, 15, 15},    // 6 west house
    {"town01_a.png", 6, 6, 15, 15},    // 7
    {"town01_a.png", 6, 6, 15, 15},    // 8
    {"酒場.png", 7, 7, 60, 45},        // 9 the bar
    {"道.png", 8, 8, 40, 50},          // 10 フクオカ西道路
    {"おあしす.png", 9, 9, 60, 50},    // 11 カゴシマの町
    {"road03_b.png", 10, 10, 60, 25},  // 12
    {"town03_a.png", 11, 11, 50, 50},  // 13 オキナワの街
    {"town01_a.png", 12, 12, 40, 50},  // 14
    {"town01_ab.png", 13, 13, 50, 50}, // 15 シマネの街
    {"道.png", 14, 14, 30, 10},        // 16
    {"town5_a.png", 15, 15, 40, 40},   // 17 カガワの街
    {"道.png", 16, 16, 40, 40},        // 18
    {"ship01_a.png", 17, 17, 60, 40},  // 19 ハママツの街
    {"道.png", 18, 18, 40, 20},        // 20
    {"town04_b.png", 19, 19, 65, 65},  // 21 ナゴヤの街
    {"道.png", 20, 20, 30, 10},        // 22
    {"道.png", 21, 21, 10, 30},        // 23
    {"town01_ab.png", 22, 22, 50, 50}, // 24 イシカワの街
    {"道.png", 23, 23, 30, 10},        // 25
    {"dang02_a.png", 24, 24, 70, 65},  // 26 オオサカの街
    {"道.png", 25, 25, 30, 10},        // 27
    {"道.png", 26, 26, 10, 30},        // 28 オオサカ-フクオカ間道路
    {"道.png", 27, 27, 10, 30},        // 29
    {"castle01_b.png", 28, 28, 20, 50},// 30 首都南道路
    {"castle01_a.png", 29, 29, 80, 75},// 31 首都トウキョウ
    {"ship01_a.png", 30, 30, 20, 10},  // 32 首都東道路
    {"dang01_a.png", 31, 31, 60, 50},  // 33 カナガワの街
    {"道.png", 32, 32, 60, 10},        // 34 首都西道路
    {"town07_aa.png", 33, 33, 40, 40}, // 35 イワテの街
    {"road01_b.png", 34, 34, 40, 75},  // 36
    {"北海道.png", 35, 35, 50, 50},    // 37 ホッカイの街
    {"作りかけ.png", 36, 36, 10, 30},  // 38 ？道路
    {"作りかけ.png", 37, 37, 60, 60},  // 39 ？の街
    {"town01_e.png", 3, 38, 30, 25},   // 40
    {"town01_e.png", 3, 3, 30, 25},    // 41
    {"town01_e.png", 3, 3, 30, 25},    // 42
    {"town5_a.png", 39, 39, 40, 40},   // 43
    {"town01_e.png", 2, 2, 30, 25},    // 44
}};

// Maps 2 and 3 anchor their people at (10, 3), every other map at (5, 5); the anchor only
// enters the offset arithmetic, each person still stands on its tile.
constexpr MapNpc kNpcs[] = {
    {1, 1, 0, 4, 3, 28, 23, 5, 5, NpcShown::kAlways},             // the advice giver
    {1, 1, 3, 5, 9, 26, 0, 5, 5, NpcShown::kWhileRivalUnmet},     // ヒイラギ 真子
    {2, 2, 2, 2, 0, 13, 10, 10, 3, NpcShown::kAlways},            // the professor
    {3, 3, 1, 3, 0, 9, 10, 10, 3, NpcShown::kAlways},             // the mother
    {4, 4, 4, 4, 6, 1, 35, 5, 5, NpcShown::kAlways},              // the road challenger
    {5, 5, 6, 7, 1, 26, 5, 5, 5, NpcShown::kAlways},              // the shop keeper
    {5, 5, 7, 4, 1, 11, 21, 5, 5, NpcShown::kWhileThugsUnbeaten}, // the thugs
    {5, 5, 8, 4, 1, 13, 20, 5, 5, NpcShown::kWhileThugsUnbeaten},
    {5, 5, 9, 4, 1, 10, 21, 5, 5, NpcShown::kWhileThugsUnbeaten},
    {5, 5, 10, 1, 4, 12, 21, 5, 5, NpcShown::kWhileThugsUnbeaten},// the young woman
    {6, 8, 5, 6, 1, 6, 4, 5, 5, NpcShown::kAlways},               // the residents
    {9, 9, 11, 8, 6, 30, 27, 5, 5, NpcShown::kAlways},            // the faction members
    {9, 9, 12, 9, 4, 32, 27, 5, 5, NpcShown::kAlways},
    {9, 9, 13, 10, 1, 13, 16, 5, 5, NpcShown::kAlways},           // the bar challenger
    {9, 9, 14, 6, 1, 32, 12, 5, 5, NpcShown::kAlways},            // behind the counter
    {10, 10, 15, 21, 1, 18, 5, 5, 5, NpcShown::kAttackers},       // ハヅキ
    {10, 10, 16, 22, 7, 16, 7, 5, 5, NpcShown::kAttackers},       // シラサギ
    {10, 10, 17, 23, 4, 20, 7, 5, 5, NpcShown::kAttackers},       // セイラン
    {10, 10, 18, 40, 10, 17, 9, 5, 5, NpcShown::kAttackers},      // オボロ
    {10, 10, 19, 46, 10, 19, 9, 5, 5, NpcShown::kAttackers},      // クロガネ
    {10, 10, 20, 19, 19, 18, 7, 5, 5, NpcShown::kVictim},         // ツキシロ
    {10, 10, 10, 1, 5, -1, -1, 5, 5, NpcShown::kRescuers},        // ミナセ, placed by the fight
    {10, 10, 21, 20, 5, -1, -1, 5, 5, NpcShown::kRescuers},       // カザミ
};

}  // namespace

const MapInfo* FindMap(int map) {
  if (map < 1 || map > kMapCount) return nullptr;
  return &kMaps[static_cast<std::size_t>(map - 1)];
}

std::span<const MapNpc> MapNpcs() { return kNpcs; }

bool NpcShownNow(const GameState& gs, const MapNpc& npc) {
  const std::int32_t* f = gs.storyFlags;
  switch (npc.shown) {
    case NpcShown::kAlways: return true;
    case NpcShown::kWhileRivalUnmet: return f[kFlagRivalMet] == 0;
    // The thugs and the woman they corner leave together once the match is won, and the
    // cells they stood on open at the same moment.
    case NpcShown::kWhileThugsUnbeaten: return f[kFlagThugsBeaten] == 0;
    case NpcShown::kAttackers: return f[kFlagFactionFight] == 0 || f[kFlagFactionFight] == 2;
    case NpcShown::kVictim: return f[kFlagFactionFight] == 0 || f[kFlagFactionFight] == 2 || f[kFlagFactionFight] == 3;
    case NpcShown::kRescuers: return f[kFlagFactionFight] == 2 || f[kFlagFactionFight] == 3;
  }
  return false;
}

const int* WalkFrames(const GameState& gs, int actor, int* count) {
  for (const auto& s : ActorSheetsOf(gs)) {
    if (s.actor == actor) {
      if (count) *count = s.walkCount;
      return s.walk;
    }
  }
  if (count) *count = 0;
  return nullptr;
}

const int* FaceFrames(const GameState& gs, int actor, int* count) {
  for (const auto& s : ActorSheetsOf(gs)) {
    if (s.actor == actor) {
      if (count) *count = s.faceCount;
      return s.face;
    }
  }
  if (count) *count = 0;
  return nullptr;
}
