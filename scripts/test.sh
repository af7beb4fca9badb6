#!/usr/bin/env bash
# Installs what is missing, builds the game and every test, and runs them: the normal build, then
# once more with AddressSanitizer and UBSan; then a short run of every fuzz target.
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

echo "== install, desktop files and the Debian package"
install_start=$SECONDS
xvfb-run -a tests/install_check.sh build
echo "Install part: $((SECONDS - install_start)) s"

echo "== tests with AddressSanitizer and UBSan"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLUMENHALL_SANITIZE=ON \
  -DLUMENHALL_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
# OpenGL drivers and X libraries keep some memory until exit; leaks are not this run's concern.
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  xvfb-run -a ctest --output-on-failure -j"$jobs")

echo "== fuzz smoke: each reader for about 20 s under ASan and UBSan"
scripts/fuzz.sh 20

echo "== Windows program: cross-built, tests under Wine"
win_start=$SECONDS
# Uses build/game's generated pictures and sounds; builds static SFML once into build-win/sfml.
# -O2 as natively, without debug information: a quarter faster to compile.
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DLUMENHALL_BENCH=OFF >/dev/null
cmake --build build-win -j"$jobs"
cmake --build build-win --target package_win
WINEPREFIX=$(mktemp -d)
export WINEPREFIX
trap '/usr/lib/wine/wineserver -k 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT
# Let the Wine folder's first start finish: a test joining that session (started without a
# display) would get no OpenGL.
cmake/wine.sh wineboot --init 2>/dev/null
/usr/lib/wine/wineserver -w
# A screen larger than the window: Windows puts the title bar above the 640 x 480 client area.
(cd build-win && xvfb-run -a -s "-screen 0 1024x768x24" ctest --output-on-failure -j"$jobs")
echo "Windows part: $((SECONDS - win_start)) s"
