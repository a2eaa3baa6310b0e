// The hero's three squads by their number: their records, count and ordinary slots. Internal to
// team.
#pragma once

#include <algorithm>

#include "state/state.h"

// No action of the player's leaves the first squad with fewer players than this (a line-up
// needs them), and the line a button shows when it refuses for it.
constexpr int kFirstSquadMinimum = 10;
inline constexpr char kFirstSquadNeedsTen[] = "一軍には最低10人の選手が必要です";

struct SquadSlots {
  PlayerRecord* players;
  std::int32_t* count;
  int capacity;  // the ordinary slots (the first squad's special slots are not among them)
  // The count as the screens may use it: never below 0 or past the slots.
  int Count() const { return std::clamp<int>(*count, 0, capacity); }
};

// Squad 1, 2 or 3 (any other number is the third).
inline SquadSlots SquadOf(GameState& g, int squad) {
  if (squad == kFirstSquad) return {g.firstSquad, &g.firstSquadCount, kFirstSquadOrdinary};
  if (squad == kSecondSquad) return {g.secondSquad, &g.secondSquadCount, kFarmSquadSlots};
  return {g.thirdSquad, &g.thirdSquadCount, kFarmSquadSlots};
}
