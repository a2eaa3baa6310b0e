// The adventure mode: the map table, map loading and collision, the drawing of a map frame, the
// frame loop with its warps and event call points, the side menu and the adventure save.
#pragma once

#include <cstdint>
#include <span>

#include "state/state.h"

namespace story {
struct StoryEvent;
}

// ------------------------------------------------------------------ the map table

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
// False when a grid file cannot be opened (the layers then hold what was read so far), and for
// a map number outside 1..kMapCount, which loads nothing.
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
// The face frames (96 x 96) of an actor's sheet and their count, or nullptr for an actor without
// a face sheet.
const int* FaceFrames(const GameState& gs, int actor, int* count);

// Sets the offset pair of every person of the current map who stands on a fixed tile, from the
// hero's tile, so that each is drawn on its tile (done on entering a map).
void PlaceMapNpcs(GameState& gs);

// Moves the hero by (dx, dy) tiles and every person's offset with him, so that everyone else
// stays on their tile.
void MoveHeroBy(GameState& state, int dx, int dy);

// Paints one adventure frame onto the back buffer: the map around the hero (shifted by the
// step's scroll offsets, -12..12 pixels), the people of the map, the hero at screen tile
// (31, 23) and his companions. Draws only.
void DrawAdventureMap(const GameState& gs, int scrollX, int scrollY);

// ------------------------------------------------------------------ the adventure loop

// The adventure mode: loads the save texts and the current map, puts the hero on (startX,
// startY) facing startFacing, and runs the frame loop until Escape, the window's close, the side
// menu's "終了" or an event's ending (0), or a failed load or save (-1, after its message). Every
// way out stops the adventure's sounds and keeps the hero's tile and facing as the next start.
int RunAdventure(GameState& state);

// What one adventure frame keeps between its steps: the key table (read in frames that begin
// standing still, and refilled by the dialogues of events), the pointer, the scroll offsets of
// the step in progress, and the automatic event that ended without its outcome and waits for
// the hero to walk off its trigger.
struct AdventureFrame {
  std::uint8_t key[256] = {};
  int mouseX = 0, mouseY = 0;
  int scrollX = 0, scrollY = 0;
  const story::StoryEvent* unfinished = nullptr;
};

// How a frame (or an event, or the side menu) ends: the loop goes on, or the adventure returns
// 0 or -1.
enum class AdventureStep { kGoOn, kLeave, kFail };

// Entry without the frame loop: the save texts, the map, the hero's start, the music and the
// people. False after the entry's message when a load fails or the start lies off the map.
bool StartAdventure(GameState& state);
// One frame of the loop, shown at its end: input, step, warps, automatic events, drawing, side
// menu. A frame that returns kLeave or kFail has stopped the adventure's sounds.
AdventureStep RunAdventureFrame(GameState& state, AdventureFrame& frame);

// Stops every play of the adventure's twenty sounds: each way out of the adventure does so
// before anything else it shows or plays, so that the title's music plays alone.
void StopAdventureSounds(GameState& state);

// The warps between maps, tested in order after the step. A warp that fires plays its sound,
// moves the hero to its landing, places the people and loads the map, then changes the music.
// False when the new map cannot be loaded.
bool ApplyWarps(GameState& state);
// The music a map plays when the adventure enters it (an index into GameState::sounds).
int EntryMusic(int map);

// ------------------------------------------------------------------ events

// The talk events, tested in a frame that begins standing still when Z or Enter is down (the
// arrows of the frame already read, so the facing is the new one); each may run its dialogues
// in place, refilling frame.key. kLeave (its sounds stopped) when an event ends the adventure.
AdventureStep RunTalkEvents(GameState& state, AdventureFrame& frame);
// The automatic events, tested in every frame after the warps; the same contract.
AdventureStep RunAutomaticEvents(GameState& state, AdventureFrame& frame);

// ------------------------------------------------------------------ side menu and save

// The menu at the right edge, drawn and acted on while the pointer is at x 901..1024: "セーブ",
// "編成", "特別選手", "スタメン", "ステータス", "終了".
AdventureStep RunSideMenu(GameState& state, const AdventureFrame& frame);
// "編成": the first opponent roster reloaded, the special players back in their own slots, the
// adventure's sounds stopped and the hub's music started, then the team hub. When the hub
// returns the adventure stays silent until a warp or an event plays music.
void OpenTeamHub(GameState& state);
// Writes the adventure save and the special players' file as one set: -1 when both are in
// place, 0 when the adventure save failed, 1 when the special players' file failed (every old
// file is then kept).
int WriteAdventureSave(GameState& state);
