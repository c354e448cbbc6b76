#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

porome_install_packages "${POROME_PACKAGES[@]}" "${POROME_TEST_PACKAGES[@]}"

# Every switch stated, so that a build/ configured by ./run.sh is taken
# back; warnings are errors here, so that the tree stays free of them.
# Besides the tests of each layer (labels core, windows, desktop), ctest
# runs the core built for 64-bit ARM (GCC and clang, under qemu-user) and
# for Windows (MinGW-w64, under wine), checked against this build on one
# expression corpus (label cross), the Windows program with its tests under
# wine (scripts/windows-check.sh, label wine), and the evaluator's fuzz target with
# AddressSanitizer and UBSan for POROME_FUZZ_SECONDS, 60 by default (label
# fuzz). `ctest --test-dir build -L core` runs one label alone.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPOROME_BUILD_TESTS=ON \
  -DPOROME_BUILD_BENCH=ON -DPOROME_WARNINGS_AS_ERRORS=ON \
  -DPOROME_CHECK_CROSS_AND_FUZZ=ON -DPOROME_FUZZ_SECONDS="${POROME_FUZZ_SECONDS:-60}"
cmake --build build -j "$(porome_jobs)"
ctest --test-dir build --output-on-failure -j "$(porome_jobs)"
