#!/usr/bin/env bash
# Compares two outputs of corpus_eval line by line.
#   scripts/corpus-diff.sh NAME_A FILE_A NAME_B FILE_B
# Exits 0 when they agree. Otherwise prints how many rows differ and the
# first of them (POROME_CORPUS_SHOWN, default 10) from both files, and
# exits 1.
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 NAME_A FILE_A NAME_B FILE_B" >&2
  exit 2
fi

awk -F '\t' -v a="$1" -v b="$3" -v shown="${POROME_CORPUS_SHOWN:-10}" '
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
    show("rows", ++rows, FNR, first[FNR], $0)
  }
  END {
    if (rowsA != rowsB) printf "%s has %d rows, %s has %d\n", a, rowsA, b, rowsB
    printf "%s and %s: %d of %d rows differ\n", a, b, rows, rowsA
    exit (rows > 0 || rowsA != rowsB) ? 1 : 0
  }' "$2" "$4"
