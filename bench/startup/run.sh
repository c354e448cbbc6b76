#!/usr/bin/env bash
# Start-up benchmark, under its own Xvfb (no window manager), side by side
# with a bare Qt 6 program that shows the same Japanese prompt and a window
# of ten rows (bench/startup/bare.cpp):
#   - time from starting the program to its terms-of-use prompt being mapped;
#   - time from the Y key at the prompt to the history window being mapped;
#   - peak memory up to the prompt, and with the window shown.
# The bare program is also run with its "full" window, which has porome's
# menu bar, button, check box and fonts as well, for comparison (no target).
#
#   bench/startup/run.sh [REPETITIONS] [PROGRAM] [BARE]
#
# REPETITIONS defaults to 15; PROGRAM to build/app/porome and BARE to
# build/bench/startup_bare (both built by ./test.sh). Reports medians, and
# for the prompt also the median of the rounds' ratios.
# Targets: prompt within 1.1x of the bare program's; Y to window within
# 40 ms and within 1.2x of the bare program's; peak memory with the window
# at most 35 MiB.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
reps="${1:-15}"
program="${2:-$root/build/app/porome}"
bare="${3:-$root/build/bench/startup_bare}"

source "$root/scripts/setup.sh"
porome_install_packages xvfb libx11-dev gcc libc6-dev

for p in "$program" "$bare"; do
  if [ ! -x "$p" ]; then
    echo "no program at $p: build it first (./test.sh)" >&2
    exit 2
  fi
done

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
# -noreset: a server that resets when its last client leaves can refuse the
# next run's first connection while it resets.
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
sleep 0.2

# One warm-up run of each, so that both start from a warm file cache.
"$work/mapwait" "$bare" >/dev/null 2>&1 || true
"$work/mapwait" "$program" >/dev/null 2>&1 || true

# Each repetition: both programs to their prompt, then both with Y sent to
# the prompt (time from the key to the window, peak with the window). A
# start that fails is counted and leaves "NA" in its place, so that the
# rounds stay paired.
failed=0
measure() {  # measure FILE MAPWAIT-ARGS...
  local file=$1
  shift
  if ! "$work/mapwait" "$@" 2>/dev/null >>"$work/$file"; then
    echo "NA NA NA" >>"$work/$file"
    failed=$((failed + 1))
  fi
}
: >"$work/bare"; : >"$work/porome"; : >"$work/bare-y"; : >"$work/porome-y"; : >"$work/full-y"
for _ in $(seq "$reps"); do
  measure bare "$bare"
  measure porome "$program"
  measure bare-y -k y "$bare"
  measure porome-y -k y "$program"
  measure full-y -k y "$bare" full
done

median() { grep -v NA | sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The median of the rounds' ratios porome / bare (column 1, start to prompt).
rounds=$(paste -d' ' <(cut -d' ' -f1 "$work/bare") <(cut -d' ' -f1 "$work/porome") |
  awk '$1 != "NA" && $2 != "NA" && $1 > 0 { print $2 / $1 }' | median)
bt=$(cut -d' ' -f1 "$work/bare" | median);     pt=$(cut -d' ' -f1 "$work/porome" | median)
bm=$(cut -d' ' -f2 "$work/bare" | median);     pm=$(cut -d' ' -f2 "$work/porome" | median)
by=$(cut -d' ' -f3 "$work/bare-y" | median);   py=$(cut -d' ' -f3 "$work/porome-y" | median)
bw=$(cut -d' ' -f2 "$work/bare-y" | median);   pw=$(cut -d' ' -f2 "$work/porome-y" | median)
fy=$(cut -d' ' -f3 "$work/full-y" | median);   fw=$(cut -d' ' -f2 "$work/full-y" | median)

awk -v reps="$reps" -v bt="$bt" -v pt="$pt" -v bm="$bm" -v pm="$pm" -v by="$by" -v py="$py" \
    -v bw="$bw" -v pw="$pw" -v fy="$fy" -v fw="$fw" -v rounds="$rounds" -v failed="$failed" 'BEGIN {
  printf "start-up, median of %d runs under Xvfb\n", reps
  printf "  %-34s %9s %9s %7s\n", "", "bare Qt", "porome", "ratio"
  printf "  %-34s %9.1f %9.1f %7.2f\n", "start to prompt mapped (ms)", bt, pt, pt / bt
  printf "  %-34s %9.1f %9.1f %7.2f\n", "Y at the prompt to window (ms)", by, py, py / by
  printf "  %-34s %9.1f %9.1f\n", "peak memory up to the prompt (MiB)", bm / 1024, pm / 1024
  printf "  %-34s %9.1f %9.1f\n", "peak memory with the window (MiB)", bw / 1024, pw / 1024
  printf "  bare Qt with porome'"'"'s full window: Y to window %.1f ms (porome %.2f times), peak %.1f MiB\n", fy, py / fy, fw / 1024
  verdict = "met"; if (pt / bt > 1.10) verdict = "MISSED"
  printf "prompt: %.2f times the bare program (target <= 1.10): %s\n", pt / bt, verdict
  printf "prompt, median of the rounds'"'"' ratios: %.3f times the bare program\n", rounds
  if (failed > 0) printf "starts that failed: %d (left out)\n", failed
  verdict = "met"; if (py > 40 || py / by > 1.20) verdict = "MISSED"
  printf "Y to window: %.1f ms, %.2f times the bare program (targets <= 40 ms, <= 1.20): %s\n", py, py / by, verdict
  verdict = "met"; if (pw / 1024 > 35) verdict = "MISSED"
  printf "peak memory with the window: %.1f MiB (target <= 35): %s\n", pw / 1024, verdict
}'
