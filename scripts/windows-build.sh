#!/usr/bin/env bash
# Builds the Windows program with Debian's MinGW-w64 for x86-64 (the
# compiler with POSIX threads, cmake/toolchains/x86_64-w64-mingw32.cmake):
#
#     scripts/windows-build.sh [--tests] BUILD_DIR
#
# The program is BUILD_DIR/app/porome.exe, on the win32 back-end
# (-DPOROME_BACKEND=win32), and next to it the start-up benchmark's floor,
# BUILD_DIR/bench/porome_floor.exe. With --tests the tests are built too,
# and ctest in BUILD_DIR runs them under wine through scripts/wine-run.sh
# (scripts/windows-check.sh does that on a display of its own).
#
# Release, warnings as errors, linked statically and stripped: every program
# must import no DLL but Windows' own, which is checked here on the
# programs' import tables (objdump -p). The build is reproducible: the link
# writes no time stamp (the toolchain's --no-insert-timestamp),
# SOURCE_DATE_EPOCH (the last commit's time unless given) fixes __DATE__,
# and the file names of the checkout and of BUILD_DIR are mapped out of the
# objects, so that two builds of one commit give the same bytes wherever
# they are made.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

tests=OFF
if [ "${1:-}" = --tests ]; then
  tests=ON
  shift
fi
if [ $# -ne 1 ]; then
  echo "usage: $0 [--tests] BUILD_DIR" >&2
  exit 2
fi
porome_install_packages "${POROME_WINDOWS_PACKAGES[@]}"
# The tests' GoogleTest is built from Debian's sources for Windows.
[ "$tests" = OFF ] || porome_install_packages googletest

dir=$(realpath -m "$1")
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 0)
fi
export SOURCE_DATE_EPOCH

# The program on the win32 back-end, where this checkout has it; the core,
# its tests and the floor alone otherwise.
program=(-DPOROME_BUILD_GUI=OFF)
if [ -f win32/CMakeLists.txt ]; then
  program=(-DPOROME_BUILD_GUI=ON -DPOROME_BACKEND=win32)
fi
emulator=()
[ "$tests" = OFF ] || emulator=(-DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh")
maps="-ffile-prefix-map=$PWD/=/porome/ -ffile-prefix-map=$dir/=/porome-build/"

echo "== $dir: building the Windows program (MinGW-w64, x86-64)"
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=Release -DPOROME_WARNINGS_AS_ERRORS=ON "${program[@]}" \
  -DPOROME_BUILD_TESTS="$tests" -DPOROME_GTEST_FROM_SOURCE=ON -DPOROME_BUILD_BENCH=ON \
  "${emulator[@]}" -DCMAKE_C_FLAGS="$maps" -DCMAKE_CXX_FLAGS="$maps" -DCMAKE_RC_FLAGS="" \
  -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-s >/dev/null
cmake --build "$dir" -j "${POROME_JOBS:-$(porome_jobs)}"

# Windows' own DLLs, which every Windows has; the compiler's (libstdc++,
# libgcc, libwinpthread) or any other would have to be shipped.
windows_dlls=(kernel32 user32 gdi32 comctl32 comdlg32 advapi32 shell32 shlwapi ole32 oleaut32
  imm32 uxtheme dwmapi shcore msvcrt ucrtbase version winmm 'api-ms-win-.*')
pattern="^($(IFS='|'; echo "${windows_dlls[*]}"))\\.dll$"
status=0
for exe in "$dir/app/porome.exe" "$dir/bench/porome_floor.exe"; do
  [ -f "$exe" ] || continue
  foreign=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | grep -Eiv "$pattern" || true)
  if [ -n "$foreign" ]; then
    echo "windows-build: $exe needs DLLs that Windows does not have:" $foreign >&2
    status=1
  fi
done
[ "$status" -eq 0 ] || exit 1
if [ -f "$dir/app/porome.exe" ]; then
  echo "windows-build: $dir/app/porome.exe ($(stat -c %s "$dir/app/porome.exe") bytes)"
else
  echo "windows-build: this checkout has no win32 back-end: built the core, the floor and the tests"
fi
