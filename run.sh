#!/usr/bin/env bash
# Installs what is missing, builds the program (Release, into build/) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

porome_install_packages "${POROME_PACKAGES[@]}"

# The program alone: tests and benchmarks need packages that only test.sh
# installs. The switches are not left in the cache, so that a later
# ./test.sh configures build/ with its own.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release \
  -DPOROME_BUILD_TESTS=OFF -DPOROME_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "$(porome_jobs)" --target porome
sed -i '/^POROME_BUILD_TESTS:/d; /^POROME_BUILD_BENCH:/d' build/CMakeCache.txt
exec build/app/porome
