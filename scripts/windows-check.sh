#!/usr/bin/env bash
# The Windows program's tests under wine, as ./test.sh runs them (ctest
# test windows_check, label wine):
#
#     scripts/windows-check.sh [BUILD_DIR [NATIVE_BUILD_DIR]]
#
# Builds the program and its tests with MinGW-w64 into BUILD_DIR
# (build-windows by default; scripts/windows-build.sh --tests), makes its
# wine prefix (scripts/wine-prefix.sh: Japanese locale, code page 932, the
# IPA fonts in place of Windows' Japanese ones) and runs the build's ctest
# on an Xvfb display of its own under openbox (tests/wm/run-with-wm.sh):
# the core's and the components' tests, the windows' tests on the Win32
# controls, the prefix's check, the installer's test and the program's run
# from start to a fault. Then the Windows build's core evaluates the
# expression corpus under wine, which must give the answers of the native
# build in NATIVE_BUILD_DIR (its tests/corpus tools, which ./test.sh
# builds) on every row, the functions' rows included (the eight functions
# are the core's own). Installs what it needs; where
# wine cannot be had it says so loudly and ends with status 77 (ctest:
# skipped).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
dir=${1:-build-windows}
native=${2:-}

porome_install_packages "${POROME_WINDOWS_PACKAGES[@]}" "${POROME_WINE_PACKAGES[@]}" || true
if ! command -v wine >/dev/null 2>&1 && ! command -v wine64 >/dev/null 2>&1; then
  echo "!!! windows-check: wine is not installed (Debian packages wine, wine64):" \
    "the Windows tests are SKIPPED !!!" >&2
  exit 77
fi
start=$(date +%s)
bash scripts/windows-build.sh --tests "$dir"
prefix=$(realpath -m "$dir/wine")
bash scripts/wine-prefix.sh "$prefix"
wine_version=$( (wine --version || wine64 --version) 2>/dev/null | head -1)
echo "== $dir: tests under $wine_version, in $prefix, on Xvfb under openbox"

# The tests in one wine session, ended before the display goes.
status=0
WINEPREFIX=$prefix bash tests/wm/run-with-wm.sh --wm openbox bash -c '
  status=0
  ctest --test-dir "$1" --output-on-failure -j "$2" || status=$?
  wineserver -k 2>/dev/null || true
  exit "$status"' session "$dir" "${POROME_JOBS:-$(porome_jobs)}" || status=$?

# The corpus, written and evaluated natively into the Windows build (not
# the native build's folder, which the cross check writes into meanwhile).
if [ -n "$native" ]; then
  if [ -x "$native/tests/corpus/corpus_gen" ] && [ -x "$native/tests/corpus/corpus_eval" ]; then
    echo "== $dir: the corpus under wine, against $native"
    mkdir -p "$dir/corpus"
    "$native/tests/corpus/corpus_gen" --rows "${POROME_CORPUS_ROWS:-120000}" "$dir/corpus/corpus.txt"
    "$native/tests/corpus/corpus_eval" "$dir/corpus/corpus.txt" "$dir/corpus/native.out"
    WINEPREFIX=$prefix bash scripts/wine-run.sh "$dir/tests/corpus/corpus_eval.exe" \
      "$dir/corpus/corpus.txt" "$dir/corpus/windows.out" || status=1
    bash scripts/corpus-diff.sh native "$dir/corpus/native.out" windows "$dir/corpus/windows.out" ||
      status=1
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  else
    echo "windows-check: no corpus tools in $native/tests/corpus: the corpus is not compared" >&2
    status=1
  fi
fi
if [ "$status" -ne 0 ]; then
  echo "windows-check: the Windows tests failed under $wine_version" >&2
  exit 1
fi
echo "windows-check: the Windows tests pass under $wine_version ($(($(date +%s) - start)) s)"
