// Team management: the screens of the hero's team, the status view among them.
#pragma once

#include "state/state.h"

// The hero's face, name and money, until "戻る" is clicked or the window is closed.
void ShowStatus(GameState& state);
