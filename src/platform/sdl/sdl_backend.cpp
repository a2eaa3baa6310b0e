// The SDL backend: window, present, events, audio, message box and text input.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_sound.h"

namespace kit {
namespace {

constexpr int kFrameHz = 60;
// The longest a message box waits for the keys that closed it to be let go.
constexpr Uint64 kReleaseWaitMs = 3000;
// A focus change reaches SDL's key state a little after the box has gone.
constexpr Uint64 kFocusSettleMs = 300;

// Widens 565 frames to a window buffer of 8-bit channels in 32-bit pixels, each channel's high
// bits repeated into its low ones (the colours the frame dumps show). No channel's widened bits
// need both bytes of a pixel at once, so a pixel is high[p >> 8] | low[p & 0xFF].
class Widener {
 public:
  // False for a buffer layout this does not know; SDL's own conversion serves that one.
  bool SetFormat(const SDL_PixelFormat* f) {
    format_ = f->format;
    known_ = f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
    if (!known_) return false;
    for (unsigned byte = 0; byte < 256; ++byte) {
      const unsigned r5 = byte >> 3, gHigh = byte & 7, gLow = byte >> 5, b5 = byte & 31;
      high_[byte] = ((r5 << 3 | r5 >> 2) << f->Rshift) | ((gHigh << 5 | gHigh >> 1) << f->Gshift) | f->Amask;
      low_[byte] = ((gLow << 2) << f->Gshift) | ((b5 << 3 | b5 >> 2) << f->Bshift);
    }
    return true;
  }
  void Convert(const std::uint16_t* src, int width, int height, SDL_Surface* dst) {
    if (dst->format->format != format_ || !known_) SetFormat(dst->format);
    if (!known_) {
      SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB565, src, width * 2, dst->format->format, dst->pixels,
                        dst->pitch);
      return;
    }
    for (int y = 0; y < height; ++y) {
      auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch);
      const std::uint16_t* in = src + static_cast<std::size_t>(y) * width;
      for (int x = 0; x < width; ++x) out[x] = high_[in[x] >> 8] | low_[in[x] & 0xFF];
    }
  }

 private:
  Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
  bool known_ = false;
  std::uint32_t high_[256] = {};
  std::uint32_t low_[256] = {};
};

// The display going away (the X server ended, the user logged out) is the end of the game:
// nothing can be shown or asked any more. Xlib's own handler would call exit(), and the exit
// handlers would tear SDL down, which waits on the dead connection for ever; this one ends the
// process at once instead. No save is ever under way here: the game writes its files between
// frames, never from inside a display call. The process ends by the system call itself: even
// _exit runs a sanitized build's leak check first, which can take seconds.
int DisplayLost(void*) {
  static const char kMessage[] = "window: the display has gone away; the game ends\n";
  ssize_t ignored = ::write(2, kMessage, sizeof(kMessage) - 1);
  (void)ignored;
  ::syscall(SYS_exit_group, 1);
  ::_exit(1);
}

// Installs DisplayLost as Xlib's I/O error handler when SDL talks to an X server. SDL loads
// Xlib itself, so the handler is set through the library SDL has loaded.
void HandleDisplayLoss() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return;
  using IoHandler = int (*)(void*);
  using SetIoHandler = IoHandler (*)(IoHandler);
  if (auto set = reinterpret_cast<SetIoHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(DisplayLost);
  dlclose(xlib);
}

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override { Close(); }

  bool Open(const WindowConfig& config) override;
  void Close() override;
  bool Present(const std::uint16_t* pixels) override;
  bool Pump(InputState& input) override;
  void Sleep(int ms) override {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
  }
  std::uint64_t Ticks() override { return SDL_GetTicks64(); }
  std::uint32_t WallSeconds() override { return static_cast<std::uint32_t>(std::time(nullptr)); }
  void MessageBox(const std::string& textUtf8, const std::string& captionUtf8) override;
  void SetTextInput(bool on) override;

  int LoadSound(const std::vector<std::uint8_t>& bytes, int buffers, const std::string& pathUtf8,
                const SoundReader& reread) override {
    return sounds_.Load(bytes, buffers, pathUtf8, reread);
  }
  void PlaySound(int id, bool loop) override { sounds_.Play(id, loop); }
  void StopSound(int id) override { sounds_.Stop(id); }
  bool SoundPlaying(int id) override { return sounds_.Playing(id); }
  void ReleaseSounds() override { sounds_.ReleaseAll(); }

 private:
  void Handle(const SDL_Event& e, InputState& input);
  void LetGoOfEverything(InputState& input);
  void UpdatePointer(InputState& input);
  void UpdatePads(InputState& input);
  void Pace();
  bool Inactive() const { return !focused_ || minimised_; }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool useSurface_ = false;  // frames go to the window's own buffer, not through a renderer
  Widener widener_;
  bool sdlUp_ = false;
  bool closed_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  bool textInput_ = false;
  bool pacing_ = true;
  int width_ = 1024, height_ = 768;
  Uint64 frequency_ = 1;
  Uint64 gridStart_ = 0;  // 0 until the first present
  Uint64 slot_ = 0;
  std::vector<SDL_Joystick*> pads_;
  InputState* lastInput_ = nullptr;  // the kit's input, cleared after a message box
  sdl::SoundBank sounds_;
};

