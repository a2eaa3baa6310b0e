// The authored sources of the maps: sheet legends (one character a tile) and text art, and
// their translation into tile sheets and grid files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/codecs/image.h"
#include "tile_art.h"

namespace content::maps {

// One character of a legend.
struct LegendEntry {
  char ch = 0;
  bool walk = false;     // collision 0, else 1
  bool isVoid = false;   // no tile: the cell stays black
  char like = 0;         // drawn as another character (a person's spot, a warp cell)
  std::string painter;
  std::map<std::string, std::string> args;
  std::string joins;     // characters an autotile counts as its own material
  int firstTile = -1;    // the entry's first tile in the sheet
  int tileCount = 0;
};

struct Legend {
  std::string name;   // file stem, e.g. "town01_a"
  std::string sheet;  // the sheet's file name (UTF-8), e.g. "town01_a.png"
  char ground = '.';
  std::map<std::string, Rgb> colours;
  std::map<char, LegendEntry> entries;
  std::vector<char> order;  // entries in the file's order, which is the sheet's
};

// One grid source: the art of a map and what it writes.
struct MapArt {
  std::string file;     // source file name, for messages
  std::string legend;
  int tileGrid = 0;       // writes mapF.txt; 0 for none
  int collisionGrid = 0;  // writes mapFc.txt; 0 for none
  int width = 0, height = 0;
  std::vector<std::string> rows;  // height rows of width characters, then the rows below
  struct Override {
    int x, y, value;
  };
  std::vector<Override> overrides;  // collision cells set after the art
};

// Parsers; false with a message naming file and line on any mistake.
bool ParseLegend(const std::string& name, const std::string& text, Legend* out, std::string* error);
bool ParseMapArt(const std::string& file, const std::string& text, const std::string& folder, MapArt* out,
                 std::string* error);

// Assigns every entry its tiles and paints the sheet (480 x 256); false when it needs more
// than 480 tiles or names an unknown painter.
bool BuildSheet(Legend& legend, kit::Image* sheet, std::string* error);

// The tile and collision numbers of every cell of the art (rows below the map included).
struct Grids {
  std::vector<std::vector<int>> tiles, collision;
};
bool BuildGrids(const Legend& legend, const MapArt& art, Grids* out, std::string* error);

// A grid as the game reads it: `width` numbers a row, blank-separated, CR LF.
std::string GridText(const std::vector<std::vector<int>>& grid);

}  // namespace content::maps
