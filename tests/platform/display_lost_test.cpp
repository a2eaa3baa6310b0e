// The game on a private X server that goes away under it (as when the user logs out): the game
// must end by itself, not wait on the dead connection for ever.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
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

// Starts a program with `env` added to ours. The child dies with this test (a test ended by
// ctest's time limit must leave no game spinning behind it).
pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env, int keepFd, int err) {
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envCopy = env;
  for (char** e = environ; *e; ++e) envCopy.push_back(*e);
  for (std::string& e : envCopy) envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t parent = getpid();
  pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);
  if (err >= 0) dup2(err, 2);
  if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
  execvpe(argv[0], argv.data(), envp.data());
  _exit(127);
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

// One game on its own private X server.
struct GameOnServer {
  int settleTenths = 0;
  TempDir home;
  std::string number, log;
  pid_t server = -1, game = -1;
  int status = 0;
  bool ended = false;   // the game has been reaped
  bool shown = false;   // its title has been seen on the screen
};

// The server picks a free display and writes its number to the pipe; the game starts on it. The
// server never resets: by default it would each time its last client leaves (as the test's own
// look at the screen does before the game is up), dropping a connection made meanwhile.
void Start(GameOnServer& r) {
  int numberPipe[2];
  ASSERT_EQ(pipe2(numberPipe, O_CLOEXEC), 0);
  r.server = Spawn({"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                    "tcp", "-auth", "/dev/null", "-noreset"},
                   {}, numberPipe[1], -1);
  ASSERT_GT(r.server, 0);
  close(numberPipe[1]);
  char c = 0;
  while (read(numberPipe[0], &c, 1) == 1 && c != '\n') r.number += c;
  close(numberPipe[0]);
  ASSERT_FALSE(r.number.empty()) << "Xvfb is required (scripts/setup installs xvfb) and did not start";

  r.log = r.home.Path() + "/game.log";
  int err = open(r.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(err, 0);
  r.game = Spawn({HAKKYU_GAME},
                 {"DISPLAY=:" + r.number, "XDG_DATA_HOME=" + r.home.Path(), "SDL_AUDIODRIVER=dummy"}, -1, err);
  close(err);
  ASSERT_GT(r.game, 0);
}

// The killed server leaves its socket file behind (it took no lock file: it chose its display
// itself). That file stays: the display is free again at once, and by now the file of that name
// may be another server's; the next server on the display replaces a stale one.
void KillTheServer(GameOnServer& r) {
  kill(r.server, SIGKILL);
  waitpid(r.server, nullptr, 0);
}

// Three games, each on a server killed a few tenths of a second after its title shows: each game
// must then end by itself, with its message. Nothing here is timed: the fault this guards against
// waits on the dead connection for ever, so a game that never ends fails the test through ctest's
// time limit (and dies with the test). The games run side by side, so that a loaded machine
// pays for one start-up rather than three in a row.
TEST(DisplayLost, TheGameEndsWhenItsXServerGoesAway) {
  // The moment matters (the display call that meets the dead connection), so a few are tried.
  std::vector<GameOnServer> runs(3);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    runs[i].settleTenths = std::array{0, 3, 7}[i];
    Start(runs[i]);
    if (HasFatalFailure()) return;
  }
  // The title is on the screen: the game is in its frame loop, talking to the server.
  for (bool waiting = true; waiting;) {
    waiting = false;
    for (GameOnServer& r : runs) {
      if (r.ended || r.shown) continue;
      r.ended = waitpid(r.game, &r.status, WNOHANG) == r.game;
      r.shown = !r.ended && GameWindowDrawn(":" + r.number);
      waiting |= !r.ended && !r.shown;
    }
    if (waiting) usleep(100000);
  }
  for (int tenth = 0; tenth <= 7; ++tenth) {
    for (GameOnServer& r : runs) {
      if (r.settleTenths == tenth) KillTheServer(r);
    }
    usleep(100000);
  }
  for (GameOnServer& r : runs) {
    SCOPED_TRACE(r.settleTenths);
    EXPECT_FALSE(r.ended) << "the game ended before its title showed:\n" << ReadFixture(r.log);
    if (r.ended) continue;
    ASSERT_EQ(waitpid(r.game, &r.status, 0), r.game);
    EXPECT_TRUE(WIFEXITED(r.status)) << "status " << r.status << "\n" << ReadFixture(r.log);
    EXPECT_NE(ReadFixture(r.log).find("the display has gone away"), std::string::npos) << ReadFixture(r.log);
  }
}

}  // namespace
