#!/usr/bin/env bash
# Makes the wine prefix that the Windows program's tests run in, once:
#
#     scripts/wine-prefix.sh PREFIX
#
# Without questions and in a few seconds (wineboot -i, with neither Mono nor
# Gecko offered: WINEDLLOVERRIDES="mscoree,mshtml="), and without wine's
# menu builder, which would put what the tests install into this user's
# desktop menus (winemenubuilder.exe=d); with the Japanese locale
# ja_JP.UTF-8 compiled into PREFIX/locale (localedef, from Debian's locales
# package), so that wine reports code page 932 wherever LOCPATH points
# there; and with the Windows fonts the windows name replaced in the
# prefix's registry by the IPA fonts (fonts-ipafont-gothic): the
# proportional ＭＳ Ｐゴシック, Yu Gothic UI and Meiryo by IPAPGothic, the
# fixed-pitch ＭＳ ゴシック by IPAGothic. A prefix already made is left as it
# is (PREFIX/.porome-prefix says it is whole); several callers at once wait
# for the first. scripts/wine-run.sh runs a program in it.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 PREFIX" >&2
  exit 2
fi
prefix=$(realpath -m "$1")
mkdir -p "$(dirname "$prefix")"

exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.porome-prefix" ] && exit 0

wine=$(command -v wine || command -v wine64 || true)
if [ -z "$wine" ]; then
  echo "wine-prefix: wine is not installed" >&2
  exit 1
fi
rm -rf "$prefix"
mkdir -p "$prefix/locale"
localedef -i ja_JP -f UTF-8 "$prefix/locale/ja_JP.UTF-8"

export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The locale is wine's, not this shell's (which has not got it).
wine() { env LOCPATH="$prefix/locale" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "$wine" "$@"; }
# Without a display wineboot makes the prefix all the same (and says it has
# none); a display given is not used for anything but that message.
start=$(date +%s)
wine wineboot -i >"$prefix/wineboot.log" 2>&1 || {
  cat "$prefix/wineboot.log" >&2
  echo "wine-prefix: wineboot failed" >&2
  exit 1
}
# The registry is written out when the session ends.
wineserver=$(dirname "$(realpath "$wine")")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
"$wineserver" -w

# regedit reads a file of version 5 in UTF-16 with its byte-order mark.
{
  printf '\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  for pair in 'ＭＳ Ｐゴシック=IPAPGothic' 'ＭＳ ゴシック=IPAGothic' 'MS PGothic=IPAPGothic' \
    'MS Gothic=IPAGothic' 'MS UI Gothic=IPAPGothic' 'Yu Gothic UI=IPAPGothic' \
    'Yu Gothic=IPAPGothic' 'Meiryo=IPAPGothic' 'メイリオ=IPAPGothic' 'Meiryo UI=IPAPGothic'; do
    printf '"%s"="%s"\r\n' "${pair%%=*}" "${pair#*=}"
  done
} | iconv -f UTF-8 -t UTF-16LE >"$prefix/fonts.reg"
# Z: is the root of the file system in a new prefix.
wine regedit /S "Z:${prefix//\//\\}\\fonts.reg" >>"$prefix/wineboot.log" 2>&1
"$wineserver" -w
grep -q 'IPAPGothic' "$prefix/user.reg" || {
  echo "wine-prefix: the font replacements are not in $prefix/user.reg" >&2
  exit 1
}
touch "$prefix/.porome-prefix"
echo "wine-prefix: $prefix made in $(($(date +%s) - start)) s ($("$wine" --version))"
