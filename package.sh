#!/usr/bin/env bash
# Builds the Debian package of the program in a clean Debian root with
# Debian's own tools (sbuild in its unshare mode, the root made by
# mmdebstrap), runs its tests there and checks it with that release's
# lintian. Leaves the results in dist/ and nothing else.
#
#     ./package.sh [--release bookworm|trixie] [--arch amd64|arm64] [--all]
#     ./package.sh --windows
#
# By default for the running Debian release and architecture; --all builds
# the four packages. Another architecture is cross-built in a root of this
# machine's own architecture, which gets the foreign architecture; this
# machine does not. --windows makes the Windows release instead: the
# program built with MinGW-w64 in build-windows-release
# (scripts/windows-build.sh), and dist/porome-VERSION-win64.zip and .msi
# (scripts/windows-package.sh). See docs/PACKAGING.md.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

if [ "${1:-}" = --windows ]; then
  if [ $# -ne 1 ]; then
    echo "usage: $0 --windows" >&2
    exit 2
  fi
  bash scripts/windows-build.sh build-windows-release
  if [ ! -f build-windows-release/app/porome.exe ]; then
    echo "$0: this checkout builds no porome.exe (it has no win32 back-end)" >&2
    exit 1
  fi
  bash scripts/windows-package.sh build-windows-release/app/porome.exe dist
  exit 0
fi

source scripts/package-targets.sh
porome_package_targets "$@"

# The Debian version of a release: 0.1-1~deb12u1 for Debian 12, 0.1-1~deb13u1
# for Debian 13. Both sort below the unstable version 0.1-1, and Debian 12's
# below Debian 13's, so that an upgrade of the system upgrades the package.
release_number() {
  case $1 in
    bookworm) echo 12 ;;
    trixie) echo 13 ;;
    *) echo "$0: no package for the Debian release '$1' (bookworm or trixie)" >&2; exit 2 ;;
  esac
}
for release in "${releases[@]}"; do release_number "$release" >/dev/null; done
for arch in "${arches[@]}"; do
  case $arch in
    amd64 | arm64) ;;
    *) echo "$0: no package for the architecture '$arch' (amd64 or arm64)" >&2; exit 2 ;;
  esac
done

porome_install_packages "${POROME_PACKAGE_PACKAGES[@]}"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# The unshare mode runs the root as this user, with the user and group ids
# of /etc/subuid and /etc/subgid (Debian gives each new user a range).
user=$(id -un)
if ! grep -q "^$user:" /etc/subuid 2>/dev/null || ! grep -q "^$user:" /etc/subgid 2>/dev/null; then
  first=$(cat /etc/subuid /etc/subgid 2>/dev/null | awk -F: 'BEGIN { m = 100000 } $2 + $3 > m { m = $2 + $3 } END { print m }')
  echo "Giving $user the subordinate user and group ids $first-$((first + 65535)) (usermod)"
  "${sudo[@]}" usermod --add-subuids "$first-$((first + 65535))" --add-subgids "$first-$((first + 65535))" "$user"
fi

# The clean roots, one a release, made once with mmdebstrap and kept in the
# cache (made again after 30 days; sbuild brings them up to date for each
# build in any case).
cache=${XDG_CACHE_HOME:-$HOME/.cache}/porome
mkdir -p "$cache"
build_root() {
  local release=$1 tarball=$cache/$1-$build_arch-sbuild.tar
  if [ ! -s "$tarball" ] || [ -n "$(find "$tarball" -mtime +30)" ]; then
    echo "Making a clean Debian root for $release in $tarball (once)" >&2
    # apt-utils: apt's own solver, which sbuild's cross resolver calls, of
    # the root's release (else sbuild copies in this machine's).
    mmdebstrap --quiet --mode=unshare --format=tar --variant=buildd --include=apt-utils \
      --arch="$build_arch" "$release" "$tarball.new" \
      "deb http://deb.debian.org/debian $release main" \
      "deb http://deb.debian.org/debian $release-updates main" \
      "deb http://deb.debian.org/debian-security $release-security main" >&2
    mv "$tarball.new" "$tarball"
  fi
  echo "$tarball"
}

