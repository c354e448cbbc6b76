#!/usr/bin/env bash
# Retakes the README's screenshots in docs/ with the program built in BUILD
# (default build/), on an Xvfb display of its own with openbox as the window
# manager, so that they show the title bars:
#
#     docs/screenshots.sh [BUILD]
#
# POROME_SCREENSHOTS=DIR puts them into DIR instead.
#
# Needs xvfb, openbox, x11-utils, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath "${POROME_SCREENSHOTS:-docs}")
program=$build/app/porome
if [ -z "${POROME_SCREENSHOTS_ON_DISPLAY:-}" ]; then
  export POROME_SCREENSHOTS_ON_DISPLAY=1 POROME_SCREENSHOTS="$out"
  exec tests/wm/run-with-wm.sh "$0" "$build"
fi

"$program" &
pid=$!
trap "kill $pid 2>/dev/null || true" EXIT

. docs/frames.sh
# The top-left corner of a client window on the screen, as X= and Y=.
corner() {
  xwininfo -id "$1" | sed -n "s/.*Absolute upper-left \([XY]\): */\1=/p"
}
shoot() {  # shoot FILE GEOMETRY
  sleep 0.5
  import -window root -crop "$2" +repage "$out/$1"
}
window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }

prompt=$(window "ポロメ Ver0.1")
shoot terms-prompt.png "$(frame "$prompt")"
xdotool key y
sleep 0.5
hist=$(xdotool search --sync --onlyvisible --name "ポロメ Ver0.1" | grep -v "^$prompt$" | head -1)
for expression in "2*(3+4)" "1/4+@m1" "sin(30)" "2*(3" "0x1F" "@pi"; do
  xdotool type --delay 20 "$expression"
  xdotool key Return
done
shoot history-window.png "$(frame "$hist")"

eval "$(corner "$hist")"
xdotool mousemove $((X + 18)) $((Y + 10)) click 1  # 表示
shoot history-window-menu.png "$(frame "$hist")"
xdotool key Down Return                             # 変換ボックス
box=$(window "変換ボックス")
xdotool type --delay 20 "41090"
xdotool key Return
xdotool mousemove $((X + 440)) $((Y + 330))
# The history window and the box over it.
shoot conversion-box.png "$(frames "$hist" "$box")"
