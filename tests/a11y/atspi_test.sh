#!/usr/bin/env bash
# The program as a screen reader reads it: on an Xvfb display of its own,
# inside a session bus of its own with the AT-SPI bus, the program runs
# with Qt's accessibility bridge on, and atspi_check.py walks its
# accessible tree (Debian's python3 with pyatspi).
#
#     atspi_test.sh PROGRAM
#
# Exit 0: every check held; 1: a check failed; 77: a tool is missing.
# Every wait is bounded, and every process started here is ended here.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "skipped: $*"
  exit 77
}

if [ "${2:-}" != --inner ]; then
  for tool in Xvfb xdotool dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
  # timeout leads a process group of its own: whatever the session leaves
  # behind (the buses' daemons) is ended with that group.
  timeout -k 5 150 dbus-run-session -- bash "$0" "$program" --inner &
  group=$!
  status=0
  wait "$group" || status=$?
  kill -TERM -- "-$group" 2>/dev/null || true
  [ "$status" -eq 124 ] && echo "the accessibility test took longer than 150 s"
  exit "$status"
fi

tmp=$(mktemp -d)
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# wait_for SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local tries=$((seconds * 10))
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then
      echo "gave up waiting for $what"
      return 1
    fi
    sleep 0.1
  done
}

export XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
wait_for 20 "the X display" test -s "$tmp/display"
export DISPLAY=":$(cat "$tmp/display")"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/bus.log" 2>&1 &
pids+=($!)
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q true
}
wait_for 20 "the accessibility bus" a11y_bus_up

QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$tmp/program.log" 2>&1 &
pids+=($!)

status=0
timeout -k 5 100 /usr/bin/python3 "$here/atspi_check.py" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program output"
  cat "$tmp/program.log"
  # The X server keeps its default (it resets when its last client leaves):
  # the program must cope with that, and a failure shows the server's side.
  echo "--- X server on $DISPLAY ($(kill -0 "${pids[0]}" 2>/dev/null && echo running || echo ended))"
  cat "$tmp/xvfb.log"
fi
exit "$status"