bool SdlBackend::Open(const WindowConfig& config) {
  if (window_) return true;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "window: cannot start SDL video (%s)\n", SDL_GetError());
    return false;
  }
  sdlUp_ = true;
  // When no display answers (DISPLAY unset, the X server gone or dropping the connection) SDL
  // falls back on its offscreen driver without a word: the game would then run unseen, and never
  // end. That driver is used only when the player names the drivers (SDL_VIDEODRIVER).
  const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!(named && *named) && driver && std::strcmp(driver, "offscreen") == 0) {
    std::fprintf(stderr, "window: no display to open the window on (is DISPLAY set?)\n");
    Close();
    return false;
  }
  HandleDisplayLoss();
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "window: no joypads (%s)\n", SDL_GetError());
  }
  width_ = config.width;
  height_ = config.height;
  // Always a window: the game asks for one, and a fixed 1024 x 768 canvas needs no scaling.
  window_ = SDL_CreateWindow(config.captionUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                             height_, SDL_WINDOW_SHOWN);
  if (window_) {
    // A renderer the player names (SDL_RENDER_DRIVER) is used as asked. Otherwise the canvas goes
    // straight to the window's own buffer (shared memory on X11), with no GL driver loaded:
    // whether an accelerated renderer really is one is known only after its driver, and on a
    // machine without a graphics card a CPU rasteriser and LLVM, have been loaded, and the
    // window's buffer shows a 565 frame in about a millisecond on any display.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
      if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      useSurface_ = SDL_GetWindowSurface(window_) != nullptr;
    }
    // A display with no buffer of its own for a window (Wayland) needs a renderer.
    if (!useSurface_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_) {
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    }
  }
  if (!useSurface_ && !texture_) {
    std::fprintf(stderr, "window: cannot open a %d x %d window (%s)\n", width_, height_, SDL_GetError());
    Close();
    return false;
  }
  // Off until the editor asks, so that Z and Enter always reach the game as keys.
  SDL_StopTextInput();
  textInput_ = false;
  const char* noPacing = std::getenv("HAKKYU_NO_PACING");
  pacing_ = !(noPacing && *noPacing && std::strcmp(noPacing, "0") != 0);
  frequency_ = SDL_GetPerformanceFrequency();
  gridStart_ = 0;
  slot_ = 0;
  // A bare X server may never send a focus event: the window starts active.
  focused_ = true;
  minimised_ = false;
  closed_ = false;
  sounds_.Open();
  return true;
}

#if defined(__SANITIZE_ADDRESS__)
int PinLibrary(dl_phdr_info* info, std::size_t, void*) {
  if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}
#endif

void SdlBackend::Close() {
#if defined(__SANITIZE_ADDRESS__)
  // Sanitized builds only: SDL unloads the graphics driver when the window goes, and the leak
  // checker would then take the driver's own lasting memory for leaks. Keep its code mapped.
  if (window_) dl_iterate_phdr(PinLibrary, nullptr);
#endif
  sounds_.Close();
  for (SDL_Joystick* pad : pads_) SDL_JoystickClose(pad);
  pads_.clear();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  useSurface_ = false;
  window_ = nullptr;
  lastInput_ = nullptr;
  if (sdlUp_) SDL_Quit();
  sdlUp_ = false;
}

