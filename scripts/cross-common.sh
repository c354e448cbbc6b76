# Shared steps of cross-check.sh and wine-check.sh. Sourced, not run, from
# the checkout's top directory after scripts/setup.sh.

# porome_corpus NATIVE_BUILD_DIR: builds the native corpus tools (configuring
# build-cross-native when no directory is given), writes the corpus once and
# evaluates it natively. Sets porome_corpus_file, porome_corpus_native (the
# output) and porome_corpus_evaluator (the native corpus_eval).
porome_corpus() {
  local native="${1:-}"
  if [ -z "$native" ]; then
    native=build-cross-native
    cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DPOROME_BUILD_GUI=OFF \
      -DPOROME_WARNINGS_AS_ERRORS=ON >/dev/null
  fi
  cmake --build "$native" -j "$(porome_jobs)" --target corpus_gen corpus_eval
  mkdir -p "$native/corpus"
  porome_corpus_file="$native/corpus/corpus.txt"
  porome_corpus_native="$native/corpus/native.out"
  "$native/tests/corpus/corpus_gen" --rows "${POROME_CORPUS_ROWS:-120000}" "$porome_corpus_file"
  porome_corpus_evaluator="$native/tests/corpus/corpus_eval"
  "$porome_corpus_evaluator" "$porome_corpus_file" "$porome_corpus_native"
}

# porome_cross_build DIR TOOLCHAIN [CMAKE_OPTION...]: configures and builds
# the core, its Qt-free tests and the corpus tools with
# cmake/toolchains/TOOLCHAIN.cmake, warnings as errors.
porome_cross_build() {
  local dir="$1" toolchain="$2"
  shift 2
  echo "== $dir: building with $toolchain"
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DPOROME_BUILD_GUI=OFF -DPOROME_BUILD_TESTS=ON \
    -DPOROME_GTEST_FROM_SOURCE=ON -DPOROME_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
  cmake --build "$dir" -j "$(porome_jobs)"
}

# check_caller_states NAME EVALUATOR REFERENCE STATE... [-- RUNNER...]:
# evaluates the corpus in each floating-point state of a caller and
# compares with REFERENCE, the output in the default state.
check_caller_states() {
  local name="$1" evaluator="$2" reference="$3" status=0 state out
  shift 3
  local states=() runner=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do states+=("$1"); shift; done
  [ $# -eq 0 ] || { shift; runner=("$@"); }
  for state in "${states[@]}"; do
    echo "== $name: corpus with the caller's state $state"
    out="${reference%.out}-$state.out"
    "${runner[@]}" "$evaluator" --caller-state "$state" "$porome_corpus_file" "$out" || status=1
    bash scripts/corpus-diff.sh default "$reference" "$state" "$out" || status=1
  done
  return "$status"
}

# check_portable_product NAME EVALUATOR REFERENCE: evaluates the corpus once
# more on the split product (POROME_ARITHMETIC=portable), where the
# processor would take the fused one, and compares with REFERENCE.
check_portable_product() {
  local name="$1" evaluator="$2" reference="$3"
  local out="${reference%.out}-portable.out"
  echo "== $name: corpus on the split product (POROME_ARITHMETIC=portable)"
  POROME_ARITHMETIC=portable "$evaluator" "$porome_corpus_file" "$out" || return 1
  bash scripts/corpus-diff.sh default "$reference" portable "$out"
}
