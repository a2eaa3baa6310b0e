// What a backend (SDL window or headless driver) supplies to the neutral kit, and the input
// state the backend keeps up to date. Strings crossing this line are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/kit.h"

namespace kit {

struct WindowConfig {
  bool windowed = true;
  int width = 1024;
  int height = 768;
  int colourBits = 16;
  int refreshHz = 60;
  std::string captionUtf8;
};

// The most wheel steps the input holds either way; a backend adds steps with AddWheelSteps.
constexpr int kMaxWheelSteps = 1000000;

// The input as the game sees it; the backend writes it during Pump().
struct InputState {
  std::uint8_t keys[256] = {};  // 1 while down, by scan code
  int mouseX = 0, mouseY = 0;   // client pixels
  int buttons = 0;              // bit 1 left, bit 2 right
  int wheel = 0;                // steps since the game last read them, within +-kMaxWheelSteps
  bool pointerInside = false;   // pointer within the client area
  int padButtons = 0;           // any joypad button held
  std::vector<std::string> text;  // text typed since the editor last read it (UTF-8)
};

// Adds wheel steps to the input's count, saturating at +-kMaxWheelSteps (so no run of events,
// however long, overflows the count).
inline void AddWheelSteps(InputState& input, long long steps) {
  long long sum = static_cast<long long>(input.wheel) + steps;
  if (sum > kMaxWheelSteps) sum = kMaxWheelSteps;
  if (sum < -kMaxWheelSteps) sum = -kMaxWheelSteps;
  input.wheel = static_cast<int>(sum);
}

class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the window; false when it cannot.
  virtual bool Open(const WindowConfig& config) = 0;
  virtual void Close() = 0;

  // Shows a 1024 x 768 RGB565 frame and waits for the next slot of the 60 Hz grid.
  // False once the window has been closed.
  virtual bool Present(const std::uint16_t* pixels) = 0;
  // Handles pending events into input; false once the window has been closed. Does not
  // return while the window is inactive.
  virtual bool Pump(InputState& input) = 0;
  virtual void Sleep(int ms) = 0;
  virtual std::uint64_t Ticks() = 0;         // milliseconds, monotonic
  virtual std::uint32_t WallSeconds() = 0;   // for seeding

  // Modal message box; returns when it is dismissed.
  virtual void MessageBox(const std::string& textUtf8, const std::string& captionUtf8) = 0;
  // Text input (IME) on while the editor runs, off otherwise.
  virtual void SetTextInput(bool on) = 0;

  // Sound. Load takes the file's bytes (MP3); returns an id >= 0, or -1 when they are no MP3.
  // pathUtf8 is for logs only. reread reads the file again, into its argument (false when it
  // cannot), from any thread: a backend may use it rather than keep the bytes of a long sound.
  using SoundReader = std::function<bool(std::vector<std::uint8_t>*)>;
  virtual int LoadSound(const std::vector<std::uint8_t>& bytes, int buffers, const std::string& pathUtf8,
                        const SoundReader& reread) = 0;
  virtual void PlaySound(int id, bool loop) = 0;
  virtual void StopSound(int id) = 0;
  virtual bool SoundPlaying(int id) = 0;
  virtual void ReleaseSounds() = 0;
};

// Installs the backend the kit talks to; the kit owns it from then on.
void InstallBackend(std::unique_ptr<Backend> backend);
Backend* CurrentBackend();

// The two roots of the file store: shipped data (read only) and the player's save folder. The
// game calls it once at start: the save folder is settled (each set of files whole, no temp
// left) before anything reads it, after waiting a few seconds at most for another game's write
// to end. What it found, also kept for SaveFolderAtStart.
SaveFolderState SetStoreRoots(const std::string& shippedRootUtf8, const std::string& saveRootUtf8);
// The save folder of this user: ${XDG_DATA_HOME:-$HOME/.local/share}/hakkyu-owner.
std::string DefaultSaveRoot();
// The shipped data beside the running executable: <exe dir>/data.
std::string DefaultShippedRoot();

// The back buffer, for backends and tests: 1024 x 768 RGB565, row-major.
const std::uint16_t* Canvas();
std::uint16_t* MutableCanvas();

}  // namespace kit
