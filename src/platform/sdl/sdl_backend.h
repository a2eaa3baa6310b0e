// The SDL backend's one entry point; SDL itself stays inside the library.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace kit {
// A backend on an SDL window with SDL_mixer audio.
std::unique_ptr<Backend> MakeSdlBackend();
}  // namespace kit
