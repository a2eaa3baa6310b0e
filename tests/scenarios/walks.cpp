// The warps, the shipped collision grids and the shortest walks for scenario tests.
#include "walks.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "adventure/adventure.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace walks {

const std::string kSpecialsFile = testing_support::U8(u8"material/ad/save/特別選手.txt");

// Built once. Some rows share a number and differ by map; for example, number 10 leads from map 5
// to maps 6, 7 and 8. Cells such as (6, -1) on map 4 lie off the map and are reached by stepping
// over its edge.
const std::vector<WarpCase>& Warps() {
  static const std::vector<WarpCase> warps = {
      {1, 1, {{55, 13}}, 2, 14, 24, kFacingUp, kDoorOpen, kIndoor},
      {2, 2, {{13, 25}, {14, 25}}, 1, 55, 14, kFacingDown, kDoorClose, kOutdoor},
      {3, 1, {{55, 38}}, 3, 14, 24, kFacingUp, kDoorOpen, kIndoor},
      {4, 3, {{13, 25}, {14, 25}, {15, 25}}, 1, 55, 39, kFacingDown, kDoorClose, kOutdoor},
      {5, 1, {{26, 0}, {27, 0}, {28, 0}}, 4, 7, 46, kFacingUp, kDoorOpen, kOutdoor},
      {6, 4, {{6, 47}, {7, 47}, {8, 47}}, 1, 27, 1, kFacingDown, kDoorOpen, kOutdoor},
      {7, 4, {{6, -1}, {7, -1}, {8, -1}}, 5, 32, 46, kFacingUp, kDoorOpen, kOutdoor},
      {8, 5, {{30, 47}, {31, 47}, {32, 47}, {33, 47}, {34, 47}}, 4, 7, 0, kFacingDown, kDoorOpen, kOutdoor},
      {9, 5, {{25, 0}, {26, 0}}, 28, 4, 28, kFacingUp, kDoorOpen, kOutdoor},
      {10, 5, {{55, 31}}, 6, 6, 12, kFacingUp, "", kIndoor},
      {10, 5, {{58, 31}}, 7, 6, 12, kFacingUp, "", kIndoor},
      {10, 5, {{61, 31}}, 8, 6, 12, kFacingUp, "", kIndoor},
      {11, 6, {{6, 13}, {7, 13}}, 5, 55, 32, kFacingDown, "", kOutdoor},
      {11, 7, {{6, 13}, {7, 13}}, 5, 58, 32, kFacingDown, "", kOutdoor},
      {11, 8, {{6, 13}, {7, 13}}, 5, 61, 32, kFacingDown, "", kOutdoor},
      {12, 5, {{11, 20}}, 9, 28, 42, kFacingUp, kDoorOpen, kOutdoor},
      {13, 9, {{28, 43}, {29, 43}}, 5, 11, 21, kFacingDown, kDoorOpen, kOutdoor},
      {14, 5, {{0, 23}, {0, 24}}, 10, 37, 46, kFacingLeft, kCutter, kOutdoor},
      {15, 10, {{38, 46}, {38, 47}, {38, 48}}, 5, 1, 24, kFacingRight, kCutter, kOutdoor},
      {16, 14, {{0, 45}, {0, 46}}, 5, 63, 24, kFacingLeft, kCutter, kOutdoor},
      {17, 28, {{4, 29}, {5, 29}}, 5, 25, 1, kFacingDown, kCutter, kOutdoor},
  };
  return warps;
}
// A `from` or `to` of 0 matches any map, and the first matching row wins. For example,
// FindWarp(10, 0, 7) returns the row whose cell is (58, 31). If no row matches, it throws
// `std::logic_error`.
const WarpCase& FindWarp(int number, int from, int to) {
  for (const WarpCase& w : Warps()) {
    if (w.number == number && (from == 0 || w.map == from) && (to == 0 || w.to == to)) return w;
  }
  throw std::logic_error("no such warp");
}

namespace {

const std::map<int, std::vector<std::int32_t>>& AllGrids() {
  // Filled on the first call by loading each listed map from the shipped data through a headless
  // kit, with a throwaway save folder. `kFlagThugsBeaten` is set before loading, so the grids are
  // the ones the game builds with that flag set.
  static const std::map<int, std::vector<std::int32_t>> grids = [] {
    std::map<int, std::vector<std::int32_t>> out;
    testing_support::TempDir save;
    testing_support::HeadlessKit kitOn(testing_support::ShippedData(), save.Path());
    auto gs = std::make_unique<GameState>();
    gs->storyFlags[kFlagThugsBeaten] = 1;
    for (int map : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 28}) {
      gs->currentMap = map;
      EXPECT_TRUE(LoadMap(*gs)) << map;
      const std::int32_t* first = &gs->collisionLayer[0][0];
      out[map].assign(first, first + kLayerRows * kLayerColumns);
    }
    return out;
  }();
  return grids;
}

}  // namespace

// Cells outside the grid count as open so that off-map targets can be walked to. Only a stored 1
// blocks. A map not loaded in `AllGrids` makes `.at` throw.
bool Grids::Blocked(int map, Cell c) {
  if (c.x < 0 || c.y < 0 || c.x >= kLayerColumns || c.y >= kLayerRows) return false;
  return AllGrids().at(map)[static_cast<std::size_t>(c.y * kLayerColumns + c.x)] == 1;
}

Route RouteTo(int map, Cell from, const std::vector<Cell>& to) {
  // Warp cells on this map that are not targets are avoided, so a walk never passes through an
  // unintended warp.
  std::set<Cell> targets(to.begin(), to.end()), avoid;
  for (const WarpCase& w : Warps()) {
    if (w.map != map) continue;
    for (Cell c : w.cells) {
      if (!targets.count(c)) avoid.insert(c);
    }
  }
  const MapInfo* info = FindMap(map);
  std::map<Cell, std::pair<Cell, int>> came;  // cell -> (previous cell, key)
  std::deque<Cell> queue = {from};
  came[from] = {from, 0};
  Cell reached = from;
  // This is a breadth-first search, so the first target taken from the queue is one of the nearest
  // by step count.
  while (!queue.empty()) {
    Cell c = queue.front();
    queue.pop_front();
    if (targets.count(c)) {
      reached = c;
      break;
    }
    for (const Move& m : kMoves) {
      Cell n{c.x + m.dx, c.y + m.dy};
      bool onMap = n.x >= 0 && n.y >= 0 && n.x < info->width && n.y < info->height;
      if (came.count(n) || avoid.count(n) || (!onMap && !targets.count(n)) || Grids::Blocked(map, n)) continue;
      came[n] = {c, m.code};
      queue.push_back(n);
    }
  }
  // If no target is reachable, `reached` stays at `from`. The test failure is recorded, and the
  // returned route has no legs.
  EXPECT_TRUE(targets.count(reached)) << "no way on map " << map;
  std::vector<int> keys;
  for (Cell c = reached; !(c == from); c = came[c].first) keys.insert(keys.begin(), came[c].second);
  Route route{{}, reached};
  // Runs of the same key become one leg. For example, Right, Right, Right, Up becomes {Right, 3}
  // and {Up, 1}, which `Walk` holds for 12 and then 4 frames.
  for (std::size_t i = 0; i < keys.size();) {
    std::size_t j = i;
    while (j < keys.size() && keys[j] == keys[i]) ++j;
    route.legs.push_back({keys[i], static_cast<int>(j - i)});
    i = j;
  }
  return route;
}

}  // namespace walks
