// Sound handles: loading through the store, playing and stopping through the backend.
#include <new>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/detail/sound_table.h"
#include "platform/detail/store.h"

namespace kit {
namespace {
std::vector<int> gSoundIds;  // handle h is gSoundIds[h - 1], the backend's id

// The file of the sound being loaded. Sounds load in runs (a screen's sounds, between two
// frames), so one buffer serves the run, with room for its largest file: each of its pages is
// touched once rather than once a file, and a fresh page costs far more than the bytes' copy.
// It goes at the next frame.
constexpr std::size_t kReadRoom = 2 << 20;
std::vector<std::uint8_t> gReadBuffer;

int IdOf(int handle) {
  if (handle <= 0 || handle > static_cast<int>(gSoundIds.size())) return -1;
  return gSoundIds[handle - 1];
}
}  // namespace

namespace detail {
void ReleaseSoundTable() {
  gSoundIds.clear();
  ReleaseSoundReadBuffer();
}

void ReleaseSoundReadBuffer() {
  if (gReadBuffer.capacity() != 0) std::vector<std::uint8_t>().swap(gReadBuffer);
}
}  // namespace detail

int LoadSound(const char* path, int buffers) {
  Backend* b = CurrentBackend();
  if (!b) return kNoHandle;
  // Memory running out while a sound loads reads as a sound that cannot be loaded.
  try {
    std::string rel = detail::NormalizePath(path);
    std::vector<std::uint8_t>& bytes = gReadBuffer;
    if (bytes.capacity() < kReadRoom) bytes.reserve(kReadRoom);
    if (rel.empty() || !detail::ReadStoreFile(rel, &bytes)) return kNoHandle;
    gSoundIds.reserve(gSoundIds.size() + 1);
    // The store is safe to read from any thread (the pictures decode from it on workers too).
    auto reread = [rel](std::vector<std::uint8_t>* out) { return detail::ReadStoreFile(rel, out); };
    int id = b->LoadSound(bytes, buffers < 1 ? 1 : buffers, rel, reread);
    if (id < 0) return kNoHandle;
    gSoundIds.push_back(id);
    return static_cast<int>(gSoundIds.size());
  } catch (const std::bad_alloc&) {
    return kNoHandle;
  }
}

void PlaySound(int handle, Play mode) {
  int id = IdOf(handle);
  if (id >= 0) CurrentBackend()->PlaySound(id, mode == Play::Loop);
}

void StopSound(int handle) {
  int id = IdOf(handle);
  if (id >= 0) CurrentBackend()->StopSound(id);
}

bool SoundPlaying(int handle) {
  int id = IdOf(handle);
  return id >= 0 && CurrentBackend()->SoundPlaying(id);
}

}  // namespace kit
