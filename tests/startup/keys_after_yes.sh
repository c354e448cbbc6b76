#!/usr/bin/env bash
# Keys typed right after Y at the terms-of-use prompt reach row 1 in order:
# on the display that run-with-wm.sh gives it, the start-up probe is started
# again and again, and as soon as its prompt has the keyboard, "y1+2" and
# Enter are typed through XTest, a key every 5 ms. Row 1 must read
# "1+2 = 3" every time.
#
#     keys_after_yes.sh PROBE [RUNS]
set -uo pipefail
probe=$1
runs=${2:-10}
title='ポロメ Ver0.1'
failed=0
for ((run = 1; run <= runs; run++)); do
  out=$(mktemp)
  "$probe" typed >"$out" 2>&1 &
  pid=$!
  ready=
  for _ in $(seq 200); do
    if [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$title" ]; then
      ready=1
      break
    fi
    sleep 0.05
  done
  if [ -n "$ready" ]; then
    xdotool type --delay 5 'y1+2'
    xdotool key --delay 5 Return
  fi
  wait "$pid"
  status=$?
  row=$(grep '^row ' "$out")
  if [ -z "$ready" ] || [ "$status" -ne 0 ] || [ "$row" != "row 1+2 = 3" ]; then
    [ -z "$ready" ] && echo "run $run: the prompt never had the keyboard"
    echo "run $run: status $status, ${row:-no row}"
    cat "$out"
    failed=1
  fi
  rm -f "$out"
done
[ "$failed" -eq 0 ] && echo "$runs runs: row 1 read 1+2 = 3 each time"
exit "$failed"
