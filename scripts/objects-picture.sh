#!/bin/sh
# Draws docs/objects.png: the room of docs/objects-level.txt as the game draws it a few frames in,
# with the name of each kind under it (docs/objects-labels.txt). Needs a build, an X server
# (run it under xvfb-run -a) and ImageMagick.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
(cd "$build/game" && "$build/levelshot" "$root/docs/objects-level.txt" "$shot" --frame 12)
width=$(identify -format %w "$shot")
set -- "$shot" -font DejaVu-Sans-Bold -pointsize 11 -gravity North
while read -r x y name; do
    case "$x" in '#'* | '') continue ;; esac
    offset=$((x - width / 2))
    sign=+
    [ "$offset" -lt 0 ] && sign=
    set -- "$@" -stroke '#0e0c16' -strokewidth 3 -fill '#0e0c16' -annotate "$sign$offset+$y" "$name" \
        -stroke none -fill '#fff7e0' -annotate "$sign$offset+$y" "$name"
done < "$root/docs/objects-labels.txt"
convert "$@" "$root/docs/objects.png"
