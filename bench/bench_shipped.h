// The benchmarks' start-up: the headless kit over the generated data with a save folder of its
// own, and the shipped team loaded as the game loads it.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "match/roster_loader.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"

// Ends the program, naming it, when the shipped team does not load. The script is the input
// (a pointer position the measured frames read, say).
inline std::unique_ptr<GameState> StartOnShippedData(const char* program, kit::headless::Script script = {}) {
  char pattern[] = "/tmp/hakkyu-bench-XXXXXX";
  const char* save = ::mkdtemp(pattern);
  kit::headless::InstallHeadless(std::move(script));
  kit::SetStoreRoots(HAKKYU_DATA_DIR, save ? save : "/nonexistent");
  kit::Start();
  std::unique_ptr<GameState> g = match_test::LoadShippedGame();
  if (!g) {
    std::fprintf(stderr, "%s: the shipped team files do not load from %s\n", program, HAKKYU_DATA_DIR);
    std::exit(1);
  }
  kit::SeedRand(1);
  return g;
}
