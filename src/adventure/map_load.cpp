// Loading a map: its tile sheet, its two grid files, and the story edits of its collision grid.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>

#include "adventure/adventure.h"

#include "platform/banned.h"

namespace {

constexpr int kBlocked = 1;
constexpr int kEmptyTile = -1;

struct Cell {
  int x, y;
};

// The values a flag holds for an edit to apply: low <= flag <= high.
struct FlagValues {
  std::int32_t low, high;
};
constexpr FlagValues Is(std::int32_t v) { return {v, v}; }
constexpr FlagValues Between(std::int32_t low, std::int32_t high) { return {low, high}; }
constexpr FlagValues Below(std::int32_t v) { return {std::numeric_limits<std::int32_t>::min(), v - 1}; }

// One story edit of a map's collision grid: while the flag holds one of the values (on every
// load for kAlways), the cells are set to `set`.
struct StoryEdit {
  int map;
  int flag;
  FlagValues values;
  std::initializer_list<Cell> cells;
  int set = kBlocked;
};
constexpr int kAlways = -1;

// The story's changes to the collision grids, made after every load of the map. Some close the
// way to places whose story has not come yet (the thugs in front of the bar), some look like
// guards or gates of stories that no event starts.
const StoryEdit kStoryEdits[] = {
    {5, kFlagThugsBeaten, Is(0), {{10, 21}, {11, 21}, {12, 21}, {13, 20}}},
    {13, kFlagFarMap6, Below(2), {{12, 16}, {12, 19}}},
    {13, kFlagFarMap6, Is(0), {{42, 24}}},
    {15, kFlagFarMap6, Is(3), {{21, 45}, {18, 43}, {21, 39}, {23, 29}, {24, 43}, {19, 29}, {21, 26}}},
    {18, kFlagFarMap8, Is(1), {{19, 3}}},
    {19, kFlagFarMap8, Is(0), {{24, 37}}},
    {19, kFlagFarMap8, Is(2), {{54, 22}, {56, 22}}},
    {21, kFlagFarMap10, Between(1, 2), {{5, 13}, {3, 15}, {7, 15}, {5, 18}}},
    {24, kFlagFarMap9, Is(1), {{16, 40}, {18, 40}, {17, 37}, {15, 35}, {17, 35}, {19, 35}}},
    {31, kFlagFarMap10, Is(4), {{36, 29}, {38, 29}, {40, 29}, {42, 29}}},
    {31, kFlagFarMap14, Is(1), {{44, 28}}},
    {31, kFlagFarMap15, Is(2), {{3, 67}, {3, 65}, {5, 64}, {7, 64}, {9, 66}}},
    {35, kAlways, {}, {{25, 5}}},
    {37, kFlagFarMap, Is(1), {{19, 35}, {21, 35}, {23, 35}, {25, 35}, {20, 30}, {24, 30}, {22, 5}}},
    {37, kFlagFarMap17, Between(1, 2),
     {{21, 45}, {25, 45}, {17, 35}, {19, 35}, {21, 35}, {25, 35}, {27, 35}, {20, 30}, {24, 30}, {22, 5},
      {18, 2}, {19, 2}, {20, 2}, {18, 3}, {19, 3}, {20, 3}, {18, 4}, {19, 4}, {20, 4}, {18, 5}, {19, 5}, {20, 5}}},
    {40, kFlagFarMap10, Is(3), {{13, 12}, {16, 12}, {13, 15}}},
    {40, kFlagFarMap9, Is(3), {{12, 12}, {12, 15}}},
    {41, kAlways, {}, {{14, 16}}},
    {41, kAlways, {}, {{9, 10}}, 0},
    {42, kAlways, {}, {{14, 16}}},
    {42, kAlways, {}, {{9, 10}}, 0},
};

bool EditApplies(const GameState& gs, const StoryEdit& e) {
  if (e.map != gs.currentMap) return false;
  if (e.flag == kAlways) return true;
  const std::int32_t v = gs.storyFlags[e.flag];
  return v >= e.values.low && v <= e.values.high;
}

void ApplyStoryEdits(GameState& gs) {
  for (const StoryEdit& e : kStoryEdits) {
    if (!EditApplies(gs, e)) continue;
    for (Cell c : e.cells) gs.collisionLayer[c.y][c.x] = e.set;
  }
}

// Reads rows of `width` integers into layer rows 0, 1, ... until the file ends (or the layer is
// full). A short last row and a token that is not a number leave their cells as they are.
void ReadGrid(int file, int width, std::int32_t (&layer)[kLayerRows][kLayerColumns]) {
  for (int row = 0; row < kLayerRows && !kit::AtEnd(file); ++row) {
    for (int col = 0; col < width; ++col) {
      std::int32_t value = 0;
      int stored = kit::ReadFields(file, {kit::F(value)});
      if (stored == kit::kEndOfFile) return;
      if (stored == 1) layer[row][col] = value;
    }
  }
}

}  // namespace

bool LoadMap(GameState& gs) {
  const MapInfo* map = FindMap(gs.currentMap);
  if (map == nullptr) return false;

  char path[96];
  std::snprintf(path, sizeof path, "./material/ad/map/%s", map->sheet);
  if (kit::LoadTiles(path, kTileCount, 30, 16, kTileSize, kTileSize, gs.tileHandles) != 0) {
    for (int& h : gs.tileHandles) h = kit::kNoHandle;
  }

  // Where the hero may walk must never depend on the map shown before.
  for (auto& row : gs.tileLayer) {
    for (std::int32_t& t : row) t = kEmptyTile;
  }
  for (auto& row : gs.collisionLayer) {
    for (std::int32_t& c : row) c = kBlocked;
  }

  std::snprintf(path, sizeof path, "./material/ad/map/map%d.txt", map->tileGrid);
  int tiles = kit::OpenText(path);
  if (tiles == 0) return false;
  ReadGrid(tiles, map->width, gs.tileLayer);

  std::snprintf(path, sizeof path, "./material/ad/map/map%dc.txt", map->collisionGrid);
  int collisions = kit::OpenText(path);
  if (collisions == 0) {
    kit::CloseText(tiles);
    return false;
  }
  ReadGrid(collisions, map->width, gs.collisionLayer);

  ApplyStoryEdits(gs);
  kit::CloseText(tiles);
  kit::CloseText(collisions);
  return true;
}

bool CellBlocked(const GameState& gs, int x, int y) {
  if (x < 0 || y < 0 || x >= kLayerColumns || y >= kLayerRows) return false;
  return gs.collisionLayer[y][x] == kBlocked;
}
