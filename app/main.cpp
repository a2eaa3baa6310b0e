// Entry point: the SDL backend and the store's two roots, then the game.
#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/shell.h"

#include "platform/banned.h"

int main() {
  kit::InstallBackend(kit::MakeSdlBackend());
  kit::SetStoreRoots(kit::DefaultShippedRoot(), kit::DefaultSaveRoot());
  return RunGame();
}
