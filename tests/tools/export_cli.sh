#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# vellorix-export from the command line: its help, its errors and exit statuses, and no
# half-written file left when a write fails.
set -u
build=$1

tool=$build/tools/export/vellorix-export
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # description, expected status, command...
  local what=$1 want=$2
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: status $got, expected $want"; cat "$work/err"; failures=$((failures + 1))
  fi
}
expect "help" 0 "$tool" --help
grep -q -- "--text DIR" "$work/out" && grep -q -- "--html FILE" "$work/out" || { echo "FAIL: help names both forms"; failures=$((failures + 1)); }
expect "no arguments" 2 "$tool"
expect "unknown form" 2 "$tool" --pdf x
expect "missing path" 2 "$tool" --html
expect "extra argument" 2 "$tool" --html a b
[ "$(wc -l <"$work/err")" = 1 ] || { echo "FAIL: a bad argument gets one line"; failures=$((failures + 1)); }
touch "$work/a-file"
expect "html into a missing folder" 1 "$tool" --html "$work/missing/issue.html"
grep -q "No such file or directory" "$work/err" || { echo "FAIL: the system's error text"; failures=$((failures + 1)); }
expect "text below a file" 1 "$tool" --text "$work/a-file/text"
grep -q "Not a directory" "$work/err" || { echo "FAIL: the system's error text for a file in the way"; failures=$((failures + 1)); }
mkdir -p "$work/text/01-editorial.txt"
expect "a folder where a section file goes" 1 "$tool" --text "$work/text"
leftovers=$(find "$work/text" -name '*partial*')
[ -z "$leftovers" ] || { echo "FAIL: partial files left: $leftovers"; failures=$((failures + 1)); }
expect "html edition" 0 "$tool" --html "$work/issue.html"
[ -s "$work/issue.html" ] || { echo "FAIL: no html written"; failures=$((failures + 1)); }
echo "$((10 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
