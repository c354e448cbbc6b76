#!/usr/bin/env bash
# Checks the layout of every C and C++ source of the checkout:
#
#   scripts/layout-check.sh [CLANG_FORMAT]
#
# 1. Each file is as clang-format lays it out (.clang-format at the top).
# 2. No #include reaches a file by a relative path with "..": a layer's
#    headers are included from its include root ("core/Arithmetic.h"), so
#    that the build, not the file system, decides which layers a target
#    sees.
# Every file that breaks a rule is named, with how to mend it; the exit
# status is 1 when any does. The build folders (build*, dist) and the
# tests' sample sources under tests/consumer's build are not looked at.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${1:-clang-format}

if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "layout-check: $clang_format is not installed (Debian package clang-format)" >&2
  exit 1
fi

mapfile -t files < <(find . \( -path './.git' -o -path './build*' -o -path './dist' \
  -o -path './debian/.debhelper' -o -path './obj-*' \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print | sed 's|^\./||' | LC_ALL=C sort)

status=0
unformatted=()
for file in "${files[@]}"; do
  if ! "$clang_format" --dry-run -Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done
if [ "${#unformatted[@]}" -gt 0 ]; then
  status=1
  for file in "${unformatted[@]}"; do
    echo "layout-check: $file is not laid out as clang-format lays it out"
  done
  echo "layout-check: mend with: clang-format -i ${unformatted[*]}"
fi

# #include "../components/MessageButtons.h" -> include it as "components/MessageButtons.h"
while IFS= read -r hit; do
  status=1
  echo "layout-check: $hit"
  echo "layout-check:   includes by a relative path; include the header from its layer's root" \
    "(\"layer/File.h\") and link the layer's target, if this layer may use it"
done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*/)?\.\./' "${files[@]}" || true)

if [ "$status" -eq 0 ]; then
  echo "layout-check: ${#files[@]} files laid out as clang-format lays them out, no relative include"
fi
exit "$status"
