#!/bin/sh
# Runs a Windows program under Wine: no debug chatter, no offer to install Mono or Gecko, and a
# Wine folder of its own unless the caller chose one (scripts/test.sh makes a temporary one).
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree=;mshtml="
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/lumenhall-wine-$(id -u)}"
exec /usr/lib/wine/wine64 "$@"
