// The program as the entry point runs it: start-up, global assets, title menu, event catalogue.
#pragma once

#include "state/state.h"

// Runs the whole game on the installed backend: 0 after a normal end, -1 when the kit or a
// global picture fails at start-up.
int RunGame();

// Loads the boot count and the global pictures, sounds and fonts into gAssets: 0, or -1 as soon
// as a picture cannot be loaded. A missing sound keeps -1 and is not reported.
int LoadGlobalAssets();
// Starts decoding the global pictures on worker threads, for LoadGlobalAssets to take (it starts
// them itself when this was not called). Only once the window is open.
void PrefetchGlobalPictures();

// Title menu choices.
enum TitleChoice : int { kTitleNewGame = 0, kTitleContinue = 1, kTitleCatalogue = 2, kTitleQuit = 3 };

// The title menu: the choice 0..3, or -1 once the window has been closed (its music left on).
int RunTitleMenu();

// The list of events seen, each explained while the pointer rests on its title.
void RunEventCatalogue(GameState& state);
