#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The desktop program's frames that the web edition's check compares with: the real magazine on
# an 800 x 600 Xvfb screen (so the frame shows 1:1), photographed in the intro, in the reader,
# after a click on section 2's button, after two wheel notches and one back, after a search for
# the issue's number and once Escape has closed its field, then ended with Escape. The places and the query it used go to plan.txt for the
# browser to do the same.
#   tests/web/desktop_frames.sh NATIVE_BUILD OUT_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
out=$2
source "$here/../e2e/xvfb_helpers.bash" "$1"
source "$here/../e2e/reader_walk.bash"
mkdir -p "$out"

# A rectangle of the screen layout table, as "x y w h": the same numbers the program hit-tests.
layout_rect() {
  sed -nE "s/.*($1 = |\"$1\", )\{([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)\}.*/\2 \3 \4 \5/p" "$here/../../gfx/screen_layout.h"
}
read -r px py pw ph <<<"$(layout_rect page_box)"
read -r ax ay aw ah <<<"$(layout_rect section_1)"
read -r sx sy sw sh <<<"$(layout_rect section_2)"
read -r qx qy qw qh <<<"$(layout_rect quit)"
read -r tx ty tw th <<<"$(layout_rect ticker_strip)"
[ -n "$ph" ] && [ -n "$ah" ] && [ -n "$sh" ] && [ -n "$qh" ] && [ -n "$th" ] || fail "gfx/screen_layout.h: a place this script uses is not found"
section_x=$((sx + sw / 2)) section_y=$((sy + sh / 2))
park_x=12 park_y=596  # out of the way of every button, as tools/screenshots.sh parks it
query=$(sed -n 's/^number: //p' "$here/../../assets/issue.txt")
{
  echo "page_box $px $py $pw $ph"
  echo "ticker_strip $tx $ty $tw $th"
  echo "first_section_button $((ax + aw / 2)) $((ay + ah / 2))"
  echo "section_button $section_x $section_y"
  echo "quit_button $((qx + qw / 2)) $((qy + qh / 2))"
  echo "park $park_x $park_y"
  echo "search $query"
} >"$out/plan.txt"

start_screen 800x600
start_magazine
walk_the_reader

hold_key Escape
status=$(exit_status_within 5)
[ "$status" = 0 ] || fail "the desktop program ended with status $status"
echo "desktop frames in $out"
