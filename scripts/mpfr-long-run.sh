#!/usr/bin/env bash
# The long run of the correctly rounded functions against MPFR, outside
# ./test.sh: about ARGUMENTS arguments per function (default 10^8), drawn
# as tests/mpfr/functions_test draws them (every binade of the domain, the
# points that matter), in chunks of other seeds run by JOBS processes side
# by side. Prints per function the arguments checked, those that differ
# from MPFR's nearest double, those that took the accurate path, and the
# ten whose values lie closest to a midpoint between two doubles (the
# candidates for the table of hard cases).
#
#   scripts/mpfr-long-run.sh [BUILD_DIR] [ARGUMENTS] [JOBS] [FUNCTION...]
#
# BUILD_DIR defaults to build (a native build with the tests), JOBS to 6,
# the functions to every row of functions_test. The chunks' output stays
# in BUILD_DIR/mpfr-long-run/. Exits 1 when any result differs.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}" total="${2:-100000000}" jobs="${3:-6}"
shift $(($# < 3 ? $# : 3))
program="$build/tests/functions_test"
[ -x "$program" ] || { echo "mpfr-long-run: $program is not built" >&2; exit 1; }
suite=Functions/CorrectlyRounded.EqualsMpfrEverywhere
functions=("$@")
if [ "${#functions[@]}" -eq 0 ]; then
  mapfile -t functions < <("$program" --gtest_list_tests --gtest_filter="$suite/*" |
    awk '/^  / { sub(/  # GetParam.*/, ""); gsub(/ /, ""); sub(/.*\//, ""); print }')
fi
out="$build/mpfr-long-run"
rm -rf "$out"
mkdir -p "$out"
chunks=$((jobs * 4))

# The arguments per binade that give about `total` per function: from a
# probe's count at 10 per binade.
tasks=()
for f in "${functions[@]}"; do
  count=$(POROME_MPFR_PER_BINADE=10 "$program" --gtest_filter="$suite/$f" |
    sed -n 's/.*: \([0-9]*\) arguments.*/\1/p')
  per=$(((total * 10 + count * chunks - 1) / (count * chunks)))
  for chunk in $(seq "$chunks"); do tasks+=("$f $((1000000 + chunk)) $per"); done
done
printf '%s\n' "${tasks[@]}" | xargs -P "$jobs" -L 1 bash -c '
  POROME_MPFR_SEED=$1 POROME_MPFR_PER_BINADE=$2 POROME_MPFR_SHOW_ACCURATE=1 \
    "'"$program"'" --gtest_filter="'"$suite"'/$0" >"'"$out"'/$0.$1.txt" 2>&1 || true' 

status=0
for f in "${functions[@]}"; do
  cat "$out/$f".*.txt | awk -v f="$f" '
    /: [0-9]+ arguments/ { n += $2; d += $6; a += $10 }
    END { printf "%s: %d arguments, %d differ from MPFR, %d took the accurate path (%.2g)\n", f, n, d, a, a / n
          if (d > 0) exit 1 }' || status=1
  cat "$out/$f".*.txt | awk '$1 == "accurate" { print $4, $3 }' | sort -u | sort -g | awk 'NR <= 10' |
    awk '{ printf "  0x%s: 2^%s ulp from a midpoint\n", substr($2, 3), $1 }'
done
exit "$status"
