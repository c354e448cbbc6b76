#!/usr/bin/env bash
# Installs what is missing, builds the Debian package of the program with
# Debian's packaging tools and checks it with lintian. Leaves one file:
# dist/porome_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

porome_install_packages "${POROME_PACKAGES[@]}" "${POROME_PACKAGE_PACKAGES[@]}"

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=porome_${version}_${arch}.deb

# dpkg-buildpackage writes its results next to the source tree, so the
# package is built from a copy of the checkout in build-pkg/: nothing is
# written outside the checkout and the checkout itself stays clean.
rm -rf build-pkg
mkdir -p "build-pkg/porome-$version"
tar -c --anchored --exclude=./.git --exclude='./build*' --exclude=./dist \
    --exclude='./obj-*' -f - . | tar -x -C "build-pkg/porome-$version"
(cd "build-pkg/porome-$version" && dpkg-buildpackage -b -us -uc -J"$(porome_jobs)")

mkdir -p dist
rm -f dist/porome_*.deb
mv "build-pkg/$deb" dist/
lintian --fail-on error "dist/$deb"
echo "Built dist/$deb"
