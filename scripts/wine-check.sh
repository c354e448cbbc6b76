#!/usr/bin/env bash
# Runs the MinGW-w64 build of the core under wine: its Qt-free tests, and
# the corpus evaluator, whose output is compared with the native build's.
#
#   scripts/wine-check.sh [NATIVE_BUILD_DIR]
#
# Every row must agree exactly: numbers, the four operators, factorials,
# powers, the eight functions (the core's own, not the C library's),
# memory recall, the two answer texts and the values they leave. The
# corpus is then evaluated again with the caller's floating-point state set
# otherwise (rounding direction, flush-to-zero, unmasked exceptions, x87
# precision), which must change no row at all. It installs wine64 when that
# is missing; without a wine after that, the check is skipped.
#
# NATIVE_BUILD_DIR as for scripts/cross-check.sh. WINEPREFIX defaults to
# build-cross-mingw/wine, so that the check leaves the home directory alone.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
source scripts/cross-common.sh
porome_install_packages wine64

wine=""
for candidate in wine wine64 /usr/lib/wine/wine64; do
  if command -v "$candidate" >/dev/null 2>&1; then
    wine="$(command -v "$candidate")"
    break
  fi
done
if [ -z "$wine" ]; then
  echo "wine-check: wine is not installed; skipped"
  exit 0
fi

dir=build-cross-mingw
porome_corpus "${1:-}"
porome_cross_build "$dir" x86_64-w64-mingw32 -DCMAKE_CROSSCOMPILING_EMULATOR="$wine"

export WINEPREFIX="${WINEPREFIX:-$PWD/$dir/wine}" WINEDEBUG="${WINEDEBUG:--all}"
status=0
echo "== $dir: tests under $wine"
# One wine session for all the programs, started before they run in parallel.
# The tests labelled wine need the Japanese prefix and a display of their
# own: scripts/windows-check.sh runs them.
"$wine" cmd /c exit >/dev/null 2>&1 || true
ctest --test-dir "$dir" --output-on-failure -j "$(porome_jobs)" -LE '^wine$' || status=1

echo "== $dir: corpus"
"$wine" "$dir/tests/corpus/corpus_eval.exe" "$porome_corpus_file" "$dir/corpus.out" || exit 1
bash scripts/corpus-diff.sh native "$porome_corpus_native" "$dir" "$dir/corpus.out" || status=1
check_caller_states "$dir" "$dir/tests/corpus/corpus_eval.exe" "$dir/corpus.out" \
  upward downward towardzero flush traps x87-double -- "$wine" || status=1
wineserver="$(dirname "$wine")/wineserver"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver || true)"
[ -z "$wineserver" ] || "$wineserver" -k 2>/dev/null || true
if [ "$status" -ne 0 ]; then
  echo "wine-check: failing tests or differences in $dir" >&2
else
  echo "wine-check: the MinGW build passes its tests and computes what the native build computes"
fi
exit "$status"
