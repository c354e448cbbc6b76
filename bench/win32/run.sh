#!/usr/bin/env bash
# The Windows program's benchmarks under wine (not timed tests):
#   - start to prompt: from starting porome.exe under wine to its terms-of-use
#     prompt being mapped on the X display, side by side with the floor, a
#     bare Win32 program that shows the same MessageBoxW
#     (bench/win32/floor.cpp), alternately; target: porome.exe within 1.1x.
#     Where the build has it, the floor with porome.exe's manifest as well
#     (porome_floor_manifest.exe), which tells the manifest's share (no
#     target);
#   - the size of porome.exe; target: at most 1.5 MiB;
#   - the program's resident memory while 10,000 rows are evaluated
#     (bench/win32/feed.cpp types them), read every 1,000 rows; target: flat.
#
#   bench/win32/run.sh [REPETITIONS] [BUILD_DIR]
#
# REPETITIONS (default 15) rounds of the start-up pair; BUILD_DIR is the
# Windows build (default build-windows, made by scripts/windows-build.sh),
# whose prefix the programs run in (scripts/wine-run.sh). Runs on an Xvfb
# display of its own without a window manager; the wine session is kept up
# (wineserver -p) between the runs, and so is its desktop
# (bench/win32/desktop.cpp), as a Windows user's shell is, so that each run
# starts a program, not wine or its desktop. Reports the medians and the
# median of the rounds' ratios.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
reps=${1:-15}
build=$(realpath -m "${2:-$root/build-windows}")
program=$build/app/porome.exe
floor=$build/bench/porome_floor.exe
styled=$build/bench/porome_floor_manifest.exe
feed=$build/bench/porome_feed.exe
desktop=$build/bench/porome_desktop.exe
wintext=$build/tests/wine/wintext.exe

if [ -z "${POROME_BENCH_DISPLAY:-}" ]; then
  source "$root/scripts/setup.sh"
  porome_install_packages xvfb libx11-dev gcc libc6-dev
  export POROME_BENCH_DISPLAY=1
  exec bash "$root/tests/wm/run-with-wm.sh" --no-wm bash "$0" "$reps" "$build"
fi
for exe in "$floor" "$feed" "$desktop"; do
  [ -f "$exe" ] || { echo "no $exe: build it first (scripts/windows-build.sh --tests $build)" >&2; exit 2; }
done
work=$(mktemp -d)
export WINEPREFIX=$build/wine
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cc -O2 -o "$work/mapwait" "$root/bench/startup/mapwait.c" -lX11
run=(bash "$root/scripts/wine-run.sh")
bash "$root/scripts/wine-prefix.sh" "$WINEPREFIX"
wineserver -p 2>/dev/null || true
"${run[@]}" cmd /c exit >/dev/null 2>&1 || true
"${run[@]}" "$desktop" >/dev/null 2>&1 &
for _ in $(seq 100); do
  pgrep -f 'explorer.exe /desktop' >/dev/null && break
  sleep 0.1
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== start to prompt, under $(wine --version 2>/dev/null), $reps rounds"
if [ -f "$program" ]; then
  pair=("$floor" "$program")
else
  echo "   (no $program: the floor alone)"
  pair=("$floor")
fi
for exe in "${pair[@]}"; do "$work/mapwait" -s 200 "${run[@]}" "$exe" >/dev/null 2>&1 || true; done
: >"$work/floor" && : >"$work/program" && : >"$work/ratio" && : >"$work/styled"
for _ in $(seq "$reps"); do
  f=$("$work/mapwait" -s 200 "${run[@]}" "$floor" 2>/dev/null | awk '{ print $1 }')
  echo "$f" >>"$work/floor"
  if [ -f "$styled" ]; then
    "$work/mapwait" -s 200 "${run[@]}" "$styled" 2>/dev/null | awk '{ print $1 }' >>"$work/styled"
  fi
  if [ -f "$program" ]; then
    p=$("$work/mapwait" -s 200 "${run[@]}" "$program" 2>/dev/null | awk '{ print $1 }')
    echo "$p" >>"$work/program"
    awk -v p="$p" -v f="$f" 'BEGIN { printf "%.3f\n", p / f }' >>"$work/ratio"
  fi
done
printf '   floor (MessageBoxW alone): median %s ms\n' "$(median <"$work/floor")"
if [ -s "$work/styled" ]; then
  printf '   floor with the manifest:   median %s ms\n' "$(median <"$work/styled")"
fi
if [ -f "$program" ]; then
  printf '   porome.exe:                median %s ms\n' "$(median <"$work/program")"
  printf '   ratio porome.exe / floor:  median %s (target <= 1.1)\n' "$(median <"$work/ratio")"
  size=$(stat -c %s "$program")
  echo "== size: porome.exe $size bytes ($(awk -v s="$size" 'BEGIN { printf "%.2f", s / 1048576 }') MiB; target <= 1.50 MiB)"

  echo "== resident memory while 10,000 rows are evaluated"
  "${run[@]}" "$program" >/dev/null 2>&1 &
  pid=$!
  "${run[@]}" "$wintext" --until 'text="ポロメ Ver0.1"' --timeout 30000 --click 'はい(&Y)' >/dev/null
  for _ in $(seq 100); do
    "${run[@]}" "$feed" 0 >/dev/null 2>&1 && break
    sleep 0.1
  done
  rss() { awk '/^VmRSS/ { print $2 }' "/proc/$pid/status"; }
  echo "   rows      0: $(rss) KiB"
  start=$(date +%s.%N)
  for k in $(seq 1000 1000 10000); do
    "${run[@]}" "$feed" 1000 >/dev/null
    echo "   rows $(printf '%6d' "$k"): $(rss) KiB"
  done
  echo "   ($(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }') s for the 10,000 rows)"
  kill "$pid" 2>/dev/null || true
fi
