// The kit's frame loop, input queries, message box, clock and chance, over the installed backend.
#include <csignal>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/detail/encoding.h"
#include "platform/detail/font.h"
#include "platform/kit.h"
#include "platform/detail/pictures.h"
#include "platform/detail/sound_table.h"

namespace kit {
namespace detail {
InputState gInput;
}  // namespace detail

using detail::gInput;

namespace {

std::unique_ptr<Backend> gBackend;
WindowConfig gConfig;
bool gStarted = false;
bool gClosed = false;
std::uint64_t gStartTicks = 0;

// Inputs held when IgnoreHeldInput was called; each reads as up until it has been released.
std::uint8_t gLatchedKeys[256] = {};
int gLatchedButtons = 0;

bool KeyHeld(int i) {
  if (!gInput.keys[i]) {
    gLatchedKeys[i] = 0;
    return false;
  }
  return gLatchedKeys[i] == 0;
}

int ButtonsHeld() {
  gLatchedButtons &= gInput.buttons;
  return gInput.buttons & ~gLatchedButtons;
}

void ClearLatches() {
  for (std::uint8_t& k : gLatchedKeys) k = 0;
  gLatchedButtons = 0;
}

}  // namespace


void InstallBackend(std::unique_ptr<Backend> backend) {
  if (gStarted) Shutdown();
  gBackend = std::move(backend);
  gClosed = false;
  gInput = InputState{};
  ClearLatches();
}

Backend* CurrentBackend() { return gBackend.get(); }

void SetWindowed(bool windowed) { gConfig.windowed = windowed; }

void SetScreenMode(int width, int height, int colourBits, int refreshHz) {
  gConfig.width = width;
  gConfig.height = height;
  gConfig.colourBits = colourBits;
  gConfig.refreshHz = refreshHz;
}

void SetCaption(const char* text) { gConfig.captionUtf8 = Cp932ToUtf8(text ? text : ""); }

int Start() {
  if (!gBackend || gConfig.width != kScreenWidth || gConfig.height != kScreenHeight) return -1;
  if (gStarted) return 0;
  if (!gBackend->Open(gConfig)) return -1;
  // A write past the file-size limit (ulimit -f) then fails, and the save reports it as on a full
  // disk, instead of the signal ending the game partway.
  ::signal(SIGXFSZ, SIG_IGN);
  // After the window is open: the display's start-up switches the locale for a moment, and the
  // configuration's numbers are read in the locale of the moment.
  detail::PrepareFonts();
  gBackend->SetTextInput(false);
  gStarted = true;
  gClosed = false;
  gInput = InputState{};
  ClearLatches();
  gStartTicks = gBackend->Ticks();
  ClearScreen();
  return 0;
}

void Shutdown() {
  if (!gStarted) return;
  detail::ReleaseSoundTable();
  detail::ReleasePictures();
  detail::CloseFonts();
  gBackend->ReleaseSounds();
  gBackend->Close();
  gStarted = false;
}

void UseBackBuffer() {}

int ShowFrame() {
  if (!gStarted || gClosed) return -1;
  detail::ReleaseSoundReadBuffer();
  if (!gBackend->Present(Canvas())) gClosed = true;
  return gClosed ? -1 : 0;
}

int PumpMessages() {
  if (!gStarted || gClosed) return 1;
  if (!gBackend->Pump(gInput)) gClosed = true;
  // A release ends the ignoring even on a frame in which the screen does not read that input,
  // so a later press always counts.
  ButtonsHeld();
  for (int i = 0; i < 256; ++i) KeyHeld(i);
  return gClosed ? 1 : 0;
}

void Wait(int ms) {
  if (gBackend && ms > 0) gBackend->Sleep(ms);
}

int Millis() { return gBackend ? static_cast<int>(gBackend->Ticks() - gStartTicks) : 0; }

bool KeyDown(int scanCode) { return scanCode >= 0 && scanCode < 256 && KeyHeld(scanCode); }

void GetKeys(std::uint8_t keys[256]) {
  for (int i = 0; i < 256; ++i) keys[i] = KeyHeld(i) ? 1 : 0;
}

void GetMouse(int* x, int* y) {
  if (x) *x = gInput.mouseX;
  if (y) *y = gInput.mouseY;
}

int MouseButtons() { return ButtonsHeld(); }

int WheelSteps() {
  int w = gInput.wheel;
  gInput.wheel = 0;
  return w;
}

bool AnyInput() {
  for (int i = 0; i < 256; ++i) {
    if (KeyHeld(i) && i != key::kCapsLock && i != key::kKana && i != key::kKanji) return true;
  }
  if (gInput.padButtons) return true;
  return ButtonsHeld() != 0 && gInput.pointerInside;
}

void IgnoreHeldInput() {
  for (int i = 0; i < 256; ++i) gLatchedKeys[i] = gInput.keys[i] ? 1 : 0;
  gLatchedButtons = gInput.buttons;
}

void ShowMessage(const char* text, const char* caption) {
  if (!gBackend) return;
  detail::FinishPreparingFonts();
  gBackend->MessageBox(Cp932ToUtf8(text ? text : ""), Cp932ToUtf8(caption ? caption : ""));
}

std::uint32_t NowSeconds() { return gBackend ? gBackend->WallSeconds() : 0; }

}  // namespace kit
