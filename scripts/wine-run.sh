#!/usr/bin/env bash
# Runs a Windows program under wine the way the Windows tests do: in the
# wine prefix of its build folder (made by scripts/wine-prefix.sh when it is
# not there yet), in the Japanese locale (code page 932), without wine's
# debugging output, and with wine's own status: the program's exit status.
#
#     scripts/wine-run.sh PROGRAM.exe [ARGS...]
#
# The build folder is the nearest folder above PROGRAM with a
# CMakeCache.txt, its prefix BUILD/wine; WINEPREFIX, when set, names
# another. The MinGW build's ctest runs its test programs through this
# script (CMAKE_CROSSCOMPILING_EMULATOR, set by scripts/windows-build.sh
# --tests). Programs with windows need a display: DISPLAY as given
# (scripts/windows-check.sh runs the tests on an Xvfb display of its own
# under openbox).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -eq 0 ]; then
  echo "usage: $0 PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
wine=$(command -v wine || command -v wine64 || true)
if [ -z "$wine" ]; then
  echo "wine-run: wine is not installed" >&2
  exit 1
fi
if [ -z "${WINEPREFIX:-}" ]; then
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  if [ "$dir" = / ]; then
    echo "wine-run: $1 is in no build folder; set WINEPREFIX" >&2
    exit 2
  fi
  WINEPREFIX=$dir/wine
fi
bash "$here/wine-prefix.sh" "$WINEPREFIX" >&2
export WINEPREFIX WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The locale is wine's, not this shell's (which has not got it).
exec env LOCPATH="$WINEPREFIX/locale" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "$wine" "$@"