work=$(mktemp -d "${TMPDIR:-/tmp}/porome-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The source: the files git knows, as they are in the checkout (changes not
# yet committed included); the upstream tarball is the same less debian/.
upstream=$(sed -n 's/^project(Porome VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
debian_version=$(dpkg-parsechangelog -S Version)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  tree=$(git stash create)
  tree=${tree:-HEAD}
  commit_stamp=$(git log -1 --format=%ct "$tree")
  [ -z "$(git ls-files --others --exclude-standard)" ] \
    || echo "Note: files that git does not know are not in the package"
  git archive --format=tar --prefix="porome-$upstream/" "$tree" -- . ':(exclude)debian' \
    | xz -6 >"$work/porome_$upstream.orig.tar.xz"
  mkdir "$work/src"
  git archive --format=tar "$tree" | tar -x -C "$work/src"
else
  commit_stamp=0
  mkdir "$work/src"
  tar -c --anchored --exclude=./build\* --exclude=./dist --exclude=./obj-\* -f - . | tar -x -C "$work/src"
  tar -c --sort=name --owner=0 --group=0 --exclude=./debian --transform="s,^\.,porome-$upstream," \
    -C "$work/src" -f - . | xz -6 >"$work/porome_$upstream.orig.tar.xz"
fi

# Tests: at build time unless DEB_BUILD_OPTIONS says nocheck, in a cross
# build too (sbuild would leave them out there).
options=${DEB_BUILD_OPTIONS:-parallel=$(porome_jobs)}
profiles=()
case " $options " in *" nocheck "*) profiles+=(nocheck) ;; esac

mkdir -p dist
for release in "${releases[@]}"; do
  tarball=$(build_root "$release")
  version=$debian_version~deb$(release_number "$release")u1
  rm -rf "$work/porome-$upstream"
  cp -a "$work/src" "$work/porome-$upstream"
  # The release's entry on top of the changelog, dated by the commit (or
  # a second after the entry below it), so that the build does not depend
  # on the day it is made.
  changelog=$work/porome-$upstream/debian/changelog
  stamp=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
  [ "$commit_stamp" -le "$stamp" ] || stamp=$((commit_stamp - 1))
  {
    echo "porome ($version) $release; urgency=medium"
    echo
    echo "  * Built for Debian $(release_number "$release") ($release)."
    echo
    echo " -- $(dpkg-parsechangelog -l "$changelog" -S Maintainer)  $(LC_ALL=C date -u -R -d "@$((stamp + 1))")"
    echo
    cat "$changelog"
  } >"$work/changelog" && mv "$work/changelog" "$changelog"
  # debian/control follows the current Debian policy (4.7); Debian 12's
  # lintian knows policy up to 4.6.2, which the package meets as well.
  if [ "$release" = bookworm ]; then
    sed -i 's/^Standards-Version: .*/Standards-Version: 4.6.2/' "$work/porome-$upstream/debian/control"
  fi
  (cd "$work" && dpkg-source --build "porome-$upstream" >/dev/null)
  for arch in "${arches[@]}"; do
    out=$work/out-$release-$arch
    mkdir -p "$out"
    cross=()
    arch_profiles=("${profiles[@]}")
    if [ "$arch" != "$build_arch" ]; then
      cross=(--host="$arch")
      arch_profiles+=(cross)
    fi
    echo "Building porome $version for $arch in a clean Debian $release ($tarball)"
    cat >"$work/sbuild.conf" <<EOF
\$lintian_require_success = 1;
1;
EOF
    status=0
    SBUILD_CONFIG=$work/sbuild.conf DEB_BUILD_OPTIONS=$options \
      sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$release" \
      --build="$build_arch" "${cross[@]}" --source --no-arch-all --arch-any \
      --profiles="$(IFS=,; echo "${arch_profiles[*]}")" \
      --run-lintian --lintian-opts="--display-info --display-experimental --pedantic --fail-on=error,warning,info,pedantic,experimental" \
      --build-dir="$out" --no-run-piuparts --no-run-autopkgtest \
      "$work/porome_$version.dsc" >"$work/sbuild.log" 2>&1 || status=$?
    log=$(ls "$out"/*.build 2>/dev/null | head -1)
    if [ "$status" -ne 0 ]; then
      tail -n 40 "${log:-$work/sbuild.log}"
      # The tests that failed, as ctest lists them at the end of its run
      # (their output is in the log, above that list).
      failed_tests=$(sed -n '/^The following tests FAILED:/,/^[^[:space:]]/{/^[[:space:]]/p}' \
        "${log:-$work/sbuild.log}")
      [ -z "$failed_tests" ] || printf 'The tests that failed:\n%s\n' "$failed_tests" >&2
      [ -z "$log" ] || cp "$log" "dist/porome_${version}_$arch.build"
      echo "$0: the build for Debian $release $arch failed (status $status; log dist/porome_${version}_$arch.build)" >&2
      exit 1
    fi
    remarks=$(sed -n '/^Running lintian/,/^+---/p' "$log" | grep '^[EWIPXO]: ' || true)
    echo "Lintian $(sed -n 's/^Lintian: //p' "$log"): ${remarks:-no remarks}"
    # Packages built from another source (another commit, other changes)
    # would no longer match their .changes and .dsc: they go.
    if [ -f "dist/porome_$upstream.orig.tar.xz" ] \
      && ! cmp -s "dist/porome_$upstream.orig.tar.xz" "$work/porome_$upstream.orig.tar.xz"; then
      echo "Removing from dist/ the packages built from another source"
      rm -f dist/porome_* dist/porome-dbgsym_* dist/autopkgtest-*.log
    fi
    rm -f dist/*_"${version}"_"$arch".* dist/porome_"$version".* dist/porome_"$upstream".orig.tar.xz
    find "$out" -maxdepth 1 -type f ! -name '*.build' -exec cp {} dist/ \;
    cp "$log" "dist/porome_${version}_$arch.build"
    cp "$work/porome_$upstream.orig.tar.xz" dist/
    echo "Built dist/porome_${version}_$arch.deb (Debian $release, $arch)"
  done
done
