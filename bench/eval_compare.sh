#!/usr/bin/env bash
# Runs two builds of bench/eval_bench alternately, pinned to one core, and
# prints the median over the rounds of the per-round ratio new / old of
# each benchmark's CPU time; the new build runs twice a round, as chosen
# and on the split product (POROME_ARITHMETIC=portable). A build that lacks
# a benchmark (an older one) can be given the newer bench/eval_bench.cpp.
#
#   bench/eval_compare.sh OLD_EVAL_BENCH NEW_EVAL_BENCH [ROUNDS] [CORE] [FILTER]
#
# ROUNDS defaults to 15, CORE to 2, FILTER (a --benchmark_filter) to the
# sets with their floors, the twelve typical rows and the functions' rows.
set -euo pipefail
old="$1" new="$2" rounds="${3:-15}" core="${4:-2}"
filter="${5:-BM_EvalExpression$|LongRows|FractionalPowers|Log64|LogFloor|Exp64|ExpFloor|BM_Function}"
times="$(mktemp)"
trap 'rm -f "$times"' EXIT

# The benchmarks that both builds have; each is run by itself, the three
# variants one after the other, so that a change in the machine's load
# between them stays small.
mapfile -t benchmarks < <(comm -12 \
  <("$old" --benchmark_list_tests --benchmark_filter="$filter" | sort) \
  <("$new" --benchmark_list_tests --benchmark_filter="$filter" | sort))
for round in $(seq "$rounds"); do
  for benchmark in "${benchmarks[@]}"; do
    for variant in old new portable; do
      program="$new" arithmetic=""
      [ "$variant" = old ] && program="$old"
      [ "$variant" = portable ] && arithmetic=portable
      POROME_ARITHMETIC="$arithmetic" taskset -c "$core" "$program" \
        --benchmark_filter="^$benchmark\$" --benchmark_min_time=0.2 --benchmark_color=false \
        2>/dev/null |
        awk -v variant="$variant" -v round="$round" '/^BM_/ { print round, variant, $1, $4 }' >>"$times"
    done
  done
done

# round variant name cpu-time -> name ratio-kind ratio, then the medians.
awk '{ t[$1 " " $2 " " $3] = $4; names[$3]; rounds[$1] }
     END {
       for (n in names) for (r in rounds) {
         o = t[r " old " n]
         if (o == "" || o == 0) continue
         if (t[r " new " n] != "") print n, "new/old", t[r " new " n] / o
         if (t[r " portable " n] != "") print n, "portable/old", t[r " portable " n] / o
       }
     }' "$times" |
  sort -k1,1 -k2,2 -k3,3g |
  awk '{ key = $1 " " $2; v[key, ++c[key]] = $3; order[key] }
       END {
         for (k in order) {
           n = c[k]
           m = n % 2 ? v[k, (n + 1) / 2] : (v[k, n / 2] + v[k, n / 2 + 1]) / 2
           split(k, part, " ")
           printf "%-26s %-13s median %.3f  (%d rounds, %.3f-%.3f)\n", part[1], part[2], m, n, v[k, 1], v[k, n]
         }
       }' | sort
