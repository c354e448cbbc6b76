#!/usr/bin/env bash
# Compiles the components' headers and the windows (forms/) for 64-bit
# Windows with MinGW-w64, each file with <windows.h> included first, once
# with Win32's ANSI names and once with its UNICODE ones, so that no name
# of these layers is one of <windows.h>'s macros. Only the syntax is
# checked: there is no Qt for Windows here, and these layers include none.
# The include root holds core/, components/ and forms/ alone, as the
# windows' own target sees them. tests/win32/windows_first.cpp, compiled
# the same way, holds that the names keep <windows.h>'s values and that
# MessageBox is the application object's. Warnings are errors.
#
#   scripts/windows-headers-check.sh
#
# POROME_JOBS compilers run at once (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."

cxx=x86_64-w64-mingw32-g++-posix
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
for layer in core components forms; do ln -s "$PWD/$layer" "$root/$layer"; done

# A header is compiled as a file that includes it and nothing else.
files=()
for header in components/*.h; do
  unit="$root/$(basename "$header" .h).cpp"
  echo "#include \"$header\"" >"$unit"
  files+=("$unit")
done
files+=(forms/*.cpp tests/win32/windows_first.cpp)

flags=(-std=c++20 -Wall -Wextra -Wmissing-declarations -Werror -fsyntax-only -I"$root")
# check NAMES FILE: compiles FILE after <windows.h> with Win32's ANSI or
# UNICODE names.
check() {
  local defines=()
  [ "$1" = UNICODE ] && defines=(-DUNICODE -D_UNICODE)
  "$cxx" "${flags[@]}" "${defines[@]}" -include windows.h "$2" ||
    { echo "windows-headers-check: $2 does not compile after <windows.h> ($1)" >&2; return 1; }
}

jobs="${POROME_JOBS:-$(nproc 2>/dev/null || echo 2)}"
failed=0 running=0
for names in ANSI UNICODE; do
  for file in "${files[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
    check "$names" "$file" &
    running=$((running + 1))
  done
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ "$failed" -eq 0 ] || exit 1
echo "windows-headers-check: ${#files[@]} files compile after <windows.h>, ANSI and UNICODE"
