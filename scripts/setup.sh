# Shared set-up of run.sh and test.sh: installs the Debian packages that the
# build needs when they are missing. Sourced, not run.

# Every name in these lists is a package of Debian 12 (bookworm) and of
# Debian 13 (trixie) alike; where the two releases differ in a version, the
# lists name the package that picks the release's own (libclang-rt-dev: the
# runtime of the release's clang, 14 on Debian 12, 19 on Debian 13).
# POROME_PACKAGES: what the build and the program need (Qt's X11, offscreen
# and minimal platforms come with qt6-base-dev's libqt6gui6); the program
# starts without Qt's translations (qt6-translations-l10n) and Wayland's
# plugin (qt6-wayland) too, which the Debian package only recommends, but
# the tests check the Japanese texts and the Wayland platform.
POROME_PACKAGES=(
  g++ make cmake pkg-config
  qt6-base-dev fonts-ipafont-gothic
  qt6-translations-l10n libxcb1-dev libx11-dev libfontconfig-dev librsvg2-bin
  qt6-wayland
)
# dbus-x11 brings dbus-launch, which libdbus would start where there is no
# session bus: the start-up test holds the program to starting nothing.
POROME_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  clang libclang-rt-dev clang-format
  xvfb x11-apps xdotool libx11-dev openbox xfwm4 xfconf x11-utils xauth
  weston qt6-wayland
  dbus dbus-x11 at-spi2-core python3-pyatspi
  appstream desktop-file-utils groff-base
  googletest g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64
  libmpfr-dev
)
# The Windows program (scripts/windows-build.sh), its zip and MSI
# (scripts/windows-package.sh, ./package.sh --windows): the cross compiler
# with POSIX threads, Debian's MSI builder and its other tools (msibuild),
# the icon's tools, a fixed clock for wixl.
POROME_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix wixl msitools zip librsvg2-bin icoutils faketime
)
# Its tests under wine (scripts/windows-check.sh): wine, the Japanese
# locale's sources (locales) and fonts, a display and a window manager,
# unzip for the release's zip.
POROME_WINE_PACKAGES=(
  wine wine64 locales fonts-ipafont-gothic xvfb openbox xdotool x11-utils dbus unzip
)
POROME_TEST_PACKAGES+=("${POROME_WINDOWS_PACKAGES[@]}" "${POROME_WINE_PACKAGES[@]}")
# package.sh and scripts/package-test.sh: Debian's tools for clean builds
# and tests of the package; the package's Build-Depends (debian/control)
# are installed in the clean roots, not here.
POROME_PACKAGE_PACKAGES=(
  sbuild mmdebstrap uidmap dpkg-dev git xz-utils autopkgtest
)

porome_missing_packages() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
      printf '%s\n' "$pkg"
    fi
  done
}

porome_install_packages() {
  local missing
  mapfile -t missing < <(porome_missing_packages "$@")
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing Debian packages: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

porome_jobs() {
  nproc 2>/dev/null || echo 2
}
