// The SDL backend: window, present, events, audio, message box and text input.
#include "platform/sdl/sdl_backend.h"

namespace kit {
std::unique_ptr<Backend> MakeSdlBackend() { return nullptr; }
}  // namespace kit
