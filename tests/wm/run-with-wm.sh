#!/usr/bin/env bash
# Runs a window test on its own X server: Xvfb on a free display, a D-Bus
# session, and a window manager (openbox unless told otherwise).
#
#     tests/wm/run-with-wm.sh [--wm openbox|xfwm4|none] [--no-wm]
#                             [--screen WIDTHxHEIGHT] PROGRAM [ARGS...]
#
# --wm chooses the window manager: openbox, xfwm4 (Xfce's, which honours the
# Motif and EWMH hints and runs without the rest of its desktop, its
# compositor off) or none; --no-wm is --wm none. --screen sets the size of
# the screen (1280x1024 by default). Waits until the window manager has
# taken the screen (_NET_SUPPORTING_WM_CHECK on the root window), runs
# PROGRAM with DISPLAY set, QT_QPA_PLATFORM=xcb and POROME_TEST_WM naming
# the window manager, stops everything it started and ends with PROGRAM's
# status (1 when the X server or the window manager could not be started).
set -uo pipefail

wm=openbox
screen=1280x1024
while [ $# -gt 0 ]; do
  case "$1" in
    --no-wm) wm=none; shift ;;
    --wm) wm=${2:-}; shift 2 ;;
    --screen) screen=${2:-}; shift 2 ;;
    *) break ;;
  esac
done
case "$wm" in
  openbox | xfwm4 | none) ;;
  *) echo "run-with-wm: unknown window manager '$wm'" >&2; exit 2 ;;
esac
if ! [[ "$screen" =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "run-with-wm: the screen is WIDTHxHEIGHT, not '$screen'" >&2
  exit 2
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--wm openbox|xfwm4|none] [--no-wm] [--screen WIDTHxHEIGHT] PROGRAM [ARGS...]" >&2
  exit 2
fi

# Inside a D-Bus session of its own, so that nothing reaches the user's.
if [ -z "${POROME_WM_SESSION:-}" ]; then
  export POROME_WM_SESSION=1
  exec dbus-run-session -- "$0" --wm "$wm" --screen "$screen" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/porome-wm.XXXXXX")
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "run-with-wm: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
export POROME_TEST_WM="$wm"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ "$wm" != none ]; then
  case "$wm" in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    # Its settings come from xfconfd, which D-Bus starts in this session;
    # a home of its own keeps the user's settings out.
    xfwm4) HOME="$work" XDG_CONFIG_HOME="$work/config" NO_AT_BRIDGE=1 xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
  esac
  wm_pid=$!
  ready=
  for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      ready=1
      break
    fi
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$ready" ]; then
    echo "run-with-wm: $wm did not take the screen" >&2
    cat "$work/wm.log" >&2
    exit 1
  fi
fi

"$@"
status=$?
exit "$status"
