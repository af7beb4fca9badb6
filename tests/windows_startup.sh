#!/usr/bin/env bash
# The Windows program starts under Wine as a player would start it: its window opens 640 x 480
# titled "Lumenhall", Space taps (real key presses through the X server) take it past the title,
# and Escape held on the profile screen ends it with status 0. It runs in a fresh copy of the game
# folder, as unpacked from the zip.
# Usage: windows_startup.sh <wine runner> <Windows game folder>     (needs DISPLAY: xvfb-run)
set -u
. "$(dirname "$0")/window_driver.sh"
runner=$1
game_dir=$2
timeout_s=90

fail() {
    echo "FAIL: $*"
    echo "--- game output"
    cat "$work/output.log"
    exit 1
}

[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display (run under xvfb-run)"; exit 1; }
work=$(mktemp -d)
pid=
cleanup() {
    xdotool keyup Escape 2>/dev/null
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp -r "$game_dir" "$work/game"
rm -f "$work/game/sav/gameSav"

cd "$work/game"
"$runner" ./lumenhall.exe >"$work/output.log" 2>&1 &
pid=$!
start=$SECONDS

# The game's visible window; the game may replace it, so it is looked up afresh each time.
window() { xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | head -n 1; }

await_window

title=$(xdotool getwindowname "$win")
size=$(xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$title" = "Lumenhall" ] || fail "window title is \"$title\""
[ "$size" = "640x480" ] || fail "window is $size"
echo "window \"$title\" $size"

quit_with_escape
echo "Escape held on the profile screen: the game ended with status 0"
