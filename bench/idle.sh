#!/usr/bin/env bash
# Idle cost: what the program spends while nobody touches it, under its own
# Xvfb (no window manager). For each program given: start it, answer Y at
# the prompt, type "1+2" and Enter into row 1 (the caret then stands in
# row 2, focused), leave it alone for QUIET seconds, then measure the CPU
# time (all its threads, from the scheduler's own accounting) and the
# context switches (voluntary and not) over the next SPAN seconds.
#
#   bench/idle.sh [PROGRAM...]
#
# PROGRAM defaults to build/app/porome; give an older build as well to
# compare. QUIET (default 15) and SPAN (default 30) come from the
# environment. Target: at most 3 ms of CPU per 30 s.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
quiet="${QUIET:-15}"
span="${SPAN:-30}"
[ "$#" -gt 0 ] || set -- "$root/build/app/porome"

source "$root/scripts/setup.sh"
porome_install_packages xvfb xdotool

for p in "$@"; do
  if [ ! -x "$p" ]; then
    echo "no program at $p: build it first (./test.sh)" >&2
    exit 2
  fi
done

cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

display=""
for n in $(seq 121 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 2; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
sleep 0.2

# CPU nanoseconds and context switches of every thread of the process.
usage() {
  local pid=$1 ns=0 switches=0 task run v n
  for task in /proc/"$pid"/task/*; do
    read -r run _ < "$task/schedstat" || continue
    v=$(sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "$task/status")
    n=$(sed -n 's/^nonvoluntary_ctxt_switches:[[:space:]]*//p' "$task/status")
    ns=$((ns + run))
    switches=$((switches + v + n))
  done
  echo "$ns $switches"
}

printf "idle cost over %d s after %d s without input, under Xvfb\n" "$span" "$quiet"
printf "  %-40s %12s %18s\n" "program" "CPU (ms)" "context switches"
for program in "$@"; do
  "$program" >/dev/null 2>&1 &
  app_pid=$!
  xdotool search --sync --onlyvisible --pid "$app_pid" >/dev/null
  sleep 0.5
  xdotool key y
  sleep 0.5
  xdotool type --delay 30 "1+2"
  xdotool key Return
  sleep "$quiet"
  read -r ns0 sw0 < <(usage "$app_pid")
  sleep "$span"
  read -r ns1 sw1 < <(usage "$app_pid")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  awk -v p="$program" -v ns=$((ns1 - ns0)) -v sw=$((sw1 - sw0)) -v span="$span" 'BEGIN {
    ms = ns / 1e6
    verdict = (ms * 30 / span <= 3) ? "met" : "MISSED"
    printf "  %-40s %12.2f %18d   (target <= 3 ms per 30 s: %s)\n", p, ms, sw, verdict
  }'
done
