// Shared by the fuzz targets of the game's loaders: a scratch save folder the kit reads from,
// fuzzed files put into it through the kit's own writes, and the input cut into files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/backend.h"
#include "platform/detail/store.h"
#include "platform/kit.h"
#include "state/state.h"

namespace fuzz {

// The kit's store on a fresh scratch folder (in memory where the machine has one) as both roots,
// once per process; the folder goes when the process ends.
inline void UseScratchStore() {
  static std::string folder;
  if (!folder.empty()) return;
  std::string pattern = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/hakkyu-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) Require(false, "a scratch folder can be made");
  folder = pattern;
  kit::SetStoreRoots(folder, folder);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
}

// Puts bytes at a game path of the save folder.
inline void PutFile(const char* gamePath, const std::string& bytes) {
  Require(kit::WriteFile(gamePath, bytes.data(), bytes.size()), "a scratch file can be written");
}

// Takes a file away, as a player's missing file.
inline void RemoveFile(const char* gamePath) {
  const std::string path = kit::detail::SavePath(kit::detail::NormalizePath(gamePath));
  if (!path.empty()) ::unlink(path.c_str());
}

// The input cut at NUL bytes into at most `count` parts; parts the input does not reach are
// missing (nullptr), so a fuzzed set can lack any of its files.
inline std::vector<std::unique_ptr<std::string>> Parts(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::vector<std::unique_ptr<std::string>> parts(count);
  std::size_t k = 0, start = 0;
  for (std::size_t i = 0; i <= size && k < count; ++i) {
    if (i == size || (data[i] == 0 && k + 1 < count)) {
      parts[k++] = std::make_unique<std::string>(reinterpret_cast<const char*>(data) + start, i - start);
      start = i + 1;
    }
  }
  return parts;
}

// Puts each part at its path, and removes the file of every missing part.
inline void PutParts(const std::vector<std::unique_ptr<std::string>>& parts, const char* const* paths) {
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (parts[k]) {
      PutFile(paths[k], *parts[k]);
    } else {
      RemoveFile(paths[k]);
    }
  }
}

// A field of `capacity` bytes holds a terminated string.
template <std::size_t N>
bool Terminated(const char (&field)[N]) {
  return std::memchr(field, 0, N) != nullptr;
}

// The state the game starts with, made once: every loader works on a copy of it.
inline const GameState& Pristine() {
  static const GameState* state = [] {
    UseScratchStore();
    return new GameState();
  }();
  return *state;
}

}  // namespace fuzz
