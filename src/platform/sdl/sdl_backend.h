// The SDL backend's one entry point; SDL itself stays inside the library.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace kit {
// A backend on an SDL window with SDL_mixer audio. Present paces on a fixed 60 Hz grid unless
// the environment variable HAKKYU_NO_PACING is set (to anything but "0") when the window opens:
// for measurements only.
std::unique_ptr<Backend> MakeSdlBackend();
}  // namespace kit
