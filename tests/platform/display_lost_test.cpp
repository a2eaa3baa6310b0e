// The game on a private X server that goes away under it (as when the user logs out): the game
// must end at once, not wait on the dead connection for ever.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_support.h"

// After gtest: Xlib defines macros (None, Bool, Status) that gtest's own names would meet.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/banned.h"

extern char** environ;

namespace {

using testing_support::ReadFixture;
using testing_support::TempDir;

pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env, int out, int err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, 1);
  if (err >= 0) posix_spawn_file_actions_adddup2(&actions, err, 2);
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envCopy = env;
  for (char** e = environ; *e; ++e) envCopy.push_back(*e);
  for (std::string& e : envCopy) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Polls for up to `tenths` tenths of a second; true as soon as ready() holds.
template <class Ready>
bool WaitFor(int tenths, Ready ready) {
  for (int i = 0; i < tenths; ++i) {
    if (ready()) return true;
    usleep(100000);
  }
  return ready();
}

// Whether the display shows a mapped 1024 x 768 window with something drawn in it.
bool GameWindowDrawn(const std::string& display) {
  Display* x = XOpenDisplay(display.c_str());
  if (!x) return false;
  bool drawn = false;
  Window root = DefaultRootWindow(x), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(x, root, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !drawn; ++i) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable || a.width != 1024) continue;
      if (XImage* img = XGetImage(x, children[i], 0, 0, 1024, 768, AllPlanes, ZPixmap)) {
        for (int y = 0; y < 768 && !drawn; y += 16) {
          for (int px = 0; px < 1024 && !drawn; px += 16) drawn = XGetPixel(img, px, y) != 0;
        }
        XDestroyImage(img);
      }
    }
    if (children) XFree(children);
  }
  XCloseDisplay(x);
  return drawn;
}

// One run: the game on a fresh server until its title shows, then the server killed after
// `settleTenths` tenths of a second; the game must be gone soon after, with its message. It goes
// in well under 2 s on an idle machine; the test allows 10 s, since a loaded shared machine can
// take that long to tear down a sanitized process, while the fault it guards against spins for
// ever.
void RunAndKillTheServer(int settleTenths) {
  TempDir home;
  // The server picks a free display and writes its number to the pipe.
  int numberPipe[2];
  ASSERT_EQ(pipe(numberPipe), 0);
  pid_t server = Spawn({"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", "1280x1024x24",
                        "-nolisten", "tcp", "-auth", "/dev/null"},
                       {}, -1, -1);
  ASSERT_GT(server, 0) << "Xvfb is required (scripts/setup installs xvfb)";
  close(numberPipe[1]);
  std::string number;
  char c = 0;
  while (read(numberPipe[0], &c, 1) == 1 && c != '\n') number += c;
  close(numberPipe[0]);
  ASSERT_FALSE(number.empty()) << "Xvfb did not start";
  const std::string display = ":" + number;

  const std::string log = home.Path() + "/game.log";
  int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(err, 0);
  pid_t game = Spawn({HAKKYU_GAME}, {"DISPLAY=" + display, "XDG_DATA_HOME=" + home.Path(), "SDL_AUDIODRIVER=dummy"},
                     -1, err);
  close(err);
  ASSERT_GT(game, 0);

  // The title is on the screen: the game is in its frame loop, talking to the server.
  int status = 0;
  bool endedEarly = false;
  bool shown = WaitFor(1200, [&] {
    endedEarly = waitpid(game, &status, WNOHANG) == game;
    return endedEarly || GameWindowDrawn(display);
  });
  EXPECT_FALSE(endedEarly) << "the game ended before its title showed:\n" << ReadFixture(log);
  EXPECT_TRUE(shown) << ReadFixture(log);
  usleep(100000 * settleTenths);

  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);
  // A killed server leaves its lock and socket behind.
  unlink(("/tmp/.X" + number + "-lock").c_str());
  unlink(("/tmp/.X11-unix/X" + number).c_str());
  if (endedEarly) return;
  bool ended = WaitFor(100, [&] { return waitpid(game, &status, WNOHANG) == game; });
  if (!ended) {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
  }
  EXPECT_TRUE(ended) << "the game was still running 10 s after its display went away:\n" << ReadFixture(log);
  if (ended && shown) {
    EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_NE(ReadFixture(log).find("the display has gone away"), std::string::npos) << ReadFixture(log);
  }
}

// The moment matters (the display call that meets the dead connection), so a few moments are
// tried.
TEST(DisplayLost, TheGameEndsAtOnceWhenItsXServerGoesAway) {
  for (int settle : {0, 3, 7}) {
    SCOPED_TRACE(settle);
    RunAndKillTheServer(settle);
  }
}

}  // namespace
