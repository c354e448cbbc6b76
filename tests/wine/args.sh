# Sourced by the scripts of tests/wine that take PROGRAM.exe WINTEXT.exe:
# checks the two arguments and sets here and root (this folder and the
# source tree's), program and wintext (their full paths) and run (a command
# under wine, through scripts/wine-run.sh).
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM.exe WINTEXT.exe" >&2
  exit 2
fi
program=$(realpath "$1")
wintext=$(realpath "$2")
run() { bash "$root/scripts/wine-run.sh" "$@"; }
