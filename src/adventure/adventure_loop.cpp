// The adventure loop: entry, the frame in its fixed order, walking a tile in four frames,
// collision, the warps between maps with their sounds and music, and the ways out.
#include "adventure/adventure.h"

#include "platform/banned.h"

namespace {

constexpr int kStepFrames = 4;
constexpr int kAnyFacing = -1;
constexpr int kNoSound = -1;
constexpr int kSoundCount = 20;

// One warp: the map and tiles (x1..x2, y1..y2) it fires on, the facing it needs, its sound, the
// landing and the music change (stop one piece, loop another; kNoSound leaves the music).
struct Warp {
  int number;  // as the warps are known, 1..17; the house warps have a row per house
  int map;
  int x1, x2, y1, y2;
  int facing;
  int sound;
  int toMap, toX, toY, toFacing;
  int stopMusic, loopMusic;
};

constexpr Warp kWarps[] = {
    {1, 1, 55, 55, 13, 13, kAnyFacing, kSndDoorOpen, 2, 14, 24, kFacingUp, kBgmOutdoor, kBgmIndoor},
    {2, 2, 13, 14, 25, 25, kAnyFacing, kSndDoorClose, 1, 55, 14, kFacingDown, kBgmIndoor, kBgmOutdoor},
    {3, 1, 55, 55, 38, 38, kAnyFacing, kSndDoorOpen, 3, 14, 24, kFacingUp, kBgmOutdoor, kBgmIndoor},
    {4, 3, 13, 15, 25, 25, kAnyFacing, kSndDoorClose, 1, 55, 39, kFacingDown, kBgmIndoor, kBgmOutdoor},
    {5, 1, 26, 28, 0, 0, kAnyFacing, kSndDoorOpen, 4, 7, 46, kFacingUp, kNoSound, kNoSound},
    {6, 4, 6, 8, 47, 47, kAnyFacing, kSndDoorOpen, 1, 27, 1, kFacingDown, kNoSound, kNoSound},
    {7, 4, 6, 8, -1, -1, kAnyFacing, kSndDoorOpen, 5, 32, 46, kFacingUp, kNoSound, kNoSound},
    {8, 5, 30, 34, 47, 47, kAnyFacing, kSndDoorOpen, 4, 7, 0, kFacingDown, kNoSound, kNoSound},
    {9, 5, 25, 26, 0, 0, kAnyFacing, kSndDoorOpen, 28, 4, 28, kFacingUp, kNoSound, kNoSound},
    {10, 5, 55, 55, 31, 31, kAnyFacing, kNoSound, 6, 6, 12, kFacingUp, kBgmOutdoor, kBgmIndoor},
    {10, 5, 58, 58, 31, 31, kAnyFacing, kNoSound, 7, 6, 12, kFacingUp, kBgmOutdoor, kBgmIndoor},
    {10, 5, 61, 61, 31, 31, kAnyFacing, kNoSound, 8, 6, 12, kFacingUp, kBgmOutdoor, kBgmIndoor},
    {11, 6, 6, 7, 13, 13, kAnyFacing, kNoSound, 5, 55, 32, kFacingDown, kBgmIndoor, kBgmOutdoor},
    {11, 7, 6, 7, 13, 13, kAnyFacing, kNoSound, 5, 58, 32, kFacingDown, kBgmIndoor, kBgmOutdoor},
    {11, 8, 6, 7, 13, 13, kAnyFacing, kNoSound, 5, 61, 32, kFacingDown, kBgmIndoor, kBgmOutdoor},
    {12, 5, 11, 11, 20, 20, kAnyFacing, kSndDoorOpen, 9, 28, 42, kFacingUp, kNoSound, kNoSound},
    {13, 9, 28, 29, 43, 43, kAnyFacing, kSndDoorOpen, 5, 11, 21, kFacingDown, kNoSound, kNoSound},
    {14, 5, 0, 0, 23, 24, kAnyFacing, kSndCutter, 10, 37, 46, kFacingLeft, kNoSound, kNoSound},
    {15, 10, 38, 38, 46, 48, kAnyFacing, kSndCutter, 5, 1, 24, kFacingRight, kNoSound, kNoSound},
    {16, 14, 0, 0, 45, 46, kFacingLeft, kSndCutter, 5, 63, 24, kFacingLeft, kNoSound, kNoSound},
    {17, 28, 4, 5, 29, 29, kFacingDown, kSndCutter, 5, 25, 1, kFacingDown, kNoSound, kNoSound},
};

bool Fires(const Warp& w, const GameState& gs) {
  return gs.currentMap == w.map && gs.heroX >= w.x1 && gs.heroX <= w.x2 && gs.heroY >= w.y1 && gs.heroY <= w.y2 &&
         (w.facing == kAnyFacing || gs.facing == w.facing);
}

void ReportMapFailure() { kit::ShowMessage("画像の読み込みに失敗しました3", "失敗だー3"); }

// The arrows in the order they are tested: when several are down the last one wins.
struct Arrow {
  int code;
  int dx, dy;
  std::uint8_t facing;
};
constexpr Arrow kArrows[] = {
    {kit::key::kLeft, -1, 0, kFacingLeft},
    {kit::key::kRight, 1, 0, kFacingRight},
    {kit::key::kUp, 0, -1, kFacingUp},
    {kit::key::kDown, 0, 1, kFacingDown},
};

// Frame step 3, in a frame that begins standing still: keys, arrows, talk events, collision.
AdventureStep StandingStill(GameState& gs, AdventureFrame& f) {
  kit::GetKeys(f.key);
  for (const Arrow& a : kArrows) {
    if (!f.key[a.code]) continue;
    gs.isMoving = 1;
    gs.stepDx = a.dx;
    gs.stepDy = a.dy;
    gs.facing = a.facing;
  }
  if (f.key[kit::key::kZ] || f.key[kit::key::kEnter]) {
    kit::Wait(50);
    AdventureStep talk = RunTalkEvents(gs, f);
    if (talk != AdventureStep::kGoOn) return talk;
  }
  if (gs.isMoving == 1) {
    if (CellBlocked(gs, gs.heroX + gs.stepDx, gs.heroY + gs.stepDy)) {
      gs.isMoving = 0;  // the hero only turns
    } else {
      gs.stepCount = 0;
    }
  }
  f.scrollX = f.scrollY = 0;
  return AdventureStep::kGoOn;
}

// Frame step 4: the map slides 4 pixels a frame; on the fourth the hero and every person's
// offset move one tile.
void AdvanceStep(GameState& gs, AdventureFrame& f) {
  if (gs.isMoving != 1) return;
  ++gs.stepCount;
  if (gs.stepCount == kStepFrames) {
    gs.isMoving = 0;
    MoveHeroBy(gs, gs.stepDx, gs.stepDy);
    f.scrollX = f.scrollY = 0;
  } else {
    f.scrollX = -(gs.stepDx * kTileSize * gs.stepCount) / kStepFrames;
    f.scrollY = -(gs.stepDy * kTileSize * gs.stepCount) / kStepFrames;
  }
}

bool StartOnMap(const GameState& gs) {
  const MapInfo* map = FindMap(gs.currentMap);
  return map != nullptr && gs.startX >= 0 && gs.startX < map->width && gs.startY >= 0 && gs.startY < map->height;
}

}  // namespace

