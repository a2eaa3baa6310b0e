// The SDL backend on a virtual X display: window, frames, keys, pointer, focus, sound, close.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <lame/lame.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_sound.h"
#include "support/test_support.h"

#if defined(HAKKYU_TEST_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <link.h>
#endif

namespace {

using testing_support::U8;

// seconds of a 440 Hz tone, encoded by LAME (44.1 kHz mono).
std::vector<std::uint8_t> ToneMp3(double seconds) {
  lame_t lame = lame_init();
  lame_set_in_samplerate(lame, 44100);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_set_quality(lame, 7);
  lame_init_params(lame);
  const int n = static_cast<int>(seconds * 44100);
  std::vector<short> pcm(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) pcm[static_cast<std::size_t>(i)] = static_cast<short>(8000 * std::sin(i * 0.0627));
  std::vector<std::uint8_t> out(static_cast<std::size_t>(n) * 5 / 4 + 16384);
  int len = lame_encode_buffer(lame, pcm.data(), pcm.data(), n, out.data(), static_cast<int>(out.size()));
  len += lame_encode_flush(lame, out.data() + len, static_cast<int>(out.size()) - len);
  lame_close(lame);
  out.resize(static_cast<std::size_t>(len > 0 ? len : 0));
  return out;
}

std::string AsString(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The one window the backend opened.
SDL_Window* GameWindow() {
  for (Uint32 id = 1; id < 1000; ++id) {
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  }
  return nullptr;
}

void PushKey(SDL_Scancode code, SDL_Keycode sym, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = GameWindow() ? SDL_GetWindowID(GameWindow()) : 0;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = sym;
  SDL_PushEvent(&e);
}

void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(GameWindow());
  e.window.event = event;
  SDL_PushEvent(&e);
}

// Polls until cond holds, for at most about ten seconds (the X server answers asynchronously).
template <class Cond>
bool Eventually(Cond cond, int attempts = 1000) {
  for (int i = 0; i < attempts; ++i) {
    if (cond()) return true;
    SDL_Delay(10);
  }
  return cond();
}

// Sets an environment variable (nullptr: removes it) until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(had_ ? old_.c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const char* value) {
    if (value) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::string old_;
  bool had_ = false;
};

class SdlSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    // The build requires Xvfb and ctest runs this test under scripts/with-xvfb: no display is a
    // failure, not a skip.
    ASSERT_TRUE(display && *display) << "no X display: run this test under scripts/with-xvfb";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

TEST_F(SdlSmoke, KitRunsOnTheWindowUntilItCloses) {
  testing_support::TempDir dir;
  testing_support::WriteFixture(dir.Path(), "material/sound/blip.mp3", AsString(ToneMp3(0.5)));
  testing_support::WriteFixture(dir.Path(), "material/sound/text.mp3", "this is no sound at all\n");
  kit::InstallBackend(kit::MakeSdlBackend());
  kit::SetStoreRoots(dir.Path(), dir.Path() + "/save");
  kit::SetWindowed(true);
  kit::SetScreenMode(1024, 768, 16, 60);
  kit::SetCaption("白球オーナー道！");
  ASSERT_EQ(kit::Start(), 0);

  SDL_Window* window = GameWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(window)), U8(u8"白球オーナー道！"));
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_FALSE(SDL_IsTextInputActive()) << "Z and Enter must reach the game as keys";

  for (int frame = 0; frame < 3; ++frame) {
    kit::FillRect(100 + frame * 10, 100, 300, 200, 0x7FFFD4);
    EXPECT_EQ(kit::ShowFrame(), 0);
    EXPECT_EQ(kit::PumpMessages(), 0);
  }

  PushKey(SDL_SCANCODE_Z, SDLK_z, true);
  EXPECT_EQ(kit::PumpMessages(), 0);
  EXPECT_TRUE(kit::KeyDown(kit::key::kZ));
  EXPECT_TRUE(kit::AnyInput());
  PushKey(SDL_SCANCODE_Z, SDLK_z, false);
  EXPECT_EQ(kit::PumpMessages(), 0);
  EXPECT_FALSE(kit::KeyDown(kit::key::kZ));

  int blip = kit::LoadSound("material/sound/blip.mp3");
  ASSERT_NE(blip, kit::kNoHandle);
  EXPECT_EQ(kit::LoadSound("material/sound/text.mp3"), kit::kNoHandle);
  kit::PlaySound(blip, kit::Play::Once);
  EXPECT_TRUE(kit::SoundPlaying(blip));
  kit::PlaySound(blip, kit::Play::Loop);
  kit::StopSound(blip);
  EXPECT_FALSE(kit::SoundPlaying(blip));
  kit::PlaySound(blip, kit::Play::Loop);

  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(kit::PumpMessages(), 0);
    EXPECT_EQ(kit::ShowFrame(), -1);
  }
  kit::Shutdown();
  kit::Shutdown();
  EXPECT_EQ(GameWindow(), nullptr);
}

