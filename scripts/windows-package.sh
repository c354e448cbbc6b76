#!/usr/bin/env bash
# Makes the Windows release files of one porome.exe:
#
#     scripts/windows-package.sh PROGRAM.exe OUT_DIR [VERSION]
#
#   OUT_DIR/porome-VERSION-win64.zip  porome.exe, README.txt, LICENSE.txt (no folder)
#   OUT_DIR/porome-VERSION-win64.msi  the installer (packaging/windows/porome.wxs,
#                                     Debian's wixl)
#
# VERSION is the project's (CMakeLists.txt) unless given (the install test
# makes a later version to upgrade to). ./package.sh --windows calls it
# on the program that scripts/windows-build.sh built; the install test on
# whatever program the build has. Both files are reproducible: the same
# program and sources give the same bytes. The zip's entries are in a fixed
# order, dated SOURCE_DATE_EPOCH (the last commit's time unless given) in
# UTC, without extra fields; the installer's product code is derived from
# the version and its package code from the files it holds (name-based
# UUIDs), where wixl would draw them at random, and its components' codes
# are fixed in porome.wxs. The texts get Windows' line ends (CR LF).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 PROGRAM.exe OUT_DIR [VERSION]" >&2
  exit 2
fi
exe=$(realpath "$1")
out=$(realpath -m "$2")
porome_install_packages "${POROME_WINDOWS_PACKAGES[@]}"

version=${3:-$(sed -n 's/^project(Porome VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)}
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 315532800)
fi
# A zip's dates begin in 1980.
[ "$SOURCE_DATE_EPOCH" -ge 315532800 ] || SOURCE_DATE_EPOCH=315532800
export SOURCE_DATE_EPOCH TZ=UTC

work=$(mktemp -d "${TMPDIR:-/tmp}/porome-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT
files=$work/porome-$version-win64
mkdir -p "$files"
cp "$exe" "$files/porome.exe"
sed 's/\r*$/\r/' packaging/windows/README.txt >"$files/README.txt"
sed 's/\r*$/\r/' LICENSE >"$files/LICENSE.txt"
chmod 0644 "$files"/*
chmod 0755 "$files/porome.exe"
touch -d "@$SOURCE_DATE_EPOCH" "$files"/*

# The icon of the installed program's entry and shortcut, from app/porome.svg:
# 16 to 256 pixels, the largest stored as PNG as Windows expects it.
sizes=(16 20 24 32 40 48 64 128)
for size in "${sizes[@]}" 256; do
  rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" app/porome.svg
done
(cd "$work" && icotool -c -o porome.ico "${sizes[@]/%/.png}" --raw=256.png)

# uuid NAME: a UUID of version 5's form from the SHA-256 of NAME.
uuid() {
  local h
  h=$(printf '%s' "$1" | sha256sum | cut -c1-32)
  printf '%s-%s-5%s-%x%s-%s\n' "${h:0:8}" "${h:8:4}" "${h:13:3}" \
    $(((0x${h:16:1} & 0x3) | 0x8)) "${h:17:3}" "${h:20:12}"
}
product_code=$(uuid "porome product $version win64")
package_code=$(uuid "porome package $version $(cd "$files" && sha256sum porome.exe README.txt LICENSE.txt | sha256sum) $(sha256sum packaging/windows/porome.wxs scripts/windows-package.sh)")

# porome_faketime_library: libfaketime's library (Debian package
# libfaketime, which faketime brings).
porome_faketime_library() {
  local lib
  for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
    [ -f "$lib" ] && { echo "$lib"; return; }
  done
  echo "windows-package: libfaketime is not installed (Debian package faketime)" >&2
  return 1
}

mkdir -p "$out"
zip=$out/porome-$version-win64.zip
msi=$out/porome-$version-win64.msi
rm -f "$zip" "$msi"
(cd "$files" && zip -q -X -D "$zip" porome.exe README.txt LICENSE.txt)
# wixl finds the files by names relative to its working folder. It dates
# the installer's summary now and draws its package code at random: the
# clock it sees stands at SOURCE_DATE_EPOCH (libfaketime), and the package
# code is set afterwards (msibuild -s).
cp packaging/windows/porome.wxs "$work/"
stamp=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
(cd "$work" && LD_PRELOAD=$(porome_faketime_library) FAKETIME="$stamp" \
  wixl -a x64 -o "$msi" -D Version="$version" -D ProductCode="$product_code" \
  -D Exe="porome-$version-win64/porome.exe" -D Readme="porome-$version-win64/README.txt" \
  -D License="porome-$version-win64/LICENSE.txt" -D Icon=porome.ico porome.wxs)
msibuild "$msi" -s "Installation Database" "The Porome developers" "x64;1041" "{${package_code^^}}"
# The database's code page, then the Japanese names (msibuild takes UTF-8
# and stores them in code page 932).
printf '\r\n\r\n932\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
msibuild "$msi" -i "$work/_ForceCodepage.idt"
sql() { msibuild "$msi" -q "$1"; }
sql "UPDATE \`Property\` SET \`Value\` = 'ポロメ' WHERE \`Property\` = 'ProductName'"
sql "UPDATE \`Property\` SET \`Value\` = 'ポロメの開発者' WHERE \`Property\` = 'Manufacturer'"
sql "UPDATE \`Shortcut\` SET \`Name\` = 'ポロメ', \`Description\` = '電卓 ポロメ' WHERE \`Shortcut\` = 'StartMenu'"
echo "windows-package: $zip ($(stat -c %s "$zip") bytes), $msi ($(stat -c %s "$msi") bytes)"