int EntryMusic(int map) {
  switch (map) {
    case 2: case 3: case 6: case 7: case 8: case 41: return kBgmIndoor;
    case 16: case 17: return kBgmChocolate;
    case 35: case 36: case 37: return kBgmClosedSquare;
    default: return kBgmOutdoor;
  }
}

void MoveHeroBy(GameState& gs, int dx, int dy) {
  gs.heroX += dx;
  gs.heroY += dy;
  for (int s = 0; s < kNpcSlots; ++s) {
    gs.npcOffsetX[s] += dx;
    gs.npcOffsetY[s] += dy;
  }
}

void StopAdventureSounds(GameState& gs) {
  for (int i = 0; i < kSoundCount; ++i) kit::StopSound(gs.sounds[i]);
}

bool ApplyWarps(GameState& gs) {
  for (const Warp& w : kWarps) {
    if (!Fires(w, gs)) continue;
    if (w.sound != kNoSound) kit::PlaySound(gs.sounds[w.sound], kit::Play::Once);
    gs.currentMap = w.toMap;
    gs.heroX = w.toX;
    gs.heroY = w.toY;
    gs.facing = static_cast<std::uint8_t>(w.toFacing);
    PlaceMapNpcs(gs);
    if (!LoadMap(gs)) return false;
    if (w.stopMusic != kNoSound) kit::StopSound(gs.sounds[w.stopMusic]);
    if (w.loopMusic != kNoSound) kit::PlaySound(gs.sounds[w.loopMusic], kit::Play::Loop);
  }
  return true;
}

bool StartAdventure(GameState& gs) {
  if (!LoadSaveTexts(gs)) {
    kit::ShowMessage("画像の読み込みに失敗しました2", "失敗だー2");
    return false;
  }
  // A saved map or tile off the table cannot be entered; neither can a map whose files fail.
  if (!StartOnMap(gs) || !LoadMap(gs)) {
    ReportMapFailure();
    return false;
  }
  gs.heroX = gs.startX;
  gs.heroY = gs.startY;
  // A step cut short by leaving is not resumed: it never had its collision test on this map.
  gs.isMoving = 0;
  gs.stepCount = 0;
  kit::PlaySound(gs.sounds[EntryMusic(gs.currentMap)], kit::Play::Loop);
  PlaceMapNpcs(gs);
  gs.facing = gs.startFacing;
  // The click or key that chose the adventure on the title does not act here.
  kit::IgnoreHeldInput();
  return true;
}

AdventureStep RunAdventureFrame(GameState& gs, AdventureFrame& f) {
  if (kit::PumpMessages() != 0 || kit::KeyDown(kit::key::kEscape)) {
    StopAdventureSounds(gs);
    return AdventureStep::kLeave;
  }
  kit::ClearScreen();
  kit::GetMouse(&f.mouseX, &f.mouseY);
  if (gs.isMoving == 0) {
    AdventureStep step = StandingStill(gs, f);
    if (step != AdventureStep::kGoOn) return step;
  }
  AdvanceStep(gs, f);
  if (!ApplyWarps(gs)) {
    StopAdventureSounds(gs);
    ReportMapFailure();
    return AdventureStep::kFail;
  }
  AdventureStep events = RunAutomaticEvents(gs, f);
  if (events != AdventureStep::kGoOn) return events;
  DrawAdventureMap(gs, f.scrollX, f.scrollY);
  if (f.mouseX >= 901 && f.mouseX <= kit::kScreenWidth) {
    AdventureStep menu = RunSideMenu(gs, f);
    if (menu != AdventureStep::kGoOn) return menu;
  }
  kit::ShowFrame();
  return AdventureStep::kGoOn;
}

int RunAdventure(GameState& gs) {
  if (!StartAdventure(gs)) return -1;
  AdventureFrame frame;
  AdventureStep step = AdventureStep::kGoOn;
  while (step == AdventureStep::kGoOn) step = RunAdventureFrame(gs, frame);
  // The next entry goes on where the hero left, on the map he left on.
  gs.startX = gs.heroX;
  gs.startY = gs.heroY;
  gs.startFacing = gs.facing;
  return step == AdventureStep::kFail ? -1 : 0;
}
