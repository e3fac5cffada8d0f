#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real magazine on Xvfb: it presents frames, Escape held leaves the intro, and held
# again ends the program with status 0.
set -u
source "$(dirname "$0")/xvfb_helpers.bash"
start_screen
start_magazine

screenshot "$work/intro1.png"
[ "$(colour_count "$work/intro1.png")" -gt 1 ] || fail "the intro shows a blank screen"
sleep 0.3
screenshot "$work/intro2.png"
cmp -s "$work/intro1.png" "$work/intro2.png" && fail "the intro does not move"

hold_key Escape
sleep 0.5
still_running || fail "Escape in the intro ended the program"
screenshot "$work/reader.png"
[ "$(colour_count "$work/reader.png")" -gt 1 ] || fail "the reader shows a blank screen"
cmp -s "$work/intro2.png" "$work/reader.png" && fail "Escape did not leave the intro"

xdotool key --delay 0 alt+F4
sleep 0.3
still_running || fail "Alt+F4 ended the program"

hold_key Escape
status=$(exit_status_within 5)
[ "$status" = 0 ] || fail "the reader ended with status $status, expected 0"
echo "passed"