TEST_F(SdlSmoke, QuitClosesTheWindowToo) {
  auto backend = kit::MakeSdlBackend();
  ASSERT_TRUE(backend->Open(kit::WindowConfig{}));
  kit::InputState input;
  std::vector<std::uint16_t> canvas(1024 * 768, 0xF800);
  EXPECT_TRUE(backend->Present(canvas.data()));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(backend->Pump(input));
  EXPECT_FALSE(backend->Pump(input));
  EXPECT_FALSE(backend->Present(canvas.data()));
  backend->Close();
  backend->Close();
}

// With no display to reach, SDL would open its window offscreen, where nobody sees it: the game
// gets no window instead, unless the player names that driver.
TEST_F(SdlSmoke, WithNoDisplayNoWindowOpens) {
  testing_support::TempDir noCompositor;
  ScopedEnv noX("DISPLAY", nullptr), noWayland("WAYLAND_DISPLAY", nullptr),
      runtime("XDG_RUNTIME_DIR", noCompositor.Path().c_str());
  auto backend = kit::MakeSdlBackend();
  EXPECT_FALSE(backend->Open(kit::WindowConfig{}));
  ScopedEnv named("SDL_VIDEODRIVER", "offscreen");
  ASSERT_TRUE(backend->Open(kit::WindowConfig{}));
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
  backend->Close();
}

struct KeyCase {
  SDL_Scancode scancode;
  SDL_Keycode sym;
  int code;
};

TEST_F(SdlSmoke, KeysArriveByTheGamesScanCodes) {
  auto backend = kit::MakeSdlBackend();
  ASSERT_TRUE(backend->Open(kit::WindowConfig{}));
  kit::InputState input;
  const KeyCase cases[] = {
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1},       {SDL_SCANCODE_1, SDLK_1, 2},
      {SDL_SCANCODE_0, SDLK_0, 11},                {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 14},
      {SDL_SCANCODE_R, SDLK_r, 19},                {SDL_SCANCODE_T, SDLK_t, 20},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 28},      {SDL_SCANCODE_A, SDLK_a, 30},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 42},      {SDL_SCANCODE_Z, SDLK_z, 44},
      {SDL_SCANCODE_M, SDLK_m, 50},                {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 54},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 57},        {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 58},
      {SDL_SCANCODE_F1, SDLK_F1, 59},              {SDL_SCANCODE_F12, SDLK_F12, 88},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 156}, {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 157},
      {SDL_SCANCODE_RALT, SDLK_RALT, 184},         {SDL_SCANCODE_HOME, SDLK_HOME, 199},
      {SDL_SCANCODE_UP, SDLK_UP, 200},             {SDL_SCANCODE_LEFT, SDLK_LEFT, 203},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 205},       {SDL_SCANCODE_DOWN, SDLK_DOWN, 208},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 211},     {SDL_SCANCODE_EQUALS, SDLK_EQUALS, 13},
      {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, 26},
      // A Japanese keyboard and layout.
      {SDL_SCANCODE_EQUALS, SDLK_CARET, 144},      {SDL_SCANCODE_LEFTBRACKET, SDLK_AT, 145},
      {SDL_SCANCODE_APOSTROPHE, SDLK_COLON, 146},  {SDL_SCANCODE_INTERNATIONAL2, 0, 112},
      {SDL_SCANCODE_INTERNATIONAL4, 0, 121},       {SDL_SCANCODE_INTERNATIONAL5, 0, 123},
      {SDL_SCANCODE_INTERNATIONAL3, 0, 125},       {SDL_SCANCODE_LANG5, 0, 148},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
    PushKey(c.scancode, c.sym, true);
    ASSERT_TRUE(backend->Pump(input));
    EXPECT_EQ(input.keys[c.code], 1) << "code " << c.code;
    PushKey(c.scancode, c.sym, false);
    ASSERT_TRUE(backend->Pump(input));
    EXPECT_EQ(input.keys[c.code], 0) << "code " << c.code;
  }
}

