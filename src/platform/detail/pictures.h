// Picture table internals shared inside the kit (frame dumps, tests, shutdown). Internal to the kit.
#pragma once

#include <cstdint>

namespace kit::detail {

// A picture made from 565 pixels (tests and tools); returns its handle.
int PictureFromPixels(int width, int height, const std::uint16_t* pixels);
void ReleasePictures();

}  // namespace kit::detail
