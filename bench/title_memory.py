#!/usr/bin/env python3
"""Resident size of the real game left at its title, under a private Xvfb: after the title's first
second (frame 60) and then every further minute of frames up to the last.

    bench/title_memory.py [--bin build/rel/bin]... [--frames 36000] [--paced]

36,000 frames are ten minutes at 60 frames a second. Unpaced (the default) the frames come as
fast as the game draws them, a faster clock for the game; the sound device still plays in real
time. --paced keeps the game's own 60 a second. Given several --bin folders, each is run in turn.

A small preloaded library counts the frames that reach the window, reads the resident size at
each mark and ends the process after the last one.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from preload import RESIDENT_MB, SHOWN_HOOKS, build_library, private_display

SHIM = SHOWN_HOOKS + RESIDENT_MB + r"""
#include <stdlib.h>
static long frames, last = 36000;
static FILE* out;
static void shown(void) {
  if (!out) {
    const char* l = getenv("TITLE_MEMORY_FRAMES");
    if (l) last = atol(l);
    out = fopen(getenv("TITLE_MEMORY_OUT"), "w");
  }
  ++frames;
  if (frames == 60 || frames % 3600 == 0 || frames == last) {
    double mb = resident_mb();
    if (mb >= 0) {
      fprintf(out, "%ld %.1f\n", frames, mb);
      fflush(out);
    }
  }
  if (frames >= last) _exit(0);
}
"""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", action="append")
    ap.add_argument("--frames", type=int, default=36000)
    ap.add_argument("--paced", action="store_true")
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="title-memory-")
    try:
        lib = build_library(work, "marks", SHIM)
        status = 0
        with private_display() as display:
            for b in args.bin or ["build/rel/bin"]:
                out = os.path.join(work, "marks.txt")
                env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", LD_PRELOAD=lib,
                           XDG_DATA_HOME=os.path.join(work, "save"), TITLE_MEMORY_OUT=out,
                           TITLE_MEMORY_FRAMES=str(args.frames))
                if not args.paced:
                    env["HAKKYU_NO_PACING"] = "1"
                start = time.perf_counter()
                subprocess.run([os.path.join(b, "hakkyu-owner")], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
                seconds = time.perf_counter() - start
                marks = []
                if os.path.exists(out):
                    with open(out) as f:
                        marks = [(int(a), float(m)) for a, m in (line.split() for line in f)]
                if not marks or marks[-1][0] != args.frames:
                    print(f"{b}: the game did not reach frame {args.frames}", file=sys.stderr)
                    status = 1
                    continue
                sizes = [m for _, m in marks]
                print(f"{b}: {args.frames} frames in {seconds:.0f} s; resident at frame 60 {sizes[0]:.1f} MB, "
                      f"at the last {sizes[-1]:.1f} MB, least {min(sizes):.1f}, most {max(sizes):.1f} MB")
                print("   " + ", ".join(f"{n}: {m:.1f}" for n, m in marks))
        return status
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