TEST_F(SdlSmoke, ButtonsWheelAndTextInput) {
  auto backend = kit::MakeSdlBackend();
  ASSERT_TRUE(backend->Open(kit::WindowConfig{}));
  kit::InputState input;
  auto button = [](Uint8 which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(GameWindow());
    e.button.button = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  };
  const struct {
    Uint8 button;
    bool down;
    int held;
  } clicks[] = {{SDL_BUTTON_LEFT, true, 1},   {SDL_BUTTON_RIGHT, true, 3},   {SDL_BUTTON_MIDDLE, true, 3},
                {SDL_BUTTON_LEFT, false, 2},  {SDL_BUTTON_MIDDLE, false, 2}, {SDL_BUTTON_RIGHT, false, 0}};
  for (const auto& c : clicks) {
    button(c.button, c.down);
    ASSERT_TRUE(backend->Pump(input));
    EXPECT_EQ(input.buttons, c.held);
  }

  auto wheel = [](int y, bool flipped) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(GameWindow());
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
  };
  wheel(2, false);
  wheel(-1, false);
  ASSERT_TRUE(backend->Pump(input));
  EXPECT_EQ(input.wheel, 1);
  wheel(1, true);  // a "natural scrolling" pad: its steps count the other way
  ASSERT_TRUE(backend->Pump(input));
  EXPECT_EQ(input.wheel, 0);
  // Counts past anything a wheel sends saturate, whichever way they are flipped.
  wheel(INT_MAX, false);
  wheel(INT_MAX, false);
  ASSERT_TRUE(backend->Pump(input));
  EXPECT_EQ(input.wheel, kit::kMaxWheelSteps);
  wheel(INT_MIN, true);
  ASSERT_TRUE(backend->Pump(input));
  EXPECT_EQ(input.wheel, kit::kMaxWheelSteps);
  wheel(INT_MIN, false);
  wheel(INT_MIN, false);
  ASSERT_TRUE(backend->Pump(input));
  EXPECT_EQ(input.wheel, -kit::kMaxWheelSteps);
  input.wheel = 0;

  auto type = [](const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(GameWindow());
    std::strncpy(e.text.text, utf8.c_str(), sizeof e.text.text - 1);
    SDL_PushEvent(&e);
  };
  type("z");
  ASSERT_TRUE(backend->Pump(input));
  EXPECT_TRUE(input.text.empty()) << "text input is off outside the editor";
  backend->SetTextInput(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  type(U8(u8"もち"));
  ASSERT_TRUE(backend->Pump(input));
  EXPECT_EQ(input.text, std::vector<std::string>{U8(u8"もち")});
  backend->SetTextInput(false);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlSmoke, PointerIsTrackedInsideAndOutsideTheWindow) {
  auto backend = kit::MakeSdlBackend();
  ASSERT_TRUE(backend->Open(kit::WindowConfig{}));
  kit::InputState input;
  SDL_Window* window = GameWindow();
  SDL_WarpMouseInWindow(window, 100, 200);
  ASSERT_TRUE(Eventually([&] {
    backend->Pump(input);
    return SDL_GetMouseFocus() == window;
  })) << "the X server never reported the pointer in the window";
  EXPECT_TRUE(Eventually([&] {
    backend->Pump(input);
    return input.mouseX == 100 && input.mouseY == 200 && input.pointerInside;
  })) << input.mouseX << "," << input.mouseY;

  // A point right of the window, on the 1280 x 1024 virtual screen.
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(window, &wx, &wy);
  const int outX = wx + 1024 + 30, outY = wy + 50;
  ASSERT_LT(outX, 1280);
  SDL_WarpMouseGlobal(outX, outY);
  EXPECT_TRUE(Eventually([&] {
    backend->Pump(input);
    SDL_GetWindowPosition(window, &wx, &wy);
    return input.mouseX == outX - wx && input.mouseY == outY - wy;
  })) << input.mouseX << "," << input.mouseY;
  EXPECT_GE(input.mouseX, 1024);
  EXPECT_FALSE(input.pointerInside);
}

