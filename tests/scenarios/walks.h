// Walking the shipped maps in scenario tests: the warps as the player meets them, the collision
// grids read by the game's own loader, and the shortest walk between tiles as runs of one arrow.
#pragma once

#include <string>
#include <vector>

#include "platform/kit.h"

namespace walks {

const std::string kSaveFile = "material/ad/data.bin";
extern const std::string kSpecialsFile;  // material/ad/save/特別選手.txt (UTF-8)
inline std::string Music(const char* name) { return std::string("material/sound/") + name + ".mp3"; }
const std::string kOutdoor = Music("ashitaetudukusora"), kIndoor = Music("tw037");
const std::string kDoorOpen = Music("Room_door"), kDoorClose = Music("Room_door_C"), kCutter = Music("Cutter");
const std::string kTitleMusic = Music("opening"), kClick = Music("click");

struct Cell {
  int x, y;
  friend auto operator<=>(const Cell&, const Cell&) = default;
};

// The warps as the player meets them: where each fires, and where it puts the hero.
struct WarpCase {
  int number;
  int map;
  std::vector<Cell> cells;
  int to, x, y, facing;
  std::string sound;  // "" for none
  std::string music;  // what loops after it
};
const std::vector<WarpCase>& Warps();
// Warp `number`, from map `from` (0: any) to map `to` (0: any).
const WarpCase& FindWarp(int number, int from = 0, int to = 0);

// The collision grids of the shipped maps the walks cross, the thugs beaten (story flag 2 = 1),
// loaded once by the game's own loader. The first call starts and stops a kit of its own: make
// it before the game under test starts.
class Grids {
 public:
  static bool Blocked(int map, Cell c);
};

struct Move {
  int code, dx, dy;
};
constexpr Move kMoves[] = {{kit::key::kLeft, -1, 0}, {kit::key::kRight, 1, 0}, {kit::key::kUp, 0, -1},
                           {kit::key::kDown, 0, 1}};

// One arrow held for whole tiles.
struct Leg {
  int key;
  int tiles;
};
struct Route {
  std::vector<Leg> legs;
  Cell reached;
};
// The shortest walk on `map` from `from` to any of `to`, around the cells of the map's other
// warps; it fails the test when there is none.
Route RouteTo(int map, Cell from, const std::vector<Cell>& to);

}  // namespace walks
