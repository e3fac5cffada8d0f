#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The rehearsal issue, built from this folder (cmake -DVELLORIX_ASSETS=tests/rehearsal), on the
# real program under Xvfb: it starts, leaves the intro on Escape, shows its own first section
# (the red title on its fourth line) and ends with status 0. Usage: check.sh BUILD_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xvfb_helpers.bash" "$1"
start_screen
grep -q '^Name=THE VELLORIX 26$' "$1/editions/vellorix.desktop" || fail "the build did not take the rehearsal's issue file"
start_magazine
hold_key Escape
sleep 1.5
screenshot "$work/page.png"
# A page shorter than a screenful shows line L at rows 157 + 12 L: the title, line 4, at rows
# 205..216, in red.
red=$(convert "$work/page.png" -crop 720x12+29+205 +repage -fx 'r > 0.8 && g < 0.75 && b < 0.75 ? 1 : 0' \
      -format '%[fx:int(mean*w*h)]' info:)
[ "$red" -gt 40 ] || fail "the rehearsal's first section does not show (no red title; $red red pixels)"
hold_key Escape
status=$(exit_status_within 5)
[ "$status" = 0 ] || fail "status $status, expected 0"
echo "rehearsal issue: passed"
