#!/usr/bin/env bash
# The installer under wine, in the build folder's prefix, on the display
# given (scripts/windows-check.sh gives one):
#
#     tests/wine/msi_test.sh PROGRAM.exe WINTEXT.exe
#
# Makes the zip and the installer of PROGRAM (scripts/windows-package.sh)
# and checks, one line a check:
#   - a second build of each gives the same bytes;
#   - msiexec /i … /qn installs porome.exe, README.txt and LICENSE.txt into
#     Program Files\Porome, porome.exe the very program;
#   - the Start menu has the shortcut ポロメ;
#   - the list of installed programs has ポロメ with its publisher, version,
#     icon and uninstall command;
#   - the installed program starts and shows its prompt (answered いいえ);
#   - a later version installed over it replaces it (one entry, the later
#     version's);
#   - msiexec /x removes every file the installs added.
set -uo pipefail
. "$(dirname "$0")/args.sh"
dir=$(dirname "$program")
while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
export WINEPREFIX=${WINEPREFIX:-$dir/wine}
bash "$root/scripts/wine-prefix.sh" "$WINEPREFIX" || exit 1
drive=$WINEPREFIX/drive_c
work=$(mktemp -d "$dir/msi-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@" >/dev/null 2>&1; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
windows_path() { echo "Z:${1//\//\\}"; }

bash "$root/scripts/windows-package.sh" "$program" "$work/0.1" >/dev/null || exit 1
# A second build, a second later, must give the same bytes.
sleep 1
bash "$root/scripts/windows-package.sh" "$program" "$work/again" >/dev/null || exit 1
for file in "$work"/0.1/*; do
  check "a second build of $(basename "$file") gives the same bytes" \
    cmp "$file" "$work/again/$(basename "$file")"
done
bash "$root/scripts/windows-package.sh" "$program" "$work/9.9" 9.9 >/dev/null || exit 1
msi=$(ls "$work"/0.1/*.msi)
later=$(ls "$work"/9.9/*.msi)
unzip -q "$(ls "$work"/0.1/*.zip)" -d "$work/files"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# entries: the installed programs' entries named ポロメ, as "name|version|publisher|uninstall".
entries() {
  run reg query "$uninstall" /s 2>/dev/null | iconv -f CP932 -t UTF-8 | tr -d '\r' | awk '
    /^HKEY_/ { if (name == "ポロメ") print name "|" version "|" publisher "|" command; name = version = publisher = command = "" }
    $1 == "DisplayName" { name = $3 }
    $1 == "DisplayVersion" { version = $3 }
    $1 == "Publisher" { publisher = $3 }
    $1 == "UninstallString" { command = $3 " " $4 }
    END { if (name == "ポロメ") print name "|" version "|" publisher "|" command }'
}
shortcut() {
  find "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$drive"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs -maxdepth 1 \
    -name 'ポロメ.lnk' 2>/dev/null | grep -q .
}
icon() {  # the product's icon, as the installer keeps it for the entry
  run reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' \
    | grep -q 'ProductIcon.*porome\.ico'
}
same() { cmp -s "$1" "$2"; }
one_entry() { [ "$(entries | wc -l)" -eq 1 ] && entries | grep -q "^$1$"; }
no_entry() { [ -z "$(entries)" ]; }
starts() {  # the installed program shows its prompt; いいえ ends it
  local pid status
  run "C:\\Program Files\\Porome\\porome.exe" >/dev/null 2>&1 &
  pid=$!
  run "$wintext" --until 'text="ポロメ Ver0.1"' --timeout 30000 --click 'いいえ(&N)' >"$work/prompt.txt" \
    || { kill "$pid" 2>/dev/null; return 1; }
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$pid" 2>/dev/null
}
# What is on drive C:, less wine's temporary files and the installers'
# cache folder itself, which wine 10 makes on the first install and keeps.
files_now() {
  (cd "$drive" && find . -path ./windows/temp -prune -o ! -path ./windows/Installer -print | sort)
}

# A clean slate: what an earlier run that was stopped halfway left in the
# prefix goes first.
for package in "$msi" "$later"; do run msiexec /x "$(windows_path "$package")" /qn >/dev/null 2>&1 || true; done
rm -rf "$drive/Program Files/Porome"
find "$drive" -name 'ポロメ.lnk' -delete 2>/dev/null || true
files_now >"$work/before.txt"
check "msiexec /i installs" run msiexec /i "$(windows_path "$msi")" /qn
installed=$drive/"Program Files"/Porome
check "Program Files\\Porome\\porome.exe is the program" same "$installed/porome.exe" "$program"
check "Program Files\\Porome\\README.txt" same "$installed/README.txt" "$work/files/README.txt"
check "Program Files\\Porome\\LICENSE.txt" same "$installed/LICENSE.txt" "$work/files/LICENSE.txt"
check "Start menu shortcut ポロメ" shortcut
check "installed programs: ポロメ 0.1 by ポロメの開発者, uninstalled by msiexec /x" \
  one_entry 'ポロメ|0.1|ポロメの開発者|MsiExec.exe /X{[0-9A-F-]*}'
check "installed programs: the product's icon" icon
check "the installed program starts and shows its prompt" starts
check "a later version replaces it (msiexec /i of 9.9)" run msiexec /i "$(windows_path "$later")" /qn
check "installed programs: one entry, 9.9" one_entry 'ポロメ|9.9|ポロメの開発者|MsiExec.exe /X{[0-9A-F-]*}'
check "msiexec /x removes it" run msiexec /x "$(windows_path "$later")" /qn
check "installed programs: no entry left" no_entry
files_now >"$work/after.txt"
check "no file left of what the installs added" diff "$work/before.txt" "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" | sed 's/^/  /' | head -20
if [ "$failures" -ne 0 ]; then
  echo "msi_test: $failures checks failed"
  exit 1
fi
echo "msi_test: the installer installs, starts, upgrades and removes the program"
