// Fixtures shared by the map tests: a game state on the heap, grid files, and test pictures.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "adventure/adventure.h"
#include "support/test_support.h"

namespace map_fixtures {

// A game state with zeroed story flags, standing still, facing down, on `map`.
std::unique_ptr<GameState> MakeState(int map);

// Writes material/ad/map/map<file><suffix>.txt under root: `rows` rows of `width` numbers,
// value(x, y) each, blank-separated, CR LF line ends.
void WriteGrid(const std::string& root, int file, const char* suffix, int width, int rows,
               const std::function<std::string(int x, int y)>& value);
// Writes both grids of file number F, all tiles `tile` and all cells passable.
void WriteOpenMap(const std::string& root, int file, int width, int height, int tile = 0);

// Writes a 480 x 256 sheet material/ad/map/<name> (UTF-8 name) whose tile t is one flat 565
// colour, colour(t).
void WriteSheet(const std::string& root, const std::string& name, const std::function<std::uint16_t(int t)>& colour);

// Test pictures: tile t is one flat colour, TileColour(t); the walking frames of every actor
// are 32 x 32 with their left 16 columns in SpriteColour(actor, frame) and the rest transparent.
std::uint16_t TileColour(int t);
std::uint16_t SpriteColour(int actor, int frame);
void FillTestTiles(GameState& gs);
void FillTestSprites(GameState& gs);

// A first-squad player of the given name (full and short) and practice code, picture "P0".
PlayerRecord TestPlayer(const char* name, int practice);

// The canvas pixel at (x, y), 565.
std::uint16_t Pixel(int x, int y);

}  // namespace map_fixtures
