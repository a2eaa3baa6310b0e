// A save's time on disk: the hub's set of four files (the team file of about 10 KB, the date, the
// season statistics, the event flags) put in place as one set, against the same four files each
// replaced alone. Wall time: the syncs are the cost.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/backend.h"
#include "platform/kit.h"

namespace {

// The hub's four files, at their sizes in the shipped save.
struct Contents {
  std::vector<std::string> bytes;
  std::vector<kit::FileWrite> files;
  Contents() {
    const char* paths[] = {"./material/ad/save/主人公チーム.txt", "./material/ad/save/各種データ.txt",
                           "./material/ad/save/成績.txt", "./material/save/データ.bin"};
    const std::size_t sizes[] = {10772, 11, 5100, 15};
    for (std::size_t i = 0; i < 4; ++i) bytes.emplace_back(sizes[i], static_cast<char>('a' + i));
    for (std::size_t i = 0; i < 4; ++i) files.push_back({paths[i], bytes[i].data(), bytes[i].size()});
  }
};

// A save folder on disk (where the game's is: a folder in memory would make the syncs free),
// for the program's run, removed at its end.
const Contents& InSaveFolder() {
  struct Folder {
    std::string path;
    Folder() {
      char pattern[] = "/var/tmp/hakkyu-bench-store-XXXXXX";
      if (const char* made = ::mkdtemp(pattern)) path = made;
      kit::SetStoreRoots("", path);
    }
    ~Folder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  static const Contents contents;
  return contents;
}

double NowSeconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each iteration writes the set, then the four files alone, and times both: the two share the
// disk's moment, so their ratio holds on a busy machine where their times do not.
void BM_SaveSetOfFour(benchmark::State& state) {
  const Contents& c = InSaveFolder();
  double set = 0, alone = 0;
  for (auto _ : state) {
    const double start = NowSeconds();
    if (kit::WriteFileSet(c.files) != -1) state.SkipWithError("the set was not written");
    const double between = NowSeconds();
    for (const kit::FileWrite& f : c.files) {
      if (!kit::WriteFile(f.path, f.data, f.size)) state.SkipWithError("a file was not written");
    }
    set += between - start;
    alone += NowSeconds() - between;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["set_ms"] = set * 1000 / n;
  state.counters["alone_ms"] = alone * 1000 / n;
  state.counters["set_per_alone"] = set / alone;
}
BENCHMARK(BM_SaveSetOfFour)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace
