// The game's keyboard scan codes (PC set 1, as the game reads them) for SDL's key positions.
#pragma once

#include <SDL.h>

namespace kit::sdl {

// The game's code (1..255) of the key at this position, or 0 for a key the game has no code
// for. sym is the key the current layout puts there: it tells the keys of a Japanese layout
// ('^', '@', ':') from the US keys at the same places.
int GameScanCode(SDL_Scancode code, SDL_Keycode sym);

}  // namespace kit::sdl
