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

pair() {  # two shots a little apart: what stays the same in both does not depend on the clock
  screenshot "$out/$1-a.png"
  sleep 0.6
  screenshot "$out/$1-b.png"
}

start_screen 800x600
start_magazine
# The swinging bars cross the logo's rows for part of each swing; a dozen shots over more than
# a whole swing hold some where they do not.
for i in $(seq 12); do
  screenshot "$out/intro-$i.png"
  sleep 0.2
done
hold_key Escape
xdotool mousemove "$park_x" "$park_y"
sleep 2.5  # the glows of the menu fade and the first section is in
pair reader

xdotool mousemove "$section_x" "$section_y" mousedown 1
sleep 0.15
xdotool mouseup 1
xdotool mousemove "$park_x" "$park_y"
sleep 2.5  # the stripe transition and the glow
pair section

xdotool click 5  # two notches towards the user, then one back
sleep 0.3
xdotool click 5
sleep 1.5
pair wheel
xdotool click 4
sleep 1.5
pair wheel-back

xdotool keydown ctrl keydown f
sleep 0.15
xdotool keyup f keyup ctrl
sleep 0.3
xdotool type --delay 80 "$query"
sleep 0.3
hold_key Return
sleep 2.5  # to the first match, maybe in another section
pair search
hold_key Escape  # closes the field only
sleep 0.8
still_running || fail "Escape in the search field ended the desktop program"
pair search-closed

hold_key Escape
status=$(exit_status_within 5)
[ "$status" = 0 ] || fail "the desktop program ended with status $status"
echo "desktop frames in $out"
