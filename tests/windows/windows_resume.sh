#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The place kept on Windows: a run with --resume that goes on two sections and ends leaves its
# place in the user's local application data folder, and the next such run opens there.
#   tests/windows/windows_resume.sh PROGRAMS_DIR OUT_DIR ISSUE_NUMBER
#   WINE64, WINEPREFIX as tests/windows/check_windows.sh sets them
set -u
here=$(cd "$(dirname "$0")" && pwd)
programs=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
source "$here/../e2e/xvfb_helpers.bash" "$programs"
source "$here/wine_helpers.bash" "$out/wine.log"
kept=$(find "$WINEPREFIX/drive_c/users" -maxdepth 1 -mindepth 1 -type d ! -name Public | head -n1)/AppData/Local/vellorix/place-$3
rm -f "$kept"

start_wine_screen
start_magazine --resume --no-intro
hold_key Tab 0.3
sleep 2.5  # the stripes close and open
hold_key Tab 0.3
sleep 2.5
hold_key Escape
[ "$(exit_status_within 10)" = 0 ] || fail "the first run did not end with status 0"
grep -qx 'section 3' "$kept" 2>/dev/null || fail "no place kept for section 3 in $kept"

# The second run opens on section 3: Shift+Tab then reaches section 2, and the kept place says so.
start_magazine --resume --no-intro
hold_key shift+Tab 0.3
sleep 2.5
hold_key Escape
[ "$(exit_status_within 10)" = 0 ] || fail "the second run did not end with status 0"
grep -qx 'section 2' "$kept" || fail "the second run did not open where the first left: $(tr '\n' ' ' <"$kept")"
