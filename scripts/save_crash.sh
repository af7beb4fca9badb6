#!/usr/bin/env bash
# Kills the save store in the middle of its saves, again and again (kill -9), and checks after
# each kill that the save file is whole: every profile in order, each with a level, nothing cut.
# Run by hand after a build; it takes a few minutes.
# Usage: scripts/save_crash.sh [kills (1000)] [build folder (build)]
set -euo pipefail
cd "$(dirname "$0")/.."
# The test program opens the display at start.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$0" "$@"
fi
kills=${1:-1000}
build=${2:-build}
tests=$build/tests/lumenhall_tests
[ -x "$tests" ] || { echo "no $tests: build first" >&2; exit 2; }

# On the disk, not in memory: a kill there tests what the disk holds.
folder=$(mktemp -d "$PWD/$build/save-crash.XXXXXX")
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/sav"
for i in $(seq -w 0 19); do printf 'Player%s\n0\n' "$i"; done >"$folder/sav/gameSav"
export ALSOFT_DRIVERS=null LUMENHALL_CRASH_FOLDER=$folder
# A copy, so that a build meanwhile does not pull the program away.
cp "$tests" "$folder/saver"
tests=$folder/saver

whole() {
  local file=$1
  [ -f "$file" ] && [ "$(tail -c 1 "$file" | od -An -c | tr -d ' ')" = '\n' ] &&
    awk 'NR % 2 == 1 { if ($0 != sprintf("Player%02d", (NR - 1) / 2)) bad = 1; next }
         { if ($0 !~ /^[0-9]+$/) bad = 1 }
         END { exit (bad || NR != 40) }' "$file"
}

kept=0
declare -A seen=()
for ((k = 1; k <= kills; k++)); do
  rm -f "$folder/saving"
  "$tests" --gtest_also_run_disabled_tests --gtest_filter=SaveCrash.DISABLED_SavesUntilKilled \
    >/dev/null 2>&1 &
  pid=$!
  until [ -e "$folder/saving" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "kill $k: the saver stopped by itself" >&2
      exit 1
    fi
    sleep 0.01
  done
  sleep "$(printf '0.%03d' $((RANDOM % 60)))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  if whole "$folder/sav/gameSav"; then
    kept=$((kept + 1))
    seen[$(md5sum <"$folder/sav/gameSav" | cut -c1-32)]=1
  else
    cp "$folder/sav/gameSav" "$build/save-crash-broken-$k"
    echo "kill $k: the save is broken (kept as $build/save-crash-broken-$k)" >&2
    exit 1
  fi
done
leftovers=$(find "$folder/sav" -name 'gameSav.tmp*' | wc -l)
echo "$kept of $kills kills left the save whole (${#seen[@]} different saves seen;" \
  "$leftovers temporary file(s) left for the next save to clear)"
