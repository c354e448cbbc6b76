#!/usr/bin/env bash
# Builds the core for other machines and checks that they compute what the
# native build computes:
#   - 64-bit ARM Linux with GCC (build-cross-aarch64): the core, its Qt-free
#     tests and the corpus tools; the tests run under qemu-user, and the
#     corpus evaluator's output must equal the native one line by line;
#   - 64-bit ARM Linux with clang (build-cross-clang-aarch64): the same;
#   - x86-64 Linux with clang (build-cross-clang-native): the core and the
#     corpus evaluator, compared in the same way;
#   - 64-bit Windows with MinGW-w64 (build-cross-mingw): the core and its
#     Qt-free tests are compiled; scripts/wine-check.sh runs them.
# Each of these corpus evaluators also runs the corpus with the caller's
# floating-point state set otherwise (rounding direction, flush-to-zero,
# traps, x87 precision: tests/corpus/CallerState.h), which must change
# nothing. The two x86-64 Linux builds take the fused multiply-add for the
# exact product where the processor has it; they run the corpus once more
# on the split product (POROME_ARITHMETIC=portable), which must change
# nothing either, and the native one runs on an emulated processor without
# it. The aarch64 builds always fuse, the MinGW build splits. Every build
# here treats warnings as errors.
#
#   scripts/cross-check.sh [NATIVE_BUILD_DIR]
#
# NATIVE_BUILD_DIR is a configured native build with the tests (./test.sh
# passes build/); without it, build-cross-native is configured here. The
# corpus is written once, by the native generator, into
# NATIVE_BUILD_DIR/corpus/, and every build reads that one file.
# POROME_CORPUS_ROWS sets its size (default 120000).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

source scripts/cross-common.sh

porome_corpus "${1:-}"

qemu=(qemu-aarch64 -L /usr/aarch64-linux-gnu)

# check_aarch64 DIR: runs the tests of an aarch64 build under qemu and
# compares its corpus output with the native one.
check_aarch64() {
  local dir="$1" status=0
  echo "== $dir: tests under qemu-aarch64"
  ctest --test-dir "$dir" --output-on-failure -j "$(porome_jobs)" || status=1
  echo "== $dir: corpus"
  "${qemu[@]}" "$dir/tests/corpus/corpus_eval" "$porome_corpus_file" "$dir/corpus.out" || return 1
  bash scripts/corpus-diff.sh native "$porome_corpus_native" "$dir" "$dir/corpus.out" || status=1
  return "$status"
}

all_states=(upward downward towardzero flush traps x87-double)
failed=()
check_caller_states native "$porome_corpus_evaluator" "$porome_corpus_native" \
  "${all_states[@]}" || failed+=(native)
check_portable_product native "$porome_corpus_evaluator" "$porome_corpus_native" || failed+=(native)

# The native build on an x86-64 processor without the fused multiply-add
# (qemu-x86_64 -cpu Nehalem): it must run, take the split product and
# compute the same, functions included (they are the core's own).
if [ "$(uname -m)" = x86_64 ]; then
  echo "== native: corpus on a processor without the fused multiply-add (qemu-x86_64 -cpu Nehalem)"
  nofma="${porome_corpus_native%.out}-nehalem.out"
  if qemu-x86_64 -cpu Nehalem "$porome_corpus_evaluator" "$porome_corpus_file" "$nofma"; then
    bash scripts/corpus-diff.sh native "$porome_corpus_native" nehalem "$nofma" ||
      failed+=(native-nehalem)
  else
    failed+=(native-nehalem)
  fi
fi

# x86-64 with clang: the core and the corpus evaluator.
dir=build-cross-clang-native
echo "== $dir: building with clang++"
CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DPOROME_BUILD_GUI=OFF \
  -DPOROME_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$dir" -j "$(porome_jobs)" --target corpus_eval
echo "== $dir: corpus"
if "$dir/tests/corpus/corpus_eval" "$porome_corpus_file" "$dir/corpus.out"; then
  bash scripts/corpus-diff.sh native "$porome_corpus_native" "$dir" "$dir/corpus.out" || failed+=("$dir")
  check_caller_states "$dir" "$dir/tests/corpus/corpus_eval" "$dir/corpus.out" \
    "${all_states[@]}" || failed+=("$dir")
  check_portable_product "$dir" "$dir/tests/corpus/corpus_eval" "$dir/corpus.out" || failed+=("$dir")
else
  failed+=("$dir")
fi

porome_cross_build build-cross-aarch64 aarch64-linux-gnu
check_aarch64 build-cross-aarch64 || failed+=(build-cross-aarch64)
check_caller_states build-cross-aarch64 build-cross-aarch64/tests/corpus/corpus_eval \
  build-cross-aarch64/corpus.out downward flush -- "${qemu[@]}" || failed+=(build-cross-aarch64)

porome_cross_build build-cross-clang-aarch64 clang-aarch64-linux-gnu
check_aarch64 build-cross-clang-aarch64 || failed+=(build-cross-clang-aarch64)
check_caller_states build-cross-clang-aarch64 build-cross-clang-aarch64/tests/corpus/corpus_eval \
  build-cross-clang-aarch64/corpus.out downward flush -- "${qemu[@]}" || failed+=(build-cross-clang-aarch64)

porome_cross_build build-cross-mingw x86_64-w64-mingw32
echo "== build-cross-mingw: built (scripts/wine-check.sh runs it under wine)"

if [ "${#failed[@]}" -ne 0 ]; then
  echo "cross-check: differences or failing tests in ${failed[*]}" >&2
  exit 1
fi
echo "cross-check: clang and the aarch64 builds compute what the native build computes, whatever the caller's floating-point state"
