#!/usr/bin/env python3
"""Resident size over many visits to the team hub: the real game under a private Xvfb, and the
headless runner over the same visits.

    bench/hub_memory.py [--bin build/rel/bin]... [--visits 1000] [--every 100]

From the title's つづきから into the adventure, each visit opens 「編成」 from the side menu and, in
the hub, sets 超スキップ, plays two days, sets スキップ again, opens and leaves by 「戻る」 the three
squad screens, the coaches and the trade, and leaves by 「終了」. The resident size is read after
the first visit and after every --every visits: the game first rests two seconds without input,
so that the hub's music, decoded for the visits and stopped, has been freed (the adventure is
silent after the hub); the runner needs no rest. The growth is counted from the second reading.

A preloaded library plays the visits into the game as mouse events, at fixed frames of each
visit, answers the waits of the game's thread at once (the frames are unpaced too) and ends the
process after the last reading. The runner plays the same visits from a script, and the library
preloaded into it turns the script's picture dumps into the readings.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from preload import RESIDENT_MB, SHOWN_HOOKS, build_library, private_display

# Where each visit clicks, by its frame in the visit; a click is pressed for one frame.
MODE, NEXT_DAY, BACK, QUIT = (220, 12), (800, 715), (985, 30), (985, 95)
VISIT = [(0, QUIT),  # the side menu's 「編成」 lies under the hub's 「終了」
         (6, MODE), (9, MODE), (12, NEXT_DAY), (15, NEXT_DAY), (18, MODE),
         (21, (985, 30)), (27, BACK), (33, (985, 225)), (39, BACK), (45, (985, 290)), (51, BACK),
         (57, (985, 355)), (63, BACK), (69, (985, 420)), (75, BACK), (81, QUIT)]
PERIOD = 90

READING = RESIDENT_MB + r"""
#include <stdlib.h>
static FILE* out;
static void reading(long visit) {
  double mb = resident_mb();
  if (!out) out = fopen(getenv("HUB_MEMORY_OUT"), "w");
  if (mb >= 0) {
    fprintf(out, "%ld %.2f\n", visit, mb);
    fflush(out);
  }
}
static int due(long visit) {
  static long every = -1;
  if (every < 0) every = atol(getenv("HUB_MEMORY_EVERY"));
  return visit == 1 || visit % every == 0;
}
"""

GAME = SHOWN_HOOKS + READING + r"""
#include <pthread.h>
static const int kClicks[][3] = {@CLICKS@};
enum { kPeriod = @PERIOD@, kClickCount = sizeof kClicks / sizeof kClicks[0] };
static long frames, lastPoll = -1, base = -1, visits, target;
static Uint64 restUntil;
static SDL_Window* window;
static pthread_t gameThread;
static int started, titleKeys;

