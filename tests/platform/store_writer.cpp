// A writer for the store test to kill at random moments: after one whole round it says "r" on
// standard output, then writes new versions of a single file and of a set of two for ever.
// store_writer <save folder>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/kit.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  kit::SetStoreRoots("", argv[1]);
  constexpr std::size_t kVersionBytes = 64 << 10;
  for (unsigned v = 0;; ++v) {
    const std::string bytes(kVersionBytes, static_cast<char>('B' + v % 20));
    kit::WriteFile("material/ad/data.bin", bytes.data(), bytes.size());
    std::vector<kit::FileWrite> both = {{"material/ad/save/a.txt", bytes.data(), bytes.size()},
                                        {"material/ad/save/b.txt", bytes.data(), bytes.size()}};
    kit::WriteFileSet(both);
    if (v == 0 && write(1, "r", 1) != 1) return 1;
  }
}
