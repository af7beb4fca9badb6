#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) in build-fuzz/ and runs each for the given
# number of seconds (default 20), one after the other, from a game folder of their own. The
# readers and the level's rules run without any display; `leveldraw` is the level target again,
# drawing every frame under Xvfb. Fails on any crash, hang, leak or sanitizer report; the input
# that did it is left in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [seconds] [target...]
#   (targets: level leveldraw lang save levellist text pack)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(level leveldraw lang save levellist text pack)
export ALSOFT_DRIVERS=null
# The targets write each input to a file: in memory when it can, which is many times faster.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
TMPDIR=$(mktemp -d "$shm/lumenhall-fuzz.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DLUMENHALL_FUZZ=ON -DLUMENHALL_TESTS=OFF -DLUMENHALL_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers game_data
# The level target draws: it needs the game's pictures beside it, from the normal build when it
# has them.
if [ -d build/game/img ]; then
  cp -r build/game/img build-fuzz/game/
else
  cmake --build build-fuzz -j"$(nproc)" --target images
fi

root=$PWD
mkdir -p build-fuzz/findings
# Seeds: the hand-made files, and the game's own data for the targets that read it.
seeds() {
  case $1 in
    level | leveldraw) echo "$root/fuzz/corpus/level $root/data/lvl" ;;
    lang) echo "$root/fuzz/corpus/lang $root/data/lang" ;;
    *) echo "$root/fuzz/corpus/$1" ;;
  esac
}
for t in "${targets[@]}"; do
  echo "== fuzz_$t for ${seconds} s"
  work=build-fuzz/corpus/$t
  mkdir -p "$work"
  log=$root/build-fuzz/fuzz_$t.log
  # Graphics drivers keep a few allocations until exit; their leaks are not the game's.
  status=0
  binary=fuzz_$t
  display=(env -u DISPLAY)
  if [ "$t" = leveldraw ]; then
    binary=fuzz_level
    display=(env LUMENHALL_FUZZ_DRAW=1 xvfb-run -a)
  fi
  (cd build-fuzz/game && LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "${display[@]}" "$root/build-fuzz/fuzz/$binary" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$root/build-fuzz/findings/$t-" "$root/$work" $(seeds "$t")) >"$log" 2>&1 ||
    status=$?
  grep -E "stat::number_of_executed_units|^#[0-9]+ +DONE" "$log" || true
  if [ $status -ne 0 ] || grep -qE "ERROR: |runtime error:" "$log"; then
    grep -E -A30 "ERROR: |runtime error:" "$log" | head -60 >&2 || tail -30 "$log" >&2
    echo "fuzz_$t failed (status $status, log $log)" >&2
    exit 1
  fi
done
