// A writer for the store test to stop. Two ways:
//   store_writer <save folder>
//     after one whole round it says "r" (a line) on standard output, then writes new versions
//     of a single file and of a set of two for ever (to be killed at random moments);
//   store_writer <save folder> <step> kill|pause [refuse]
//     writes the set of three files of kStepSet once, saying each step of the write on standard
//     output as it is done ("temp 0", "linked", "commit", "rename 1", "synced"); after step number
//     <step> (from 1) it kills itself, or waits until its standard input closes. With refuse, the
//     disk refuses the set's last rename (EIO), and the writer undoes the first two.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/detail/store.h"
#include "platform/kit.h"
#include "store_sets.h"

namespace {

int WriteForEver() {
  constexpr std::size_t kVersionBytes = 64 << 10;
  for (unsigned v = 0;; ++v) {
    const std::string bytes(kVersionBytes, static_cast<char>('B' + v % 20));
    kit::WriteFile("material/ad/data.bin", bytes.data(), bytes.size());
    std::vector<kit::FileWrite> both = {{"material/ad/save/a.txt", bytes.data(), bytes.size()},
                                        {"material/ad/save/b.txt", bytes.data(), bytes.size()}};
    kit::WriteFileSet(both);
    if (v == 0 && write(1, "r\n", 2) != 2) return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc == 3 || argc > 5) return 2;
  kit::SetStoreRoots("", argv[1]);
  if (argc == 2) return WriteForEver();

  const int stopAt = std::atoi(argv[2]);
  const bool pause = std::string(argv[3]) == "pause";
  int steps = 0;
  kit::detail::SetStoreStepHook([&](kit::detail::StoreStep step, int index) {
    const char* name = kit::detail::StoreStepName(step);
    char line[32];
    int n = index >= 0 ? std::snprintf(line, sizeof(line), "%s %d\n", name, index)
                       : std::snprintf(line, sizeof(line), "%s\n", name);
    if (write(1, line, static_cast<std::size_t>(n)) != n) std::_Exit(1);
    if (++steps != stopAt) return;
    if (!pause) raise(SIGKILL);
    char c;
    while (read(0, &c, 1) > 0) {
    }
  });
  if (argc == 5) {
    kit::detail::SetStoreFaultHook([renames = 0](kit::detail::StoreFault call) mutable {
      return call == kit::detail::StoreFault::kRename && ++renames == 3 ? EIO : 0;
    });
  }
  std::vector<std::string> contents;
  std::vector<kit::FileWrite> set;
  for (const char* path : store_sets::kStepSet) contents.push_back(store_sets::NewContent(path));
  for (std::size_t i = 0; i < contents.size(); ++i) {
    set.push_back({store_sets::kStepSet[i], contents[i].data(), contents[i].size()});
  }
  return kit::WriteFileSet(set) < 0 ? 0 : 3;
}
