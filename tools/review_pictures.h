// Pictures for the review tools: decoded shipped files as the 565 screen shows them, and PNG
// files written for people to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codecs/image.h"

namespace review {

// Decodes a picture and reduces it to the screen's 565 colours; with keyed, pixels that the
// colour key drops (565 value 0, or mostly transparent) come out transparent. Empty when the
// bytes do not decode.
kit::Image Shown565(const std::vector<std::uint8_t>& bytes, bool keyed);
// Writes a PNG (no alpha); false on failure.
bool SavePng(const std::string& path, const kit::Image& img);

}  // namespace review
