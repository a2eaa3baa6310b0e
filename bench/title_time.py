#!/usr/bin/env python3
"""Times the title: from the moment the process starts to its first frame, and the resident size
by then, for the real game under a private Xvfb and for the headless runner.

    bench/title_time.py [--bin build/rel/bin]... [--runs 14]

Given several --bin folders (builds to compare), it alternates between them run by run, so the
figures of one call are measured under the same load.

The game is not changed for this: a small preloaded library ends the process right after the
first frame reaches the window (SDL_UpdateWindowSurface or SDL_RenderPresent), or, for the runner,
when it starts to write its last frame's picture (the runner stops after one frame). Reports the
median and the spread of each figure.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from preload import SHOWN_HOOKS, build_library, private_display

SHIM = SHOWN_HOOKS + r"""
#include <unistd.h>
static void shown(void) { _exit(0); }
void* png_create_write_struct(const char* v, void* p, void* e, void* w) {
  (void)v; (void)p; (void)e; (void)w;
  shown();
  return 0;
}
"""


def run_once(command, env):
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000.0
    proc.returncode = os.waitstatus_to_exitcode(status)
    return elapsed, usage.ru_maxrss / 1024.0, proc.returncode


def report(name, samples):
    times = sorted(s[0] for s in samples)
    sizes = sorted(s[1] for s in samples)
    print(f"{name}: title after {statistics.median(times):.0f} ms (min {times[0]:.0f}, max {times[-1]:.0f}), "
          f"peak resident {statistics.median(sizes):.1f} MB (max {sizes[-1]:.1f}), {len(samples)} runs")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", action="append")
    ap.add_argument("--runs", type=int, default=14)
    args = ap.parse_args()
    bins = args.bin or ["build/rel/bin"]
    work = tempfile.mkdtemp(prefix="title-time-")
    try:
        shim = build_library(work, "first_frame", SHIM)
        samples = {b: ([], []) for b in bins}
        with private_display() as display:
            env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", LD_PRELOAD=shim,
                       XDG_DATA_HOME=os.path.join(work, "save"), HAKKYU_NO_PACING="1")
            for i in range(args.runs):
                # Alternate the programs and builds so that the machine's load falls on all alike.
                for b in bins:
                    t = run_once([os.path.join(b, "hakkyu-owner")], env)
                    if t[2] == 0:
                        samples[b][0].append(t)
                    out = os.path.join(work, "runner-%d" % i)
                    t = run_once([os.path.join(b, "hakkyu-runner"), "--frames", "1", "--out", out], env)
                    if t[2] == 0:
                        samples[b][1].append(t)
        for b in bins:
            game, runner = samples[b]
            if not game or not runner:
                print(f"{b}: a program did not reach its first frame", file=sys.stderr)
                return 1
            report(f"{b}: game (Xvfb)", game)
            report(f"{b}: runner", runner)
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
