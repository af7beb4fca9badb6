#!/bin/sh
# Draws the menus of docs/screens.png again from the game as it stands: the options with a
# refused key, the level screen, the pause menu and the completion card, in French, English and
# German, as build/screens captures them, each at three eighths of its size into its tile; the
# other tiles stay as they are. Needs the screens target built, an X server (run it under
# xvfb-run -a) and ImageMagick.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
sheet=$root/docs/screens.png
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
ALSOFT_DRIVERS=null "$build/screens" "$shots"

# The sheet's tiles are 240 x 180 with a 26-pixel caption under each; two rows per language, in
# the order of the game's language numbers.
tileWidth=240
tileHeight=180
captionHeight=26
left() { echo "6 254 502 750" | cut -d' ' -f$(($1 + 1)); }
top() { echo "550 756 962 1168 1374 1580" | cut -d' ' -f$(($1 + 1)); }
languageName() { echo "French English German" | cut -d' ' -f$(($1 + 1)); }

set -- "$sheet" -gravity NorthWest
for language in 0 1 2; do
    for tile in "options 2 0" "halls 3 0" "pause 0 1" "card 3 1"; do
        # shellcheck disable=SC2086
        set -- "$@" $(echo "$tile" | {
            read -r screen column row
            echo "( $shots/$screen-$language.png -filter Box -resize ${tileWidth}x$tileHeight )" \
                "-geometry +$(left "$column")+$(top $((language * 2 + row))) -composite"
        })
    done
done
# The level screen's captions: it shows packs and chapters now, not the halls alone.
set -- "$@" -pointsize 11 -gravity North
for language in 0 1 2; do
    x=$(left 3)
    y=$(($(top $((language * 2))) + tileHeight))
    set -- "$@" -fill '#222222' -draw "rectangle $x,$y $((x + tileWidth - 1)),$((y + captionHeight - 1))" \
        -fill '#ffffff' -annotate "+$((x + tileWidth / 2 - 498))+$((y + 4))" \
        "Level screen with records ($(languageName "$language"))"
done
convert "$@" "$sheet"
