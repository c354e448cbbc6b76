#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

porome_install_packages "${POROME_PACKAGES[@]}" "${POROME_TEST_PACKAGES[@]}"

# Every switch stated, so that a build/ configured by ./run.sh is taken
# back; warnings are errors here, so that the tree stays free of them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPOROME_BUILD_TESTS=ON \
  -DPOROME_BUILD_BENCH=ON -DPOROME_WARNINGS_AS_ERRORS=ON
cmake --build build -j "$(porome_jobs)"
ctest --test-dir build --output-on-failure -j "$(porome_jobs)"

# The core for 64-bit ARM (GCC and clang, tests under qemu-user) and for
# Windows (MinGW-w64), checked against this build on one expression corpus.
bash scripts/cross-check.sh build

# The evaluator's fuzz target, with AddressSanitizer and UBSan, for a short
# fixed time (set POROME_FUZZ_SECONDS to change it).
if [ -f fuzz/CMakeLists.txt ]; then
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOROME_BUILD_FUZZ=ON -DPOROME_BUILD_GUI=OFF -DPOROME_BUILD_TESTS=OFF \
    -DPOROME_WARNINGS_AS_ERRORS=ON
  cmake --build build-fuzz -j "$(porome_jobs)"
  bash fuzz/run.sh build-fuzz "${POROME_FUZZ_SECONDS:-60}"
fi
