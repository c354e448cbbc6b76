#!/usr/bin/env bash
# Start-up benchmark: time from starting the program to its terms-of-use
# prompt being mapped on an X display, and its peak memory, side by side
# with xcalc as the reference. Runs under its own Xvfb.
#
#   bench/startup/run.sh [REPETITIONS] [PROGRAM]
#
# REPETITIONS defaults to 15; PROGRAM to build/app/porome (built with
# ./run.sh or ./test.sh). Reports medians. Targets: prompt within 1.1x of
# xcalc's time to its window, peak memory at most 35 MiB.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
reps="${1:-15}"
program="${2:-$root/build/app/porome}"

source "$root/scripts/setup.sh"
porome_install_packages xvfb x11-apps xdotool libx11-dev gcc

if [ ! -x "$program" ]; then
  echo "no program at $program: build it first (./run.sh or ./test.sh)" >&2
  exit 2
fi

work="$(mktemp -d)"
cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/mapwait" "$here/mapwait.c" -lX11

display=""
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 2; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
sleep 0.2

# One warm-up run of each, so that both start from a warm file cache.
"$work/mapwait" xcalc >/dev/null 2>&1 || true
"$work/mapwait" "$program" >/dev/null 2>&1 || true

: >"$work/xcalc"; : >"$work/porome"; : >"$work/window"
for _ in $(seq "$reps"); do
  "$work/mapwait" xcalc 2>/dev/null >>"$work/xcalc"
  "$work/mapwait" "$program" 2>/dev/null >>"$work/porome"
done
# Peak memory with the main window shown as well (the prompt answered Y).
for _ in 1 2 3; do
  "$work/mapwait" -a "xdotool key y" "$program" 2>/dev/null >>"$work/window"
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
xt=$(cut -d' ' -f1 "$work/xcalc" | median)
xm=$(cut -d' ' -f2 "$work/xcalc" | median)
pt=$(cut -d' ' -f1 "$work/porome" | median)
pm=$(cut -d' ' -f2 "$work/porome" | median)
wm=$(cut -d' ' -f2 "$work/window" | median)

awk -v reps="$reps" -v xt="$xt" -v xm="$xm" -v pt="$pt" -v pm="$pm" -v wm="$wm" 'BEGIN {
  printf "start-up to first window, median of %d runs under Xvfb\n", reps
  printf "  %-28s %9s %12s\n", "", "time (ms)", "peak (MiB)"
  printf "  %-28s %9.1f %12.1f\n", "xcalc (window)", xt, xm / 1024
  printf "  %-28s %9.1f %12.1f\n", "porome (terms-of-use prompt)", pt, pm / 1024
  printf "  %-28s %9s %12.1f\n", "porome (prompt, then window)", "", wm / 1024
  ratio = pt / xt
  printf "time ratio porome/xcalc: %.2f (target <= 1.10): %s\n", ratio, ratio <= 1.10 ? "met" : "MISSED"
  printf "peak memory up to the prompt: %.1f MiB (target <= 35): %s\n", pm / 1024, pm / 1024 <= 35 ? "met" : "MISSED"
  printf "peak memory with the window shown: %.1f MiB (target <= 35): %s\n", wm / 1024, wm / 1024 <= 35 ? "met" : "MISSED"
}'