bool SdlBackend::Present(const std::uint16_t* pixels) {
  if (closed_ || !window_) return false;
  const int pitch = width_ * static_cast<int>(sizeof(std::uint16_t));
  if (useSurface_) {
    // The surface is the window's: SDL makes it anew if the window's size or format changed.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface && surface->w >= width_ && surface->h >= height_) {
      widener_.Convert(pixels, width_, height_, surface);
      SDL_UpdateWindowSurface(window_);
    }
  } else if (texture_) {
    SDL_UpdateTexture(texture_, nullptr, pixels, pitch);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }
  if (pacing_) Pace();
  return !closed_;
}

// Waits for the next slot of a 60 Hz grid that runs on from the first frame, so frame times do
// not drift; a frame more than a couple of slots late starts a new grid instead of rushing.
void SdlBackend::Pace() {
  Uint64 now = SDL_GetPerformanceCounter();
  if (gridStart_ == 0) {
    gridStart_ = now;
    slot_ = 0;
  }
  ++slot_;
  const Uint64 period = frequency_ / kFrameHz;
  Uint64 target = gridStart_ + slot_ * frequency_ / kFrameHz;
  if (now > target + 2 * period) {
    gridStart_ = now;
    slot_ = 0;
    return;
  }
  while (now < target) {
    Uint64 ms = (target - now) * 1000 / frequency_;
    if (ms == 0) break;  // less than a millisecond early: the grid keeps the average exact
    SDL_Delay(static_cast<Uint32>(ms));
    now = SDL_GetPerformanceCounter();
  }
}

void SdlBackend::LetGoOfEverything(InputState& input) {
  std::memset(input.keys, 0, sizeof input.keys);
  input.buttons = 0;
  input.padButtons = 0;
}

void SdlBackend::Handle(const SDL_Event& e, InputState& input) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (!window_ || e.window.windowID != SDL_GetWindowID(window_)) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Keys let go elsewhere never come back as key-ups.
          focused_ = false;
          LetGoOfEverything(input);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          LetGoOfEverything(input);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          minimised_ = false;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      int code = sdl::GameScanCode(e.key.keysym.scancode, e.key.keysym.sym);
      if (code > 0 && code < 256) input.keys[code] = e.type == SDL_KEYDOWN ? 1 : 0;
      break;
    }
    case SDL_MOUSEMOTION:
      input.mouseX = e.motion.x;
      input.mouseY = e.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        input.buttons |= bit;
      } else {
        input.buttons &= ~bit;
      }
      input.mouseX = e.button.x;
      input.mouseY = e.button.y;
      break;
    }
    case SDL_MOUSEWHEEL: {
      long long steps = e.wheel.y;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      AddWheelSteps(input, steps);
      break;
    }
    case SDL_TEXTINPUT:
      if (textInput_) input.text.emplace_back(e.text.text);
      break;
    case SDL_JOYDEVICEADDED:
      if (SDL_Joystick* pad = SDL_JoystickOpen(e.jdevice.which)) pads_.push_back(pad);
      UpdatePads(input);
      break;
    case SDL_JOYDEVICEREMOVED:
      for (std::size_t i = 0; i < pads_.size(); ++i) {
        if (SDL_JoystickInstanceID(pads_[i]) == e.jdevice.which) {
          SDL_JoystickClose(pads_[i]);
          pads_.erase(pads_.begin() + static_cast<long>(i));
          break;
        }
      }
      UpdatePads(input);
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      UpdatePads(input);
      break;
    default:
      break;
  }
}

void SdlBackend::UpdatePads(InputState& input) {
  int held = 0;
  for (SDL_Joystick* pad : pads_) {
    int n = SDL_JoystickNumButtons(pad);
    for (int b = 0; b < n && b < 31; ++b) {
      if (SDL_JoystickGetButton(pad, b)) held |= 1 << b;
    }
  }
  input.padButtons = held;
}

