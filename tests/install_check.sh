#!/usr/bin/env bash
# The game as a packager and a player get it: `cmake --install` into a temporary prefix lays out
# the program, its data and the desktop files; the desktop entry and the AppStream metadata
# validate; the Debian package builds, lintian finds no error in it, and the program unpacked from
# it starts under X with a fresh HOME: its window opens, its save folder appears in that HOME, and
# Escape ends it with status 0.
# Usage: install_check.sh <build folder>        (needs DISPLAY: xvfb-run)
set -u
. "$(dirname "$0")/window_driver.sh"
build=$(cd "$1" && pwd)
timeout_s=60
work=$(mktemp -d)
pid=

fail() {
    echo "FAIL: $*"
    [ -f "$work/output.log" ] && { echo "--- game output"; cat "$work/output.log"; }
    exit 1
}
cleanup() {
    xdotool keyup Escape 2>/dev/null
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
[ -n "${DISPLAY:-}" ] || fail "no X display (run under xvfb-run)"

# --- cmake --install
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in games/lumenhall share/lumenhall/lvl/LevelList share/lumenhall/lvl/pack \
    share/lumenhall/runs/Level1.txt \
    share/lumenhall/img/img_block.jpg \
    share/lumenhall/snd/intro.ogg share/lumenhall/lang/lang_en share/lumenhall/sav/language \
    share/applications/org.lumenhall.Lumenhall.desktop \
    share/metainfo/org.lumenhall.Lumenhall.metainfo.xml \
    share/icons/hicolor/64x64/apps/lumenhall.png share/icons/hicolor/128x128/apps/lumenhall.png \
    share/icons/hicolor/256x256/apps/lumenhall.png share/man/man6/lumenhall.6.gz \
    share/doc/lumenhall/copyright; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/games/lumenhall" ] || fail "the installed program is not executable"
for n in 64 128 256; do
    size=$(file -b "$prefix/share/icons/hicolor/${n}x$n/apps/lumenhall.png" | grep -o '[0-9]* x [0-9]*')
    [ "$size" = "$n x $n" ] || fail "the ${n}x$n icon is $size"
done
echo "installed layout: ok"

desktop-file-validate "$prefix/share/applications/org.lumenhall.Lumenhall.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.lumenhall.Lumenhall.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
man -l "$prefix/share/man/man6/lumenhall.6.gz" >/dev/null 2>"$work/man.log" &&
    [ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "the manual page does not format"; }
echo "desktop entry, metainfo, manual page: ok"

# --- the Debian package
rm -f "$build"/lumenhall_*_amd64.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$build"/lumenhall_*_amd64.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no lumenhall_<version>_amd64.deb"
dpkg-deb -f "$deb" Depends | grep -q libsfml-graphics || fail "the package does not depend on SFML"
lintian --fail-on error "$deb" || fail "lintian reports errors"
echo "$(basename "$deb"): built, lintian clean of errors"

# --- the unpacked package starts with a fresh HOME
root=$work/root
dpkg -x "$deb" "$root" || fail "dpkg -x"
export HOME=$work/home
mkdir -p "$HOME"
unset XDG_DATA_HOME
cd "$HOME"
"$root/usr/games/lumenhall" >"$work/output.log" 2>&1 &
pid=$!
start=$SECONDS
# SFML sets no _NET_WM_PID; the display is ours alone, so the title finds the window.
window() { xdotool search --onlyvisible --name '^Lumenhall$' 2>/dev/null | head -n 1; }
await_window
echo "window \"$(xdotool getwindowname "$win")\" opened"
[ -d "$HOME/.local/share/lumenhall/sav" ] || fail "no save folder under HOME"
[ -f "$HOME/.local/share/lumenhall/sav/language" ] || fail "no initial language file"

quit_with_escape
echo "started from the package: window, save folder in HOME, Escape on the profile screen ends with status 0"
