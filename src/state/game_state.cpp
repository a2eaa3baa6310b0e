// GameState construction and the new-game reset.
#include <cstring>

#include "state/state.h"

#include "platform/banned.h"

GameState::GameState() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}
