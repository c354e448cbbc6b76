#!/usr/bin/env bash
# Installs what is missing, builds the program (Release, into build/) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

porome_install_packages "${POROME_PACKAGES[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(porome_jobs)" --target porome
exec build/app/porome