// Pump does not return while the window is in the background; closing it ends the wait.
TEST_F(SdlSmoke, PumpWaitsWhileTheWindowIsInactive) {
  auto backend = kit::MakeSdlBackend();
  ASSERT_TRUE(backend->Open(kit::WindowConfig{}));
  kit::InputState input;
  // With no window manager SDL gives its new window the focus itself; that focus reaches the
  // window whenever the X server gets to it. Wait for it, so that no focus of the server's own
  // comes in the middle of a case.
  ASSERT_TRUE(Eventually([&] {
    backend->Pump(input);
    return SDL_GetKeyboardFocus() == GameWindow();
  }));
  const struct {
    Uint8 away, back;
  } cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
               {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.away));
    input.keys[kit::key::kEnter] = 1;
    std::atomic<bool> sentBack{false};
    PushWindowEvent(c.away);
    std::thread helper([&] {
      SDL_Delay(200);
      sentBack = true;
      PushWindowEvent(c.back);
    });
    EXPECT_TRUE(backend->Pump(input));
    EXPECT_TRUE(sentBack) << "Pump returned while the window was inactive";
    EXPECT_EQ(input.keys[kit::key::kEnter], 0) << "keys let go elsewhere must not stay down";
    helper.join();
  }

  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  std::thread closer([] {
    SDL_Delay(100);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  });
  EXPECT_FALSE(backend->Pump(input));
  closer.join();
  EXPECT_FALSE(backend->Pump(input));
}

TEST_F(SdlSmoke, SoundBuffersAndLazyMusic) {
  kit::sdl::SoundBank bank;
  ASSERT_TRUE(bank.Open());
  int blip = bank.Load(ToneMp3(0.5), 3, "blip.mp3");
  ASSERT_GE(blip, 0);
  EXPECT_EQ(bank.Load(std::vector<std::uint8_t>(4000, 0x55), 3, "noise.mp3"), -1);
  // A short sound decodes in the background right after its load; a play asked for before the
  // decode is done starts when it is.
  int early = bank.Load(ToneMp3(0.5), 3, "early.mp3");
  bank.Play(early, false);
  EXPECT_TRUE(bank.Playing(early));
  EXPECT_TRUE(Eventually([&] { return Mix_Playing(-1) == 1; }));
  bank.Stop(early);
  EXPECT_TRUE(Eventually([&] { return bank.Decoded(blip); }));

  // Three buffers: a fourth play while three run restarts the oldest instead of a fourth channel.
  for (int i = 0; i < 4; ++i) bank.Play(blip, i % 2 == 0);
  EXPECT_EQ(Mix_Playing(-1), 3);
  EXPECT_TRUE(bank.Playing(blip));
  bank.Stop(blip);
  EXPECT_FALSE(bank.Playing(blip));
  EXPECT_EQ(Mix_Playing(-1), 0);

  // Music is kept as its file until played, and its audio freed when no play runs.
  int music = bank.Load(ToneMp3(9.0), 3, "music.mp3");
  ASSERT_GE(music, 0);
  EXPECT_FALSE(bank.Decoded(music));
  bank.Play(music, true);
  EXPECT_TRUE(bank.Playing(music)) << "a play waiting for its decode counts as playing";
  EXPECT_TRUE(Eventually([&] { return Mix_Playing(-1) == 1; }));
  EXPECT_TRUE(bank.Decoded(music));
  bank.Collect();
  EXPECT_TRUE(bank.Decoded(music)) << "freed while playing";
  bank.Stop(music);
  EXPECT_FALSE(bank.Playing(music));
  bank.Collect();
  EXPECT_FALSE(bank.Decoded(music));

  // Stopped before its decode finished: it must not start afterwards.
  bank.Play(music, false);
  bank.Stop(music);
  EXPECT_TRUE(Eventually([&] { return bank.Decoded(music); }));
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(bank.Playing(music));

  // Music that can read its file again keeps no bytes: each decode reads the file; one that can
  // no longer be read stays silent.
  bank.Collect();
  const std::vector<std::uint8_t> file = ToneMp3(9.0);
  std::atomic<int> reads{0};
  std::atomic<bool> readable{true};
  int reread = bank.Load(file, 3, "reread.mp3", [&](std::vector<std::uint8_t>* out) {
    ++reads;
    if (!readable) return false;
    *out = file;
    return true;
  });
  ASSERT_GE(reread, 0);
  EXPECT_EQ(reads, 0);
  for (int round = 1; round <= 2; ++round) {
    bank.Play(reread, false);
    EXPECT_TRUE(Eventually([&] { return Mix_Playing(-1) == 1; }));
    EXPECT_EQ(reads, round);
    bank.Stop(reread);
    bank.Collect();
    EXPECT_FALSE(bank.Decoded(reread));
  }
  readable = false;
  bank.Play(reread, false);
  EXPECT_TRUE(Eventually([&] { return !bank.Playing(reread); }));
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(bank.Decoded(reread));

  // Released in the middle of a decode.
  bank.Play(music, true);
  bank.ReleaseAll();
  EXPECT_FALSE(bank.Playing(music));
  bank.Close();
  bank.Close();
}

