#!/usr/bin/env bash
# Takes the README's screenshot of the Windows program, docs/windows.png:
# porome.exe of the Windows build BUILD (default build-windows, made by
# scripts/windows-build.sh) under wine, in the build's prefix (Japanese
# locale, the IPA fonts for Windows' Japanese ones), on an Xvfb display of
# its own under openbox, the history window with a few rows and the
# conversion box over it.
#
#     docs/windows-screenshot.sh [BUILD]
#
# POROME_SCREENSHOTS=DIR puts it into DIR instead. Needs wine, xvfb,
# openbox, x11-utils, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
out=$(realpath "${POROME_SCREENSHOTS:-docs}")
if [ -z "${POROME_SCREENSHOTS_ON_DISPLAY:-}" ]; then
  export POROME_SCREENSHOTS_ON_DISPLAY=1 POROME_SCREENSHOTS="$out"
  exec tests/wm/run-with-wm.sh "$0" "$build"
fi
export WINEPREFIX=$build/wine
run() { bash scripts/wine-run.sh "$@"; }
run "$build/app/porome.exe" >/dev/null 2>&1 &
trap 'wineserver -k 2>/dev/null || true' EXIT

. docs/frames.sh

run "$build/tests/wine/wintext.exe" --until 'text="ポロメ Ver0.1"' --timeout 30000 >/dev/null
prompt=$(xdotool search --sync --onlyvisible --name '^ポロメ Ver0.1$' | tail -1)
xdotool windowactivate --sync "$prompt" 2>/dev/null || true
xdotool key y
hist=
for _ in $(seq 100); do
  hist=$(xdotool search --onlyvisible --name '^ポロメ Ver0.1$' 2>/dev/null | grep -v "^$prompt$" | head -1 || true)
  [ -n "$hist" ] && break
  sleep 0.1
done
xdotool windowactivate --sync "$hist" 2>/dev/null || true
sleep 0.5
for expression in "2*(3+4)" "1/4+@m1" "2^10" "2*(3" "0x1F" "@pi"; do
  xdotool type --delay 30 "$expression"
  xdotool key --delay 30 Return
done
xdotool key --delay 60 F10 Down Return  # 表示 → 変換ボックス
box=$(xdotool search --sync --onlyvisible --name '^変換ボックス$' | head -1)
sleep 0.3
xdotool type --delay 30 "41090"
xdotool key Return
sleep 0.8
# The history window and the box over it.
import -window root -crop "$(frames "$hist" "$box")" +repage "$out/windows.png"
echo "docs/windows-screenshot.sh: $out/windows.png"
