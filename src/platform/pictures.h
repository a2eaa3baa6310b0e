// Picture table internals shared inside the kit (frame dumps, tests, shutdown).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::detail {

// Reads a file of the store by its normalized path.
bool ReadStoreFile(const std::string& relative, std::vector<std::uint8_t>* out);
// A picture made from 565 pixels (tests and tools); returns its handle.
int PictureFromPixels(int width, int height, const std::uint16_t* pixels);
void ReleasePictures();

}  // namespace kit::detail
