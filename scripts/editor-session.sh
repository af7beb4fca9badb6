#!/bin/bash
# Plays a new player's whole editor session on the real game, with the mouse and keys only, and
# composes docs/editor.png from it: a profile made on the profile screen, "Editor", "New level",
# a three-room level built piece by piece (walls resized, a turret, a crate, a cracked stone, a
# mirror, glass over the exit, numbers typed in the panel), saved, test-played, its solution
# recorded, then found under "My levels" on the level screen and played to its exit; last the
# pack folder is copied into a friend's levels folder, whose game lists it and plays it.
#
# The game is installed into a temporary prefix, so its saves and packs go to a fresh
# XDG_DATA_HOME for each player, as on a player's computer. The level file is never written by
# hand: the editor writes it.
#
#   scripts/editor-session.sh [BUILD] [DISPLAY]     (default build/ and :46)
#
# Needs the game built, Xvfb, xdotool and ImageMagick. Frames, both players' folders and the
# level files are left in $SESSION_OUT (default /tmp/editor-session).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
display=${2:-:46}
out=${SESSION_OUT:-/tmp/editor-session}

# --- The picture: eight frames in two columns, each with its caption ------------------------------
compose() {
    tiles=()
    caption() { # FRAME TEXT
        convert "$out/frames/$1.png" -resize 480x360 -background '#1c2430' -gravity north \
            -splice 0x28 -fill white -font DejaVu-Sans -pointsize 16 -annotate +0+4 "$2" \
            "$out/tile-$1.png"
        tiles+=("$out/tile-$1.png")
    }
    caption 01-profile "1. A new player makes a profile; Editor is here"
    caption 02-new-level "2. Editor, New level: a name for it"
    caption 04-walls "3. The room widened, two walls placed and sized"
    caption 05-built "4. Turret, crate, stone, glass, mirror; numbers typed"
    caption 07-recording "5. F5 plays it, F6 records: the beam melts the glass"
    caption 08-run-kept "6. At the exit the run is kept as its solution"
    caption 12-completed "7. Level screen, My levels: played to its exit"
    caption 15-friend-completed "8. A friend's game, the folder copied in: played"
    montage "${tiles[@]}" -tile 2x -geometry +4+4 -background '#0e1218' "$root/docs/editor.png"
}

# SESSION_COMPOSE_ONLY=1: the picture again from the frames of the last session.
if [ -n "${SESSION_COMPOSE_ONLY:-}" ]; then
    compose
    exit 0
fi
rm -rf "$out"
mkdir -p "$out/frames"
work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
    if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/usr" >/dev/null
Xvfb "$display" -screen 0 640x480x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.2
done

# --- Driving the game ---------------------------------------------------------------------------
frame=0.0333 # the game's frame, seconds
W=""
start_game() { # HOME
    mkdir -p "$1"
    XDG_DATA_HOME=$1 HOME=$1 ALSOFT_DRIVERS=null "$work/usr/games/lumenhall" >"$out/game.log" 2>&1 &
    game=$!
    for _ in $(seq 50); do
        W=$(xdotool search --name '^Lumenhall$' 2>/dev/null | head -1 || true)
        [ -n "$W" ] && break
        sleep 0.2
    done
    [ -n "$W" ] || { echo "the game's window did not open" >&2; exit 1; }
    sleep 2
    xdotool mousemove 320 240
    xdotool windowfocus "$W"
}
# A level opens in a window of its own: the keys go to the newest.
refocus() {
    W=$(xdotool search --name '^Lumenhall$' | tail -1)
    xdotool windowfocus "$W"
}
stop_game() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=""
}
wait_s() { sleep "$1"; }
# The screen is the window's size: the whole screen is taken, as the game makes a new window
# when a level starts.
shot() { import -window root "$out/frames/$1.png"; }
# Keys go through the X server's own keyboard, as a player's do: the game reads held keys.
tap() { xdotool key --delay 60 "$@"; sleep 0.15; }
typed() { xdotool type --delay 70 "$1"; sleep 0.2; }
at() { xdotool mousemove "$1" "$2"; sleep 0.05; }
click() { at "$1" "$2"; xdotool click 1; sleep 0.25; }
drag() { # X1 Y1 X2 Y2: left button from one picture point to another, in small steps
    at "$1" "$2"
    xdotool mousedown 1
    sleep 0.1
    local steps=6 i
    for i in $(seq 1 $steps); do
        at $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps))
    done
    sleep 0.1
    xdotool mouseup 1
    sleep 0.25
}
# Holds KEYS for N frames of the game's 30 a second.
hold() { # N KEY...
    local n=$1
    shift
    xdotool keydown "$@"
    sleep "$(echo "$n * $frame" | bc -l)"
    xdotool keyup "$@"
}
idle() { sleep "$(echo "$1 * $frame" | bc -l)"; }

# --- The editor's picture: where a level point shows at 1/2 with the view's corner at (-16, -32)
areaLeft=72
px() { echo $((areaLeft + ($1 + 16) / 2)); }
py() { echo $((($1 + 32) / 2)); }
lclick() { click "$(px "$1")" "$(py "$2")"; }
ldrag() { drag "$(px "$1")" "$(py "$2")" "$(px "$3")" "$(py "$4")"; }
# The palette: two columns of 34 x 31 cells, in the order of editorKinds().
palette() { # KIND INDEX
    click $((($1 % 2) * 34 + 18)) $((($1 / 2) * 31 + 17))
}
wall=0 crate=6 stone=7 glassKind=9 turret=10 mirror=11
# The panel's rows: the selected object's fields, one 18-pixel row each under its name.
field() { # ROW VALUE: types a number into the panel
    click 560 $((24 + 18 * ($1 + 1) + 9))
    typed "$2"
    tap Return
}

