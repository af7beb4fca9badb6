#!/usr/bin/env bash
# Installs what is missing, builds the game and every test, and runs them: the normal build, then
# once more with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
jobs=$(nproc)
export ALSOFT_DRIVERS=null

echo "== build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
echo "== tests"
(cd build && xvfb-run -a ctest --output-on-failure -j"$jobs")

echo "== tests with AddressSanitizer and UBSan"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLUMENHALL_SANITIZE=ON \
  -DLUMENHALL_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
# OpenGL drivers and X libraries keep some memory until exit; leaks are not this run's concern.
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  xvfb-run -a ctest --output-on-failure -j"$jobs")
