// The one set of global assets: the shell loads it at start-up, every screen reads it.
#include "state/state.h"

#include "platform/banned.h"

GlobalAssets gAssets;
