#!/usr/bin/env python3
"""Shows where the heroes stand along a run being written by hand.

    tools/runsearch/trace.py LEVEL RUN [STEP]

Replays the run cut after each of its lines (or every STEP frames) with the headless levelplay
and prints the frame, the line's keys and the outcome line: enough to see where a run goes wrong.
"""
import os
import subprocess
import sys
import tempfile


def read_run(path):
    frames = []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            count, _, keys = line.partition(" ")
            frames += [keys.strip() or "-"] * int(count)
    return frames


def outcome(level, frames):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as tmp:
        for keys in frames:
            tmp.write("1 %s\n" % keys)
        name = tmp.name
    try:
        out = subprocess.run(["build/levelplay", level, "--replay", name, "--headless"],
                             capture_output=True, text=True).stdout.strip()
    finally:
        os.unlink(name)
    return out.split(": ", 1)[-1]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    level, run = sys.argv[1], sys.argv[2]
    step = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    frames = read_run(run)
    cuts = []
    if step:
        cuts = list(range(step, len(frames), step))
    else:
        for n in range(1, len(frames)):
            if frames[n] != frames[n - 1]:
                cuts.append(n)
    cuts.append(len(frames))
    for n in cuts:
        # Outcome lines count the frames the replay waits after the run: cut by frame instead.
        print("%5d %-16s %s" % (n, frames[n - 1], outcome(level, frames[:n])))


if __name__ == "__main__":
    main()
