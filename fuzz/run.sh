#!/usr/bin/env bash
# Runs the evaluator's fuzz target for SECONDS on a copy of the seed corpus
# (in a temporary directory) and fails on a finding. The crashing input, if
# any, is kept in BUILD_DIR/fuzz/.
#   bash fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: bash fuzz/run.sh BUILD_DIR SECONDS" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
target="$build/fuzz/eval_fuzz"
if [ ! -x "$target" ]; then
  echo "fuzz/run.sh: $target not built (configure with CXX=clang++ -DPOROME_BUILD_FUZZ=ON)" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$here"/corpus/* "$work/corpus/"
"$target" -max_len=65536 -timeout=30 -max_total_time="$seconds" \
  -print_final_stats=1 -artifact_prefix="$build/fuzz/" "$work/corpus"
