#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those that are missing.
# Usage: scripts/setup.sh [play|test]
set -euo pipefail

packages=(g++ make cmake pkg-config libsfml-dev libfontconfig-dev fonts-dejavu-core)
if [ "${1:-play}" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang-14 libclang-rt-14-dev)
fi
# Packages installed without their recommendations (the Windows toolchain and Wine are large).
lean=()
if [ "${1:-play}" = test ]; then
  lean+=(g++-mingw-w64-x86-64-posix wine64 googletest xdotool x11-utils)
  # The install checks: desktop files, AppStream, the Debian package and lintian.
  lean+=(desktop-file-utils appstream dpkg-dev fakeroot lintian file man-db)
fi

missing() {
  local out=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || out+=("$p")
  done
  echo "${out[@]:-}"
}

need=$(missing "${packages[@]}")
need_lean=$(missing "${lean[@]:-}")
if [ -n "$need$need_lean" ]; then
  apt-get update -qq
  export DEBIAN_FRONTEND=noninteractive
  [ -n "$need" ] && apt-get install -y -qq $need
  [ -n "$need_lean" ] && apt-get install -y -qq --no-install-recommends $need_lean
fi
exit 0
