#!/usr/bin/env bash
# Runs the package's tests as installed (debian/tests) with Debian's
# autopkgtest on a bare Debian root of the release and architecture,
# unpacked for the run in a user namespace (autopkgtest-virt-unshare) and
# thrown away after it. Tests the packages that ./package.sh left in dist/.
#
#     scripts/package-test.sh [--release bookworm|trixie] [--arch amd64|arm64] [--all]
#
# Defaults as for ./package.sh. An arm64 root runs through qemu-user-static,
# which the kernel must know as the interpreter of arm64 programs
# (/proc/sys/fs/binfmt_misc/qemu-aarch64). Logs: dist/autopkgtest-*.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

source scripts/package-targets.sh
porome_package_targets "$@"

porome_install_packages "${POROME_PACKAGE_PACKAGES[@]}"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/porome
mkdir -p "$cache"
work=$(mktemp -d "${TMPDIR:-/tmp}/porome-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

debian_version=$(dpkg-parsechangelog -S Version)
failed=0
for release in "${releases[@]}"; do
  case $release in
    bookworm) number=12 ;;
    trixie) number=13 ;;
    *) echo "$0: no package for the Debian release '$release'" >&2; exit 2 ;;
  esac
  version=$debian_version~deb${number}u1
  for arch in "${arches[@]}"; do
    changes=dist/porome_${version}_$arch.changes
    if [ ! -f "$changes" ]; then
      echo "$0: no $changes: run ./package.sh --release $release --arch $arch first" >&2
      exit 2
    fi
    if [ "$arch" != "$build_arch" ]; then
      case $arch in arm64) cpu=aarch64 ;; *) cpu=$arch ;; esac
      if ! grep -qx enabled "/proc/sys/fs/binfmt_misc/qemu-$cpu" 2>/dev/null; then
        echo "$0: $arch programs do not run here: install qemu-user-static and enable it" >&2
        echo "  (sudo mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc;" \
          "sudo update-binfmts --enable qemu-$cpu)" >&2
        exit 2
      fi
    fi
    # The bare root: Debian's essential packages and apt, nothing more.
    tarball=$cache/$release-$arch-autopkgtest.tar
    if [ ! -s "$tarball" ] || [ -n "$(find "$tarball" -mtime +30)" ]; then
      echo "Making a bare Debian $release root for $arch in $tarball (once)"
      mmdebstrap --quiet --mode=unshare --format=tar --variant=apt --arch="$arch" "$release" "$tarball.new" \
        "deb http://deb.debian.org/debian $release main" \
        "deb http://deb.debian.org/debian $release-updates main" \
        "deb http://deb.debian.org/debian-security $release-security main"
      mv "$tarball.new" "$tarball"
    fi
    log=dist/autopkgtest-${version}_$arch.log
    echo "Testing $changes on a bare Debian $release ($arch)"
    start=$(date +%s)
    status=0
    autopkgtest --apt-upgrade --no-built-binaries --output-dir="$work/out-$release-$arch" \
      --summary-file="$work/summary" --log-file="$log" "$changes" \
      -- unshare --release "$release" --arch "$arch" --tarball "$tarball" >/dev/null 2>&1 || status=$?
    sed "s/^/  /" "$work/summary" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
      echo "FAILED: autopkgtest status $status on Debian $release $arch after $(($(date +%s) - start)) s (log $log)"
      failed=1
    else
      echo "passed on Debian $release $arch in $(($(date +%s) - start)) s (log $log)"
    fi
  done
done
exit "$failed"
