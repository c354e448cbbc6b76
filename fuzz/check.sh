#!/usr/bin/env bash
# Builds the evaluator's fuzz target with clang (AddressSanitizer, UBSan and
# libFuzzer) in BUILD_DIR and runs it for SECONDS (fuzz/run.sh).
#   bash fuzz/check.sh BUILD_DIR SECONDS
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: bash fuzz/check.sh BUILD_DIR SECONDS" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
CXX=clang++ cmake -S "$here/.." -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOROME_BUILD_FUZZ=ON -DPOROME_BUILD_GUI=OFF -DPOROME_BUILD_TESTS=OFF \
  -DPOROME_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$1" -j "$(nproc 2>/dev/null || echo 2)"
exec bash "$here/run.sh" "$1" "$2"