static void shown(void) {
  if (!started) {
    gameThread = pthread_self();
    started = 1;
    target = atol(getenv("HUB_MEMORY_VISITS"));
  }
  ++frames;
}
SDL_Window* SDL_CreateWindow(const char* t, int x, int y, int w, int h, Uint32 f) {
  SDL_Window* (*real)(const char*, int, int, int, int, Uint32) =
      (SDL_Window * (*)(const char*, int, int, int, int, Uint32)) dlsym(RTLD_NEXT, "SDL_CreateWindow");
  window = real(t, x, y, w, h, f);
  return window;
}
/* The pointer of the events below is over the window. */
SDL_Window* SDL_GetMouseFocus(void) { return window; }
/* The game's own waits during the visits pass at once; the mixer's threads keep theirs. */
void SDL_Delay(Uint32 ms) {
  void (*real)(Uint32) = (void (*)(Uint32))dlsym(RTLD_NEXT, "SDL_Delay");
  if (base >= 0 && restUntil == 0 && pthread_equal(pthread_self(), gameThread)) return;
  real(ms);
}
static int Key(SDL_Event* e, int down, SDL_Scancode code) {
  e->type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e->key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e->key.keysym.scancode = code;
  e->key.keysym.sym = SDL_GetKeyFromScancode(code);
  e->key.windowID = SDL_GetWindowID(window);
  return 1;
}
static int Button(SDL_Event* e, int down, int x, int y) {
  e->type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e->button.button = SDL_BUTTON_LEFT;
  e->button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e->button.x = x;
  e->button.y = y;
  e->button.windowID = SDL_GetWindowID(window);
  return 1;
}
/* One event a frame at most, after the window's own. */
int SDL_PollEvent(SDL_Event* e) {
  int (*real)(SDL_Event*) = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
  int r = real(e);
  if (r || !e || !started || frames == lastPoll) return r;
  lastPoll = frames;
  SDL_memset(e, 0, sizeof *e);
  if (titleKeys < 4) {
    /* The title answers once it has settled: Down to つづきから, then Enter, a frame each. */
    if (SDL_GetTicks64() < 1500u + 500u * (titleKeys / 2)) return 0;
    ++titleKeys;
    if (titleKeys == 4) base = frames + 30;
    return Key(e, titleKeys % 2, titleKeys <= 2 ? SDL_SCANCODE_DOWN : SDL_SCANCODE_RETURN);
  }
  if (frames < base) return 0;
  if (restUntil) {
    if (SDL_GetTicks64() < restUntil) return 0;
    restUntil = 0;
    reading(visits);
    if (visits >= target) _exit(0);
    base = frames;
  }
  long at = frames - base;
  if (at >= kPeriod) {
    ++visits;
    base = frames;
    at = 0;
    if (due(visits)) {
      restUntil = SDL_GetTicks64() + 2000;
      return 0;
    }
  }
  for (int i = 0; i < kClickCount; ++i) {
    if (at == kClicks[i][0] || at == kClicks[i][0] + 1) return Button(e, at == kClicks[i][0], kClicks[i][1], kClicks[i][2]);
  }
  return 0;
}
"""

RUNNER = READING + r"""
/* A dump of the script (or the runner's last picture): a reading in place of the picture. */
void* png_create_write_struct(const char* v, void* p, void* e, void* w) {
  static long visit;
  (void)v; (void)p; (void)e; (void)w;
  do ++visit; while (!due(visit));
  reading(visit);
  return 0;
}
"""


def runner_script(visits, every):
    lines = ["2 press 208", "4 press 28"]
    start = 60
    for v in range(visits):
        for at, (x, y) in VISIT:
            lines.append(f"{start + v * PERIOD + at} click {x} {y}")
        done = v + 1
        if done == 1 or done % every == 0:
            lines.append(f"{start + done * PERIOD} dump reading")
    return "\n".join(lines) + "\n", start + visits * PERIOD + 1


def readings(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [(int(v), float(m)) for v, m in (line.split() for line in f)]


def report(name, marks, visits, seconds):
    marks = [m for m in marks if m[0] <= visits]
    if not marks or marks[-1][0] != visits:
        print(f"{name}: did not reach visit {visits}", file=sys.stderr)
        return 1
    # The growth is counted from the second reading: the first still holds what the allocator
    # kept from the first visit's loads (the trade's pictures), given back at the next trim.
    since = marks[1] if len(marks) > 1 else marks[0]
    print(f"{name}: {visits} visits in {seconds:.0f} s; resident after visit {since[0]} {since[1]:.2f} MB, "
          f"after visit {visits} {marks[-1][1]:.2f} MB ({marks[-1][1] - since[1]:+.2f} MB)")
    print("   " + ", ".join(f"{v}: {m:.2f}" for v, m in marks))
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", action="append")
    ap.add_argument("--visits", type=int, default=1000)
    ap.add_argument("--every", type=int, default=100)
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="hub-memory-")
    try:
        clicks = ", ".join(f"{{{at}, {x}, {y}}}" for at, (x, y) in VISIT)
        game_lib = build_library(work, "game_visits", GAME.replace("@CLICKS@", clicks).replace("@PERIOD@", str(PERIOD)))
        runner_lib = build_library(work, "runner_readings", RUNNER)
        script, frames = runner_script(args.visits, args.every)
        script_path = os.path.join(work, "visits.script")
        with open(script_path, "w") as f:
            f.write(script)
        status = 0
        with private_display() as display:
            for i, b in enumerate(args.bin or ["build/rel/bin"]):
                out = os.path.join(work, "readings-%d" % i)
                env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", HAKKYU_NO_PACING="1",
                           XDG_DATA_HOME=os.path.join(work, "save-%d" % i), HUB_MEMORY_OUT=out + "-game",
                           HUB_MEMORY_EVERY=str(args.every), HUB_MEMORY_VISITS=str(args.visits))
                start = time.perf_counter()
                subprocess.run([os.path.join(b, "hakkyu-owner")], env=dict(env, LD_PRELOAD=game_lib),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                status |= report(f"{b}: game", readings(out + "-game"), args.visits,
                                 time.perf_counter() - start)
                start = time.perf_counter()
                subprocess.run([os.path.join(b, "hakkyu-runner"), "--script", script_path, "--frames", str(frames),
                                "--out", os.path.join(work, "runner-%d" % i)],
                               env=dict(env, LD_PRELOAD=runner_lib, HUB_MEMORY_OUT=out + "-runner"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                status |= report(f"{b}: runner", readings(out + "-runner"), args.visits,
                                 time.perf_counter() - start)
        return status
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
