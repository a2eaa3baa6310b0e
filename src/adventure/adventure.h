// The adventure mode: the map table, map loading and collision, and the drawing of a map frame.
#pragma once

#include <span>

#include "state/state.h"

// ------------------------------------------------------------------ the map table

constexpr int kMapCount = 44;  // maps are numbered 1..kMapCount
constexpr int kTileSize = 16;

// One map number: its tile sheet (a file of "./material/ad/map/"), the numbers F of its tile
// grid "mapF.txt" and collision grid "mapFc.txt", and its size in tiles.
struct MapInfo {
  const char* sheet;
  int tileGrid;
  int collisionGrid;
  int width;
  int height;
};

// The row of a map number, or nullptr outside 1..kMapCount.
const MapInfo* FindMap(int map);

// ------------------------------------------------------------------ loading and collision

// Loads map `currentMap`: cuts its sheet into `tileHandles` (all -1 when the sheet cannot be
// loaded, so nothing of an earlier sheet is drawn), reads both grids into the layers and
// applies the story edits of the map. Every cell that the files do not give (beyond the file's
// rows or columns, a short last row, a token that is not a number) is left empty (tile -1) and
// blocked (1), so the cells beyond the map never hold an earlier map's values.
// False when a grid file cannot be opened (the layers then hold what was read so far). A map
// number outside 1..kMapCount loads nothing and gives true.
bool LoadMap(GameState& gs);

// Whether the hero may not step onto cell (x, y): true when the collision layer holds 1 there.
// A cell outside the layers altogether (row or column -1, and beyond) counts as passable; map 4's
// north exit is the step from row 0 onto row -1.
bool CellBlocked(const GameState& gs, int x, int y);

// ------------------------------------------------------------------ people and drawing

// When a person of the map is drawn.
enum class NpcShown {
  kAlways,
  kWhileRivalUnmet,     // kFlagRivalMet == 0
  kWhileThugsUnbeaten,  // kFlagThugsBeaten == 0
  kAttackers,           // kFlagFactionFight is 0 or 2
  kVictim,              // kFlagFactionFight is 0, 2 or 3
  kRescuers,            // kFlagFactionFight is 2 or 3
};

// One person standing on a map: NPC slot, walking sheet of an actor and its frame, tile, and
// the anchor of the slot's offset pair. A tile of -1 means an event places the person.
struct MapNpc {
  int firstMap, lastMap;  // the maps the entry stands on (6..8 share their house)
  int slot;
  int actor;
  int frame;
  int x, y;
  int anchorX, anchorY;
  NpcShown shown;
};

// The people of every map, in drawing order.
std::span<const MapNpc> MapNpcs();
bool NpcShownNow(const GameState& gs, const MapNpc& npc);

// The walking frames (32 x 32) of an actor's sheet and their count, or nullptr for an actor
// without a walking sheet.
const int* WalkFrames(const GameState& gs, int actor, int* count);

// Sets the offset pair of every person of the current map who stands on a fixed tile, from the
// hero's tile, so that each is drawn on its tile (done on entering a map).
void PlaceMapNpcs(GameState& gs);

// Paints one adventure frame onto the back buffer: the map around the hero (shifted by the
// step's scroll offsets, -12..12 pixels), the people of the map, the hero at screen tile
// (31, 23) and his companions. Draws only.
void DrawAdventureMap(const GameState& gs, int scrollX, int scrollY);