// The pointer's true position: from the window's events while it is over the window (or
// dragging out of it), from the desktop otherwise, where the window hears no motion.
void SdlBackend::UpdatePointer(InputState& input) {
  if (!window_) return;
  if (SDL_GetMouseFocus() != window_) {
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    input.mouseX = gx - wx;
    input.mouseY = gy - wy;
    input.pointerInside = false;
    return;
  }
  input.pointerInside = input.mouseX >= 0 && input.mouseX < width_ && input.mouseY >= 0 && input.mouseY < height_;
}

bool SdlBackend::Pump(InputState& input) {
  lastInput_ = &input;
  if (closed_ || !window_) return false;
  SDL_Event e;
  for (;;) {
    while (!closed_ && SDL_PollEvent(&e)) Handle(e, input);
    if (closed_ || !Inactive()) break;
    // The game pauses while its window is in the background. The wait leaves SDL's end-of-poll
    // mark in the queue, so the poll above runs again before returning: otherwise the next
    // pump would stop at the mark and hand on the events behind it a frame late.
    while (!closed_ && Inactive()) {
      if (SDL_WaitEventTimeout(&e, 100)) Handle(e, input);
      sounds_.Collect();
    }
  }
  UpdatePointer(input);
  sounds_.Collect();
  return !closed_;
}

void SdlBackend::SetTextInput(bool on) {
  textInput_ = on;
  if (!sdlUp_) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlBackend::MessageBox(const std::string& textUtf8, const std::string& captionUtf8) {
  if (!window_) {
    std::fprintf(stderr, "%s: %s\n", captionUtf8.c_str(), textUtf8.c_str());
    return;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, captionUtf8.c_str(), textUtf8.c_str(), window_) != 0) {
    std::fprintf(stderr, "%s: %s (no message box: %s)\n", captionUtf8.c_str(), textUtf8.c_str(), SDL_GetError());
  }
  // The box had the keyboard: take it back, so the game is not left paused behind it.
  SDL_SetWindowInputFocus(window_);
  SDL_RaiseWindow(window_);

  // Return only when the keys and buttons that closed the box are up again, so that the Enter
  // or click that dismissed it does not act once more on the screen behind. Events stay queued
  // for the next pump; only SDL's key state (brought up to date by the pump) is read here.
  const Uint64 start = SDL_GetTicks64();
  std::vector<bool> heldAtClose;
  Uint32 mouseAtClose = 0;
  for (;;) {
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    Uint32 mouse = SDL_GetGlobalMouseState(nullptr, nullptr) & (SDL_BUTTON_LMASK | SDL_BUTTON_RMASK);
    Uint64 now = SDL_GetTicks64();
    if (heldAtClose.empty()) {
      heldAtClose.assign(static_cast<std::size_t>(count), false);
      for (int i = 0; i < count; ++i) heldAtClose[static_cast<std::size_t>(i)] = state[i] != 0;
      mouseAtClose = mouse;
    }
    bool held = (mouse & mouseAtClose) != 0;
    for (int i = 0; i < count && !held; ++i) held = heldAtClose[static_cast<std::size_t>(i)] && state[i];
    if ((!held && now - start >= kFocusSettleMs) || now - start >= kReleaseWaitMs) break;
    SDL_Delay(10);
  }

  if (!lastInput_) return;
  // Keys let go meanwhile are up for the game too, before its next pump.
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  bool down[256] = {};
  for (int i = 0; i < count; ++i) {
    if (!state[i]) continue;
    SDL_Scancode sc = static_cast<SDL_Scancode>(i);
    int code = sdl::GameScanCode(sc, SDL_GetKeyFromScancode(sc));
    if (code > 0 && code < 256) down[code] = true;
  }
  for (int k = 0; k < 256; ++k) {
    if (!down[k]) lastInput_->keys[k] = 0;
  }
  Uint32 mouse = SDL_GetGlobalMouseState(nullptr, nullptr);
  if (!(mouse & SDL_BUTTON_LMASK)) lastInput_->buttons &= ~1;
  if (!(mouse & SDL_BUTTON_RMASK)) lastInput_->buttons &= ~2;
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace kit

// SDL opens the system's D-Bus library for the screen saver and input methods; that library
// keeps a few allocations until the process ends by design. Tell the leak checker of the
// sanitized builds, so that it reports only our own leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
