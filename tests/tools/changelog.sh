#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The package's changelog follows the issue file (cmake/changelog.cmake): docs/changelog as it
# stands for the issue its top entry names, an entry on top for any other, dated by the release;
# an issue file whose number, month or date is not in its form is refused without its text being
# put into a pattern, a command or the message.
set -u
src=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$1]: $(cat "$work/log")"; failures=$((failures + 1)); }
top=$(sed -n '1s/^vellorix (\([0-9]*\)\.0).*/\1/p' "$src/docs/changelog")
run() {  # number month released
  printf 'number: %s\nmonth: %s\ntitle: THE VELLORIX\nreleased: %s\n' "$1" "$2" "$3" >"$work/issue.txt"
  rm -f "$work/changelog"
  (cd "$work" && cmake -DCHANGELOG="$src/docs/changelog" -DISSUE_FILE="$work/issue.txt" -DOUT="$work/changelog" \
    -P "$src/cmake/changelog.cmake") >"$work/log" 2>&1
}

run "$top" 2008-09 2008-10-04 && cmp -s "$src/docs/changelog" "$work/changelog" || fail "the top entry's issue"
next=$((top + 1))
if run "$next" 2009-01 2009-02-03; then
  head -1 "$work/changelog" | grep -qxF "vellorix ($next.0) unstable; urgency=low" \
    && grep -qF "  * Issue $next: the charts of January 2009." "$work/changelog" \
    && grep -qF ">  Tue, 03 Feb 2009 12:00:00 +0000" "$work/changelog" \
    && [ "$(tail -n +7 "$work/changelog")" = "$(cat "$src/docs/changelog")" ] || fail "the next issue's entry on top"
else
  fail "the next issue's entry on top"
fi
# number | month | released | the message's end
cases=(
  "$top.*|2009-01|2009-02-03|is not in its form; the content compiler names the line"
  "$next|2009-13|2009-02-03|is not in its form; the content compiler names the line"
  "$next|2009-01|\$(touch made)|is not in its form; the content compiler names the line"
  "$next|2009-01|2009-02-31|the release date 2009-02-31 is no day of the calendar"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r number month released expected <<<"$entry"
  if run "$number" "$month" "$released"; then fail "$number $month $released accepted"; continue; fi
  tr -s ' \n' ' ' <"$work/log" | grep -qF "$expected" || fail "$number $month $released"
  [ -e "$work/changelog" ] || [ -e "$work/made" ] && fail "$number $month $released left a file"
done
echo "$((6 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