TEST_F(SdlSmoke, WithoutAnAudioDeviceSoundsLoadAndStaySilent) {
  kit::sdl::SoundBank bank;
  {
    ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(bank.Open());
  }
  int blip = bank.Load(ToneMp3(0.5), 3, "blip.mp3");
  EXPECT_GE(blip, 0);
  EXPECT_EQ(bank.Load(std::vector<std::uint8_t>(100, 0), 3, "zero.mp3"), -1);
  bank.Play(blip, true);
  EXPECT_FALSE(bank.Playing(blip));
  bank.Stop(blip);
  bank.Close();
}

#if defined(HAKKYU_TEST_X11)
}  // namespace
extern char** environ;
namespace {

// Starts the presser on the box with this title (see box_presser.cpp): spawned, not forked, and
// a process rather than a thread of this one, since SDL forks this process to show the box.
pid_t StartBoxPresser(const std::string& title) {
  std::string program = HAKKYU_BOX_PRESSER;
  char* args[] = {program.data(), const_cast<char*>(title.c_str()), nullptr};
  pid_t child = 0;
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, args, environ) == 0 ? child : -1;
}

// Stops the presser; true when it saw the box.
bool StopBoxPresser(pid_t presser) {
  kill(presser, SIGTERM);
  int status = 0;
  return waitpid(presser, &status, 0) == presser && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The box returns when dismissed, leaves no key of the screen behind it down, and leaves the
// game's window active (the pump would otherwise wait for ever).
TEST_F(SdlSmoke, MessageBoxReturnsAndLeavesNoKeyDown) {
  // SDL shows the box from a forked copy of this process. The sanitizers' allocator does not
  // survive a fork made while another thread is inside it (the copy waits for ever on that
  // thread's lock), so here the window opens with no sound, whose threads run all the while.
  ScopedEnv noSound("SDL_AUDIODRIVER", "no-such-driver");
  auto backend = kit::MakeSdlBackend();
  ASSERT_TRUE(backend->Open(kit::WindowConfig{}));
  kit::InputState input;
  ASSERT_TRUE(backend->Pump(input));
  input.keys[kit::key::kEnter] = 1;  // the Enter that opened the box
  const pid_t presser = StartBoxPresser(U8(u8"セーブ完了しました"));
  ASSERT_GT(presser, 0) << HAKKYU_BOX_PRESSER;
  backend->MessageBox(U8(u8"セーブ完了"), U8(u8"セーブ完了しました"));
  const bool pressed = StopBoxPresser(presser);
  // scripts/setup installs the X core fonts the box needs: a box that never showed is a failure.
  ASSERT_TRUE(pressed) << "SDL could not show a message box here (X core fonts missing? xfonts-base)";
  EXPECT_EQ(input.keys[kit::key::kEnter], 0);

  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    for (int i = 0; i < 500 && !done; ++i) SDL_Delay(10);
    if (!done) PushWindowEvent(SDL_WINDOWEVENT_CLOSE);  // a pump stuck waiting for focus
  });
  bool open = true;
  for (int i = 0; i < 40 && open; ++i) {
    open = backend->Pump(input);
    SDL_Delay(10);
  }
  done = true;
  watchdog.join();
  EXPECT_TRUE(open) << "the window stayed inactive after the box";
}
// Some library of a GL driver (or the LLVM of a CPU rasteriser) is mapped into the process.
int FindGlLibrary(dl_phdr_info* info, std::size_t, void* found) {
  const char* name = info->dlpi_name ? info->dlpi_name : "";
  for (const char* gl : {"libGL.so", "libGLX", "libEGL", "libLLVM", "_dri.so", "libgallium"}) {
    if (std::strstr(name, gl)) *static_cast<std::string*>(found) = name;
  }
  return 0;
}

