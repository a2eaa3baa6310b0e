"""What the benchmarks that run the real game share: a private Xvfb for its window, and a small
library built from C source to preload into it."""
import contextlib
import os
import subprocess
import sys
import tempfile

# C for a library preloaded into the game: shown(), which the library defines, is called after
# every frame the game shows, by either of its two ways of showing one.
SHOWN_HOOKS = r"""
#include <SDL.h>
#include <dlfcn.h>
static void shown(void);
int SDL_UpdateWindowSurface(SDL_Window* w) {
  int (*real)(SDL_Window*) = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  int r = real(w);
  shown();
  return r;
}
void SDL_RenderPresent(SDL_Renderer* r) {
  void (*real)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(r);
  shown();
}
"""

# C: the process's resident size in MB, or -1 when it cannot be read.
RESIDENT_MB = r"""
#include <stdio.h>
#include <unistd.h>
static double resident_mb(void) {
  long size = 0, resident = -1;
  FILE* f = fopen("/proc/self/statm", "r");
  if (!f) return -1;
  if (fscanf(f, "%ld %ld", &size, &resident) != 2) resident = -1;
  fclose(f);
  return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}
"""


def build_library(folder, name, source):
    """Compiles the C source (with _GNU_SOURCE defined and SDL's headers at hand) into
    folder/name.so and returns its path. SDL itself is the game's: the library is not linked to it."""
    src = os.path.join(folder, name + ".c")
    lib = os.path.join(folder, name + ".so")
    with open(src, "w") as f:
        f.write("#define _GNU_SOURCE\n" + source)
    sdl = subprocess.run(["pkg-config", "--cflags", "sdl2"], check=True, capture_output=True, text=True)
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", lib, src, *sdl.stdout.split(), "-ldl"], check=True)
    return lib


@contextlib.contextmanager
def private_display():
    """An Xvfb of its own, as the window tests get from scripts/with-xvfb, ended on leaving. The
    server chooses a free display itself and names it once it takes clients (-displayfd), so
    benchmarks started side by side never meet and nothing waits by guesswork; it never resets
    (-noreset), so a program that closes its window and another that opens one right after, run
    after run, always reach it. What the server writes is kept and shown when it fails to start or
    ends before it is told to."""
    numbers, write_end = os.pipe()
    log = tempfile.TemporaryFile(mode="w+")
    try:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset", "-auth", "/dev/null"],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log,
                                pass_fds=(write_end,))
    except FileNotFoundError:
        os.close(numbers)
        log.close()
        raise RuntimeError("Xvfb is not installed (scripts/setup installs it: apt-get install xvfb)")
    finally:
        os.close(write_end)
    number = ""
    try:
        # The line comes once the server takes clients; the pipe ends empty if it exits first.
        with os.fdopen(numbers) as f:
            number = f.readline().strip()
        if not number:
            xvfb.wait()
            raise RuntimeError("Xvfb did not start:\n" + server_words(log))
        yield ":" + number
    finally:
        ended_by_itself = xvfb.poll() is not None
        if not ended_by_itself:
            xvfb.terminate()
        xvfb.wait()
        if ended_by_itself and number:
            print("Xvfb ended before the benchmark did:\n" + server_words(log), file=sys.stderr)
        log.close()


def server_words(log):
    log.seek(0)
    return log.read().strip() or "(it said nothing)"
