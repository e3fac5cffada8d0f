#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A quick click, its press and release arriving between two frames, still acts: it leaves the
# intro, and on the close cross it ends the program with status 0.
set -u
source "$(dirname "$0")/xvfb_helpers.bash"
start_screen
start_magazine
sleep 0.5
xdotool click 1
sleep 0.5
screenshot "$work/after_click.png"
xdotool mousemove 38 67
sleep 1.2  # the menu's glows settle; the cross lies under the pointer
xdotool click 1
status=$(exit_status_within 5)
[ "$status" = 0 ] || fail "a click on the close cross gave status $status, expected 0"
echo "passed"
