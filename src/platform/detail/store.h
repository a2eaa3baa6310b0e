// The file store: game paths (relative CP932, / or \) mapped onto the save folder and the
// shipped data. Internal to the kit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::detail {

// The game path as a relative UTF-8 path ("material/ad/data.bin"), or "" when the name is not
// a safe relative path (absolute, "..", empty, or not valid text).
std::string NormalizePath(const char* gamePath);
// The file a read of the normalized path finds: the save folder's copy when it exists, else
// the shipped one; "" when neither exists.
std::string FindForRead(const std::string& relative);
// Where a write of the normalized path goes (in the save folder).
std::string SavePath(const std::string& relative);
// Reads the whole file a read of the normalized path finds; false when there is none or it
// cannot be read.
bool ReadStoreFile(const std::string& relative, std::vector<std::uint8_t>* out);

}  // namespace kit::detail