# The solution, played with held keys: the crate past the cracked stone, onto it, onto the stone
# in the beam, back onto the crate before it drops, a wait while the glass melts, into the pit.
solve() {
    hold 180 Right
    idle 3
    hold 3 Up
    idle 2
    hold 4 Right
    idle 15
    hold 3 Left Up
    hold 8 Left
    idle 3
    hold 25 Right
    idle 60
    [ -n "${1:-}" ] && shot "$1"
    idle 80
    hold 40 Right
    idle 40
}

# A player's first start: past the title, English, a profile of this NAME.
new_player() { # HOME NAME
    start_game "$1"
    wait_s 1
    tap Return # past the title
    wait_s 3
    click 595 130 # the English flag
    click 320 448 # New game
    wait_s 1
    typed "$2"
    tap Return
    wait_s 1.5
}

# From the profile screen: the profile, the next pack (shot as LIST), its first level, played
# (shot as PLAYING) until the player's records hold RECORD completed, in up to five attempts.
play_pack_level() { # HOME RECORD LIST PLAYING
    click 250 50 # the profile
    wait_s 2
    click 614 28 # the next pack
    wait_s 1
    shot "$3"
    local records=$1/lumenhall/sav/records
    click 64 132 # its first level
    wait_s 2
    refocus
    for _ in 1 2 3 4 5; do
        solve "$4"
        grep -q "$2" "$records" 2>/dev/null && break
        tap r
        wait_s 1
    done
    grep -q "$2" "$records" || { echo "$2 was not completed" >&2; exit 1; }
    wait_s 2
}

player=$out/ann
friend=$out/ben

# --- 1. A new player: the profile screen, English, a profile --------------------------------------
new_player "$player" Ann
shot 01-profile

# --- 2. The editor: a new level -------------------------------------------------------------------
click 560 392 # Editor
wait_s 1.5
click 430 440 # New level
wait_s 1
typed ThreeRooms
shot 02-new-level
tap Return
wait_s 1.5
shot 03-fresh-room

# Zoomed out to 1/2 about the area's corner, so the three rooms fit.
at $((areaLeft + 16)) 32
xdotool click 5
sleep 0.3

# --- 3. Building: the room made three times as wide, then two inner walls ------------------------
ldrag 640 480 960 512         # the view bounds' corner: 960 x 512
lclick 500 16                 # the ceiling
ldrag 640 32 960 32           # as wide
ldrag 624 200 944 200         # the right wall, moved out
lclick 300 464                # the floor
ldrag 640 480 800 512         # up to the pit, twice as deep
ldrag 576 416 832 480         # the exit, over the pit
ldrag 863 511 864 480         # one row high: its glow and lamp follow it
ldrag 824 400 784 392         # the lamp, hung beside the pit rather than over it
palette $wall
lclick 864 448                # the floor beyond the pit
ldrag 927 479 960 512
palette $wall
lclick 800 480                # the pit's bottom
palette $wall
lclick 288 32                 # the wall between the first two rooms
ldrag 351 63 320 320
tap ctrl+d                    # a copy of it, between the second and third
ldrag 336 200 624 176
shot 04-walls

# --- 4. The puzzle: turret, crate, cracked stone, mirror, glass --------------------------------
palette $turret
lclick 32 352                 # on the first room's wall, firing right
field 1 368                   # y: the beam passes under the inner walls
field 4 368                   # the arm's end on the wall
palette $crate
lclick 384 416
palette $stone
lclick 480 352                # hanging in the beam
palette $glassKind
lclick 800 448
palette $glassKind
lclick 832 448
palette $mirror
lclick 800 352
field 0 816                   # one end: the beam turns down between the two glass blocks
field 2 856                   # the other end
field 4 928                   # the arm, to the right wall
shot 05-built
tap ctrl+s
wait_s 0.5

# --- 5. Test play, then record a solution: tries again (R) until a run reaches the exit -------------
tap F5
wait_s 1.5
shot 06-test-play
tap F6 # recording, from a fresh start
wait_s 0.5
run=$player/lumenhall/levels/my-levels/runs/ThreeRooms.txt
for _ in 1 2 3 4 5; do
    solve 07-recording
    [ -f "$run" ] && break
    tap r
    wait_s 1
done
[ -f "$run" ] || { echo "no recorded run reached the exit" >&2; exit 1; }
shot 08-run-kept
tap Return
wait_s 1
shot 09-editor-after

# --- 6. The level screen: "My levels", played to its exit ----------------------------------------
tap Escape # the editor's menu
wait_s 1
tap Escape # the profile screen
wait_s 1.5
play_pack_level "$player" my-levels/ThreeRooms 10-my-levels 11-playing
shot 12-completed
stop_game

# --- 7. A friend: the folder copied into another player's levels folder ---------------------------
mkdir -p "$friend/lumenhall/levels"
cp -r "$player/lumenhall/levels/my-levels" "$friend/lumenhall/levels/from-ann"
new_player "$friend" Ben
play_pack_level "$friend" from-ann/ThreeRooms 13-friend-list 14-friend-playing
shot 15-friend-completed
stop_game
# The pack as the friend has it, as levelcheck reads it: every level, and the run replayed to
# its exit.
(cd "$root" && "$build/levelcheck" "$friend/lumenhall/levels/from-ann")
cp "$player/lumenhall/levels/my-levels/ThreeRooms" "$out/ThreeRooms"
cp "$run" "$out/ThreeRooms.run.txt"

compose
echo "session done: frames in $out/frames, picture in docs/editor.png"
