// Drawing an adventure frame: the tiles around the hero, the people of the map, the hero and his
// companions; and placing the people when a map is entered.
#include "adventure/adventure.h"

#include "platform/banned.h"

namespace {

// The hero stands at screen tile (31, 23) of the 64 x 48 tile screen, pixel (496, 368).
constexpr int kHeroColumn = kit::kScreenWidth / kTileSize / 2 - 1;
constexpr int kHeroRow = kit::kScreenHeight / kTileSize / 2 - 1;
constexpr int kHeroPixelX = kHeroColumn * kTileSize;
constexpr int kHeroPixelY = kHeroRow * kTileSize;

bool OnMap(const MapNpc& npc, int map) { return map >= npc.firstMap && map <= npc.lastMap; }

void DrawFrame(const GameState& gs, int actor, int frame, int x, int y) {
  int count = 0;
  const int* frames = WalkFrames(gs, actor, &count);
  if (frames == nullptr || frame < 0 || frame >= count) return;
  kit::DrawPicture(x, y, frames[frame], true);
}

// The hero's frame: the row by facing, the column by the step's progress (column 2 is the
// standing pose after a step, column 1 the pose before the first step).
int HeroFrame(const GameState& gs) {
  int row = 0;
  switch (gs.facing) {
    case kFacingUp: row = 3; break;
    case kFacingLeft: row = 1; break;
    case kFacingDown: row = 0; break;
    case kFacingRight: row = 2; break;
    default: row = 0; break;
  }
  int remainder = gs.stepCount % 3;
  int column = remainder == 2 ? 0 : remainder == 1 ? 2 : 1;
  return row * 3 + column;
}

// Companions walk behind the hero, one or two tiles opposite to his facing.
void DrawCompanions(const GameState& gs, int frame) {
  const std::int32_t* f = gs.storyFlags;
  const std::int32_t farMap = f[kFlagFarMap];
  if (!(f[kFlagFarMap8] == 2 || farMap == 1 || farMap == 2)) return;
  int bx = 0, by = 0;
  switch (gs.facing) {
    case kFacingUp: by = 1; break;
    case kFacingLeft: bx = 1; break;
    case kFacingDown: by = -1; break;
    case kFacingRight: bx = -1; break;
    default: break;
  }
  auto at = [&](int actor, int tiles) {
    DrawFrame(gs, actor, frame, kHeroPixelX + kTileSize * bx * tiles, kHeroPixelY + kTileSize * by * tiles);
  };
  if (farMap == 1) {
    at(15, 2);
    at(1, 1);
  } else if (farMap == 2) {
    at(16, 2);
    at(5, 1);
  } else {
    at(15, 1);
  }
}

}  // namespace

void PlaceMapNpcs(GameState& gs) {
  for (const MapNpc& npc : MapNpcs()) {
    if (!OnMap(npc, gs.currentMap) || npc.x < 0) continue;
    gs.npcOffsetX[npc.slot] = gs.heroX - npc.x - kHeroColumn + npc.anchorX;
    gs.npcOffsetY[npc.slot] = gs.heroY - npc.y - kHeroRow + npc.anchorY;
  }
}

void DrawAdventureMap(const GameState& gs, int scrollX, int scrollY) {
  const MapInfo* map = FindMap(gs.currentMap);
  if (map == nullptr) return;
  const int originX = gs.heroX - kHeroColumn;
  const int originY = gs.heroY - kHeroRow;

  // One ring of cells beyond every edge of the screen: a step slides the map up to 12 pixels
  // either way, and the cells at column 64 and row 48 fill the right and bottom edges then.
  const int rows = kit::kScreenHeight / kTileSize, columns = kit::kScreenWidth / kTileSize;
  for (int i = -1; i <= rows; ++i) {
    const int y = originY + i;
    if (y < 0 || y >= map->height || y >= kLayerRows) continue;
    for (int j = -1; j <= columns; ++j) {
      const int x = originX + j;
      if (x < 0 || x >= map->width || x >= kLayerColumns) continue;
      const int t = gs.tileLayer[y][x];
      if (t < 0 || t >= kTileCount) continue;
      kit::DrawPicture(scrollX + kTileSize * j, scrollY + kTileSize * i, gs.tileHandles[t], true);
    }
  }

  for (const MapNpc& npc : MapNpcs()) {
    if (!OnMap(npc, gs.currentMap) || !NpcShownNow(gs, npc)) continue;
    DrawFrame(gs, npc.actor, npc.frame, scrollX + kTileSize * (npc.anchorX - gs.npcOffsetX[npc.slot]),
              scrollY + kTileSize * (npc.anchorY - gs.npcOffsetY[npc.slot]));
  }

  const int frame = HeroFrame(gs);
  DrawFrame(gs, 0, frame, kHeroPixelX, kHeroPixelY);
  DrawCompanions(gs, frame);
}