// Frames reach the window's pixels with every 565 colour widened by repeating its high bits (as
// the frame dumps show it), and no GL driver is loaded to show them.
TEST_F(SdlSmoke, FramesReachTheWindowWithNoGlDriver) {
  ASSERT_EQ(std::getenv("SDL_RENDER_DRIVER"), nullptr) << "this test checks the path the game picks itself";
  auto backend = kit::MakeSdlBackend();
  ASSERT_TRUE(backend->Open(kit::WindowConfig{}));
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(GameWindow(), &wm));
  ASSERT_EQ(wm.subsystem, SDL_SYSWM_X11);
  const std::uint16_t colours[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0821, 0x8410, 0xE8AA, 0x1234, 0x7BEF};
  std::vector<std::uint16_t> canvas(1024 * 768);
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) canvas[static_cast<std::size_t>(y) * 1024 + x] = colours[(x / 16 + y / 16) % 10];
  }
  kit::InputState input;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  bool same = false;
  std::string mismatch;
  // The window maps asynchronously: present until its pixels are the frame's.
  for (int attempt = 0; attempt < 200 && !same; ++attempt) {
    ASSERT_TRUE(backend->Present(canvas.data()));
    backend->Pump(input);
    XImage* image = XGetImage(display, wm.info.x11.window, 0, 0, 1024, 768, AllPlanes, ZPixmap);
    if (!image) {
      SDL_Delay(10);
      continue;
    }
    same = true;
    for (int y = 3; y < 768 && same; y += 37) {
      for (int x = 5; x < 1024 && same; x += 29) {
        const std::uint16_t c = colours[(x / 16 + y / 16) % 10];
        const unsigned r5 = c >> 11, g6 = (c >> 5) & 63, b5 = c & 31;
        const unsigned long want = ((r5 << 3 | r5 >> 2) << 16) | ((g6 << 2 | g6 >> 4) << 8) | (b5 << 3 | b5 >> 2);
        const unsigned long got = XGetPixel(image, x, y) & 0xFFFFFF;
        if (got != want) {
          same = false;
          char text[96];
          std::snprintf(text, sizeof text, "(%d, %d): 565 %04x shows %06lx, not %06lx", x, y, c, got, want);
          mismatch = text;
        }
      }
    }
    XDestroyImage(image);
    if (!same) SDL_Delay(10);
  }
  XCloseDisplay(display);
  EXPECT_TRUE(same) << mismatch;
  std::string gl;
  dl_iterate_phdr(FindGlLibrary, &gl);
  EXPECT_EQ(gl, "") << "a GL driver was loaded to show frames";
  backend->Close();
}
#endif

}  // namespace
