// Loading a map: its tile sheet, its two grid files, and the story edits of its collision grid.
#include <cstdio>

#include "adventure/adventure.h"

#include "platform/banned.h"

namespace {

constexpr int kBlocked = 1;
constexpr int kEmptyTile = -1;

struct Cell {
  int x, y;
};

void SetCells(GameState& gs, std::initializer_list<Cell> cells, int value) {
  for (Cell c : cells) gs.collisionLayer[c.y][c.x] = value;
}

// The story's changes to the collision grid, made after every load of the map. Some close the
// way to places whose story has not come yet (the thugs in front of the bar), some look like
// guards or gates of stories that no event starts.
void ApplyStoryEdits(GameState& gs) {
  const std::int32_t* f = gs.storyFlags;
  switch (gs.currentMap) {
    case 5:
      if (f[2] == 0) SetCells(gs, {{10, 21}, {11, 21}, {12, 21}, {13, 20}}, kBlocked);
      break;
    case 13:
      if (f[6] < 2) SetCells(gs, {{12, 16}, {12, 19}}, kBlocked);
      if (f[6] == 0) SetCells(gs, {{42, 24}}, kBlocked);
      break;
    case 15:
      if (f[6] == 3) {
        SetCells(gs, {{21, 45}, {18, 43}, {21, 39}, {23, 29}, {24, 43}, {19, 29}, {21, 26}}, kBlocked);
      }
      break;
    case 18:
      if (f[8] == 1) SetCells(gs, {{19, 3}}, kBlocked);
      break;
    case 19:
      if (f[8] == 0) SetCells(gs, {{24, 37}}, kBlocked);
      if (f[8] == 2) SetCells(gs, {{54, 22}, {56, 22}}, kBlocked);
      break;
    case 21:
      if (f[10] == 1 || f[10] == 2) SetCells(gs, {{5, 13}, {3, 15}, {7, 15}, {5, 18}}, kBlocked);
      break;
    case 24:
      if (f[9] == 1) SetCells(gs, {{16, 40}, {18, 40}, {17, 37}, {15, 35}, {17, 35}, {19, 35}}, kBlocked);
      break;
    case 31:
      if (f[10] == 4) SetCells(gs, {{36, 29}, {38, 29}, {40, 29}, {42, 29}}, kBlocked);
      if (f[14] == 1) SetCells(gs, {{44, 28}}, kBlocked);
      if (f[15] == 2) SetCells(gs, {{3, 67}, {3, 65}, {5, 64}, {7, 64}, {9, 66}}, kBlocked);
      break;
    case 35:
      SetCells(gs, {{25, 5}}, kBlocked);
      break;
    case 37:
      if (f[12] == 1) SetCells(gs, {{19, 35}, {21, 35}, {23, 35}, {25, 35}, {20, 30}, {24, 30}, {22, 5}}, kBlocked);
      if (f[17] == 1 || f[17] == 2) {
        SetCells(gs, {{21, 45}, {25, 45}, {17, 35}, {19, 35}, {21, 35}, {25, 35}, {27, 35}, {20, 30}, {24, 30}, {22, 5}},
                 kBlocked);
        for (int y = 2; y <= 5; ++y) {
          for (int x = 18; x <= 20; ++x) gs.collisionLayer[y][x] = kBlocked;
        }
      }
      break;
    case 40:
      if (f[10] == 3) SetCells(gs, {{13, 12}, {16, 12}, {13, 15}}, kBlocked);
      if (f[9] == 3) SetCells(gs, {{12, 12}, {12, 15}}, kBlocked);
      break;
    case 41:
    case 42:
      SetCells(gs, {{14, 16}}, kBlocked);
      SetCells(gs, {{9, 10}}, 0);
      break;
    default:
      break;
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
