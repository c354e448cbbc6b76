#!/usr/bin/env bash
# Compares two outputs of corpus_eval line by line.
#   scripts/corpus-diff.sh [--functions-apart] NAME_A FILE_A NAME_B FILE_B
# Exits 0 when they agree. Otherwise prints how many rows differ and the
# first of them (POROME_CORPUS_SHOWN, default 10) from both files, and
# exits 1.
# With --functions-apart, rows whose expression names one of the eight
# functions (sin cos tan asin acos atan log ln, in any case) are counted
# and shown separately and do not make it fail: for builds whose C library
# computes those functions differently. Every other row must agree.
set -euo pipefail

apart=0
if [ "${1:-}" = "--functions-apart" ]; then
  apart=1
  shift
fi
if [ $# -ne 4 ]; then
  echo "usage: $0 [--functions-apart] NAME_A FILE_A NAME_B FILE_B" >&2
  exit 2
fi

awk -F '\t' -v apart="$apart" -v a="$1" -v b="$3" -v shown="${POROME_CORPUS_SHOWN:-10}" '
  function cut(line) {
    return length(line) <= 400 ? line : substr(line, 1, 200) " ... " substr(line, length(line) - 150)
  }
  function show(kind, n, line, left, right) {
    if (n > shown) return
    if (n == 1) printf "first differing %s:\n", kind
    width = (length(a) > length(b) ? length(a) : length(b)) + 1
    printf "  row %d\n    %-*s %s\n    %-*s %s\n", line, width, a ":", cut(left), width, b ":", cut(right)
  }
  NR == FNR { first[FNR] = $0; rowsA = FNR; next }
  {
    rowsB = FNR
    if (first[FNR] == $0) next
    split(first[FNR], cells, "\t")
    if (apart && (tolower(cells[1]) ~ /sin|cos|tan|log|ln/ || tolower($1) ~ /sin|cos|tan|log|ln/))
      show("rows with functions", ++functionRows, FNR, first[FNR], $0)
    else
      show("rows", ++rows, FNR, first[FNR], $0)
  }
  END {
    if (rowsA != rowsB) printf "%s has %d rows, %s has %d\n", a, rowsA, b, rowsB
    if (apart) printf "%s and %s: %d of %d rows with functions differ (reported only)\n", a, b, functionRows, rowsA
    printf "%s and %s: %d of %d rows%s differ\n", a, b, rows, rowsA, apart ? " without functions" : ""
    exit (rows > 0 || rowsA != rowsB) ? 1 : 0
  }' "$2" "$4"
