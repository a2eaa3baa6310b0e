// The benchmarks' start-up: the headless kit over the generated data with a save folder of its
// own, and the shipped team loaded as the game loads it.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "match/roster_loader.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"

// Ends the program, naming it, when the shipped team does not load. The script is the input
// (a pointer position the measured frames read, say).
inline std::unique_ptr<GameState> StartOnShippedData(const char* program, kit::headless::Script script = {}) {
  // The save folder lasts as long as the program and goes with it, whatever was written there.
  struct SaveFolder {
    std::string path;
    SaveFolder() {
      char pattern[] = "/tmp/hakkyu-bench-XXXXXX";
      if (const char* made = ::mkdtemp(pattern)) path = made;
    }
    ~SaveFolder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  };
  static const SaveFolder save;
  kit::headless::InstallHeadless(std::move(script));
  kit::SetStoreRoots(HAKKYU_DATA_DIR, save.path.empty() ? "/nonexistent" : save.path.c_str());
  kit::Start();
  std::unique_ptr<GameState> g = match_test::LoadShippedGame();
  if (!g) {
    std::fprintf(stderr, "%s: the shipped team files do not load from %s\n", program, HAKKYU_DATA_DIR);
    std::exit(1);
  }
  kit::SeedRand(1);
  return g;
}
