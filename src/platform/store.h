// The file store: game paths (relative CP932, / or \) mapped onto the save folder and the
// shipped data. Internal to the kit.
#pragma once

#include <string>

namespace kit::detail {

// The game path as a relative UTF-8 path ("material/ad/data.bin"), or "" when the name is not
// a safe relative path (absolute, "..", empty, or not valid text).
std::string NormalizePath(const char* gamePath);
// The file a read of the normalized path finds: the save folder's copy when it exists, else
// the shipped one; "" when neither exists.
std::string FindForRead(const std::string& relative);
// Where a write of the normalized path goes (in the save folder).
std::string SavePath(const std::string& relative);

}  // namespace kit::detail
