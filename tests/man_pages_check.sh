#!/usr/bin/env bash
# The manual pages as man shows them in an 80-column terminal, in any
# locale (groff with its warnings on, the page read as UTF-8): no warning
# from troff, which man --warnings and lintian would print; and bold marks
# a name, a key or an example, not a sentence: a .B line has at most five
# words and no sentence's end (「。」 or a clause's 「、」) outside quotes.
#
#     tests/man_pages_check.sh PAGE...
#
# Ends with 77 (skipped) when groff is not installed.
set -uo pipefail
command -v groff >/dev/null && command -v preconv >/dev/null || {
  echo "groff is not installed (Debian package groff-base)"
  exit 77
}
status=0
for page in "$@"; do
  warnings=$(preconv -e UTF-8 "$page" | groff -ww -mandoc -Tutf8 -rLL=78n -rLT=78n -z 2>&1)
  if [ -n "$warnings" ]; then
    echo "$page: troff warns (line numbers are the page's):"
    echo "$warnings" | sed 's/^/  /'
    status=1
  fi
  bold=$(awk '/^\.B( |$)/ {
      text = substr($0, 4); gsub(/"[^"]*"/, "\"\"", text)
      if (split(text, words, " ") > 5 || text ~ /(。|、)/ || text ~ /[[:alpha:]]\.$/)
        printf "  line %d: %s\n", NR, $0
    }' "$page")
  if [ -n "$bold" ]; then
    echo "$page: bold text that is more than a name, a key or an example:"
    echo "$bold"
    status=1
  fi
done
[ "$status" -ne 0 ] || echo "$# manual pages: no troff warning, no bold sentence"
exit "$status"
