#!/usr/bin/env bash
# Installs what is missing, builds the program (Release, into build/) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

porome_install_packages "${POROME_PACKAGES[@]}"

# The program alone: tests and benchmarks need packages that only test.sh
# installs. Both scripts state every switch they need, so each configures
# build/ for itself whichever ran before.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release \
  -DPOROME_BUILD_TESTS=OFF -DPOROME_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "$(porome_jobs)" --target porome
exec build/app/porome
