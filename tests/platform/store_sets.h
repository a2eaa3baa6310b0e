// The set of three files that the store test has store_writer write, in two folders, and what
// the old and the new version of each file hold.
#pragma once

#include <string>

namespace store_sets {

inline constexpr const char* kStepSet[] = {"material/ad/save/a.txt", "material/ad/save/b.txt", "material/save/c.bin"};
inline std::string OldContent(const std::string& path) { return "old " + path; }
inline std::string NewContent(const std::string& path) { return "new " + path; }

}  // namespace store_sets
