"""What the benchmarks that run the real game share: a private Xvfb for its window, and a small
library built from C source to preload into it."""
import contextlib
import os
import subprocess
import time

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
def private_display(first, count):
    """An Xvfb of its own on a display numbered from first to first + count - 1 (by the process
    id, so that benchmarks run side by side do not meet), ended on leaving."""
    display = ":%d" % (first + os.getpid() % count)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    try:
        yield display
    finally:
        xvfb.terminate()
        xvfb.wait()
