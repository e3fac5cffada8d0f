#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The rehearsal issue 26, built from this folder (cmake -DVELLORIX_ASSETS=tests/rehearsal): its
# desk is what carry_month writes from the tree's issue 25 (the standings line for line, the new
# group's line apart, the history and the issue's number and month exactly), its editions and
# changelog are issue 26's, and the real
# program under Xvfb starts, leaves the intro on Escape, shows its own first section (the cyan
# block letters from its fourth line) and ends with status 0. Usage: check.sh BUILD_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
source "$here/../e2e/xvfb_helpers.bash" "$1"
start_screen

"$1/tools/desk/carry_month" "$src/assets" "$work/carried" >/dev/null || fail "carry_month could not carry issue 25"
# Lines only the rehearsal has may be new groups' zero lines, nothing else.
added=$(diff "$work/carried/desk/standings.txt" "$here/desk/standings.txt" | grep '^>' |
        grep -vE '^> [^|]+ \| 0 0 +\| 0 0 +\| - - -$' || true)
removed=$(diff "$work/carried/desk/standings.txt" "$here/desk/standings.txt" | grep '^<' || true)
[ -z "$added$removed" ] || fail "the rehearsal's standings are not the carry's: $added $removed"
cmp -s "$work/carried/desk/history.txt" "$here/desk/history.txt" || fail "the rehearsal's history is not the carry's"
# A new folder's first draft: the catalogue, the pages and the ticker come along.
for page in contents.txt sections/01-editorial.txt ticker.txt; do
  [ -f "$work/carried/$page" ] || fail "the carry left $page behind"
done
for key in number month; do
  [ "$(grep "^$key:" "$work/carried/issue.txt")" = "$(grep "^$key:" "$here/issue.txt")" ] ||
    fail "the rehearsal's $key is not the carry's"
done

grep -q '^Name=THE VELLORIX 26$' "$1/editions/vellorix.desktop" || fail "the build did not take the rehearsal's issue file"
[ "$(cd "$1/editions" && ls vellorix-*.html)" = vellorix-26.html ] || fail "the editions are not those of issue 26 alone"
zcat "$1/editions/changelog.gz" | head -n1 | grep -q '^vellorix (26\.0) ' || fail "the package's changelog does not start with 26.0"
start_magazine
hold_key Escape
sleep 1.5
screenshot "$work/page.png"
# A page shorter than a screenful shows line L at rows 157 + 12 L: the block letters' first row
# of half blocks, line 4, at rows 205..216, in cyan.
cyan=$(convert "$work/page.png" -crop 720x12+29+205 +repage -fx 'r < 0.8 && g > 0.9 && b > 0.9 ? 1 : 0' \
       -format '%[fx:int(mean*w*h)]' info:)
[ "$cyan" -gt 40 ] || fail "the rehearsal's first section does not show (no cyan block letters; $cyan cyan pixels)"
hold_key Escape
status=$(exit_status_within 5)
[ "$status" = 0 ] || fail "status $status, expected 0"
echo "rehearsal issue: passed"
