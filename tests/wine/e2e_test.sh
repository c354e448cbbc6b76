#!/usr/bin/env bash
# porome.exe from start to a fault, under wine on the X display given, with
# a window manager (scripts/windows-check.sh runs it under openbox), driven
# by real X key events (xdotool) and read back from the windows' own texts
# (WM_GETTEXT through WINTEXT.exe, tests/wine/wintext.cpp):
#
#     tests/wine/e2e_test.sh PROGRAM.exe WINTEXT.exe
#
#   1. the program starts and shows its terms-of-use prompt;
#   2. Y answers it and the history window opens;
#   3. 1+2 Enter in row 1 shows 3 beside it;
#   4. 表示 → 変換ボックス, from the keyboard (F10, Down, Enter), opens the
#      conversion box, owned by the history window, topmost and above it;
#   5. 1/0 Enter in row 1 shows the fault's box; once it is answered the row
#      still shows 3.
# The rows are the history window's EDIT children; a row's expression and
# answer are the two edits at one height, in that order from the left, and
# row 1 is the topmost. Prints one line a step and what the windows showed
# when a step fails.
set -uo pipefail
. "$(dirname "$0")/args.sh"
if [ -z "${DISPLAY:-}" ]; then
  echo "e2e_test: no DISPLAY (scripts/windows-check.sh gives one)" >&2
  exit 2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/porome-e2e.XXXXXX")
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

step=0
pass() { step=$((step + 1)); echo "ok   $step. $1"; }
fail() {
  step=$((step + 1))
  echo "FAIL $step. $1"
  echo "  the windows:"
  run "$wintext" 2>/dev/null | sed 's/^/    /'
  exit 1
}
# listing [--until TEXT]: the windows of the session now (or once TEXT shows).
listing() { run "$wintext" --timeout 30000 "$@" >"$work/windows.txt" 2>/dev/null; }
# X window of a top-level window, by its exact title.
x_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1; }
keys() { xdotool key --delay 60 "$@"; }
# row_answer N: the text of row N's answer edit in the history window $hist.
row_field() {  # row_field N COLUMN (1 expression, 2 answer)
  awk -v hist="$hist" -v row="$1" -v column="$2" '
    $1 == "child" && $3 == "parent=" hist && $5 == "class=\"Edit\"" {
      split($8, r, /[=,]/); top = r[3]; left = r[2]
      text = $0; sub(/.* text="/, "", text); sub(/"$/, "", text)
      tops[top] = 1; cell[top, left] = text; lefts[top] = lefts[top] " " left
    }
    END {
      n = 0; for (t in tops) sorted[++n] = t + 0
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (sorted[j] < sorted[i]) { x = sorted[i]; sorted[i] = sorted[j]; sorted[j] = x }
      if (row > n) exit
      t = sorted[row]; m = split(lefts[t], l, " ")
      for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (l[j] + 0 < l[i] + 0) { x = l[i]; l[i] = l[j]; l[j] = x }
      if (column <= m) print cell[t, l[column]]
    }' "$work/windows.txt"
}

run "$program" >"$work/program.log" 2>&1 &
pid=$!

# 1. The prompt.
listing --until 'class="#32770"' || fail "the program shows its prompt"
grep -q '^window .*class="#32770".* text="ポロメ Ver0.1"$' "$work/windows.txt" \
  || fail "the program shows its prompt (ポロメ Ver0.1)"
pass "the program shows its prompt"

# 2. Y, sent to the prompt's X window.
prompt=$(x_window 'ポロメ Ver0.1')
[ -n "$prompt" ] || fail "the prompt has an X window"
xdotool windowactivate --sync "$prompt" 2>/dev/null || xdotool windowfocus --sync "$prompt"
keys y
hist=
for _ in $(seq 150); do
  listing
  hist=$(awk '$1 == "window" && $0 !~ /class="#32770"/ && / text="ポロメ Ver0.1"$/ { print $2; exit }' "$work/windows.txt")
  [ -n "$hist" ] && ! grep -q 'class="#32770"' "$work/windows.txt" && break
  hist=
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
[ -n "$hist" ] || fail "Y answers the prompt and the history window opens"
pass "Y answers the prompt and the history window opens"

# 3. 1+2 Enter in row 1.
history_x=$(x_window 'ポロメ Ver0.1')
xdotool windowactivate --sync "$history_x" 2>/dev/null || true
keys 1 plus 2 Return
for _ in $(seq 50); do
  listing
  [ "$(row_field 1 2)" = 3 ] && break
  sleep 0.2
done
[ "$(row_field 1 1)" = "1+2" ] && [ "$(row_field 1 2)" = 3 ] \
  || fail "1+2 Enter shows 3 in row 1 (row 1: '$(row_field 1 1)' '$(row_field 1 2)')"
pass "1+2 Enter shows 3 in row 1"

# 4. 表示 → 変換ボックス from the menu bar.
keys F10 Down Return
box=
for _ in $(seq 50); do
  listing
  box=$(awk '$1 == "window" && / text="変換ボックス"$/ { print $2; exit }' "$work/windows.txt")
  [ -n "$box" ] && break
  sleep 0.2
done
[ -n "$box" ] || fail "表示 → 変換ボックス opens the conversion box"
box_line=$(grep -n "^window $box " "$work/windows.txt" | cut -d: -f1)
hist_line=$(grep -n "^window $hist " "$work/windows.txt" | cut -d: -f1)
owner=$(grep "^window $box " "$work/windows.txt" | sed 's/.* owner=\([^ ]*\) .*/\1/')
exstyle=$(grep "^window $box " "$work/windows.txt" | sed 's/.* exstyle=\(0x[0-9a-f]*\) .*/\1/')
[ "$owner" = "$hist" ] || fail "the conversion box is owned by the history window (owner $owner)"
style=$(grep "^window $box " "$work/windows.txt" | sed 's/.* style=\(0x[0-9a-f]*\) .*/\1/')
[ $((exstyle & 0x8)) -ne 0 ] || fail "the conversion box is topmost (extended style $exstyle)"
# WS_EX_TOOLWINDOW; neither WS_MINIMIZEBOX nor WS_MAXIMIZEBOX.
[ $((exstyle & 0x80)) -ne 0 ] || fail "the conversion box is a tool window (extended style $exstyle)"
[ $((style & 0x30000)) -eq 0 ] || fail "the conversion box has no minimise or maximise button (style $style)"
[ "$box_line" -lt "$hist_line" ] || fail "the conversion box is above the history window"
pass "表示 → 変換ボックス opens the conversion box above the history window"

# 5. A fault in row 1: its box, then the row keeps its answer.
xdotool windowactivate --sync "$history_x" 2>/dev/null || true
keys Up Home shift+End 1 slash 0 Return
listing --until '除算' || fail "1/0 Enter in row 1 shows the fault's box"
grep -q 'class="#32770"' "$work/windows.txt" || fail "1/0 Enter in row 1 shows the fault's box"
pass "1/0 Enter in row 1 shows the fault's box"
keys Return
for _ in $(seq 50); do
  listing
  grep -q 'class="#32770"' "$work/windows.txt" || break
  sleep 0.2
done
! grep -q 'class="#32770"' "$work/windows.txt" || fail "Enter answers the fault's box"
[ "$(row_field 1 1)" = "1/0" ] && [ "$(row_field 1 2)" = 3 ] \
  || fail "row 1 keeps its answer 3 after the fault (row 1: '$(row_field 1 1)' '$(row_field 1 2)')"
pass "row 1 keeps its answer after the fault"
echo "e2e_test: porome.exe passes its run under wine"
