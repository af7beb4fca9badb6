#!/usr/bin/env python3
"""Looks for a run through a timing stretch of a level being made.

    tools/runsearch/search.py LEVEL PREFIX TRIES KEYS...

PREFIX is a run file (or "-" for none) whose keys are played first; then random stretches of the
given KEYS (e.g. "Right" "Left" "-" "Right Up") are appended, up to 8 stretches of 1 to 60
frames, and each candidate is replayed with the headless levelplay. The first candidate that
completes the level is printed as run lines, ready to be pasted after PREFIX. Deterministic: the
same arguments try the same candidates.
"""
import os
import random
import subprocess
import sys
import tempfile


def read_lines(path):
    if path == "-":
        return []
    out = []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                count, _, keys = line.partition(" ")
                out.append((int(count), keys.strip() or "-"))
    return out


def completes(level, lines):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as tmp:
        for count, keys in lines:
            tmp.write("%d %s\n" % (count, keys))
        name = tmp.name
    try:
        result = subprocess.run(["build/levelplay", level, "--replay", name, "--headless"],
                                capture_output=True, text=True,
                                env=dict(os.environ, ALSOFT_DRIVERS="null"))
    finally:
        os.unlink(name)
    return result.returncode == 0, result.stdout.strip()


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    level, prefix, tries, keys = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    start = read_lines(prefix)
    rng = random.Random(1)
    for _ in range(tries):
        tail = [(rng.randint(1, 60), rng.choice(keys)) for _ in range(rng.randint(1, 8))]
        ok, line = completes(level, start + tail)
        if ok:
            print(line)
            for count, k in tail:
                print(count, k)
            return
    sys.exit("no run found")


if __name__ == "__main__":
    main()
