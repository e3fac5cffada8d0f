#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# On a 1920 x 1080 screen the 800 x 600 frame fills the height at 4:3 with black bars at the
# sides, and the mouse works in frame pixels through the same scaling: a click on section 6's
# button, aimed at its scaled place, chooses section 6.
set -u
source "$(dirname "$0")/xvfb_helpers.bash"
start_screen 1920x1080
start_magazine
hold_key Escape
sleep 1
menu=1440x180+240+0  # the buttons at the top, where glows fade and marks show
pixel() {  # screenshot x y -> "r g b"
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
screen_x() { echo $((240 + $1 * 18 / 10)); }  # frame x to screen x: 1440 wide, from 240
screen_y() { echo $(($1 * 18 / 10)); }
settled_screenshot "$work/before.png" $menu
for x in 5 235 1685 1915; do
  [ "$(pixel "$work/before.png" "$x" 540)" = "0 0 0" ] || fail "column $x is not a black bar"
done
read -r r0 g0 b0 <<<"$(pixel "$work/before.png" "$(screen_x 690)" "$(screen_y 70)")"
[ "$b0" -gt "$r0" ] || fail "section 6's button is not blue before the click ($r0 $g0 $b0)"
xdotool mousemove "$(screen_x 620)" "$(screen_y 67)" mousedown 1
sleep 0.2
xdotool mouseup 1
xdotool mousemove 1000 1075
sleep 1
settled_screenshot "$work/after.png" $menu
read -r r g b <<<"$(pixel "$work/after.png" "$(screen_x 690)" "$(screen_y 70)")"
# The chosen section's mark tints the button towards red.
[ "$r" -gt $((r0 + 10)) ] && [ "$b" -lt $((b0 - 10)) ] \
  || fail "section 6's button is not marked after the click ($r0 $g0 $b0 before, $r $g $b after)"
hold_key Escape
status=$(exit_status_within 5)
[ "$status" = 0 ] || fail "status $status, expected 0"
echo "passed"
