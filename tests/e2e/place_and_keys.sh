#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program: with no display it says so in one line of its own and ends with 255;
# --no-intro opens on the reader; a number key chooses its section; two Tabs pressed while the
# stripes run end two sections on; --resume keeps the place in the XDG state folder across two
# runs, and without it nothing is written there.
set -u
source "$(dirname "$0")/xvfb_helpers.bash"
issue=$(sed -n 's/^number[ :]*\([0-9]*\).*/\1/p' "${3:-$2/assets}/issue.txt")
export XDG_STATE_HOME=$work/state
kept=$XDG_STATE_HOME/vellorix/place-$issue

pixel() {  # screenshot x y -> "r g b"
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
# A section's button is marked: redder and less blue than its neighbour's (x, its row, the neighbour's row).
marked() {
  screenshot "$work/shot.png"
  read -r r _ b <<<"$(pixel "$work/shot.png" "$1" "$2")"
  read -r r2 _ b2 <<<"$(pixel "$work/shot.png" "$1" "$3")"
  [ "$r" -gt $((r2 + 10)) ] && [ "$b" -lt $((b2 - 10)) ]
}
press() {  # keys held across frames, one press
  xdotool keydown "$@"
  sleep 0.15
  xdotool keyup "$@"
}
stop_magazine() {
  hold_key Escape
  status=$(exit_status_within 5)
  [ "$status" = 0 ] || fail "$1: status $status, expected 0"
}

# No display: one line of its own, naming the display that did not answer.
env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY DISPLAY=:97531 ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} timeout 20 "$magazine" \
  >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 255 ] || fail "with no display the status is $status, expected 255"
[ "$(cat "$work/err")" = "vellorix: cannot open a display: the X display :97531 does not answer" ] ||
  fail "with no display it says: $(cat "$work/err")"

start_screen
# Without --resume nothing is written; --no-intro shows the reader on section 1 at once.
start_magazine --no-intro
marked 232 66 85 || fail "--no-intro does not show the reader on section 1"
# Two Tabs 0.4 s apart: the second falls in the first's transition and counts.
press Tab
sleep 0.25
press Tab
sleep 3
marked 232 105 124 || fail "Tab, Tab while the stripes ran did not end on section 3"
press 9
sleep 3
marked 690 123 143 || fail "the 9 key did not choose section 9"
stop_magazine "--no-intro"
[ ! -e "$XDG_STATE_HOME" ] || fail "a run without --resume wrote $(find "$XDG_STATE_HOME")"

# --resume: the first run keeps section 5, two screenfuls down, the third tune.
start_magazine --resume --no-intro
press 5
sleep 3
press Next
press Next
press F7
sleep 0.5
stop_magazine "the first --resume run"
[ -f "$kept" ] || fail "the place was not kept in $kept"
grep -qx 'section 5' "$kept" && grep -qx 'tune 3' "$kept" && grep -qE '^line [0-9]+$' "$kept" ||
  fail "the kept place reads: $(cat "$kept")"
cp "$kept" "$work/first"
# The second run starts there, with the intro as always, and keeps the same place again: had it
# not taken up the kept line and tune, it would keep the page's top and the first tune.
start_magazine --resume
hold_key Escape
sleep 1
marked 232 144 124 || fail "the second --resume run did not open on section 5"
stop_magazine "the second --resume run"
cmp -s "$work/first" "$kept" || fail "the second run moved the place: $(cat "$kept")"
# A damaged place is noted and passed over.
echo "section 99" >"$kept"
sections=$(grep -c '^section ' "${3:-$2/assets}/contents.txt")
start_magazine --resume --no-intro
marked 232 66 85 || fail "a damaged place did not start the reader on section 1"
grep -q "^vellorix: the place kept in $kept cannot be used (line 1: '99' is not a section, 1 to $sections); starting at the beginning$" \
  "$work/magazine.log" || fail "the damaged place's note reads: $(cat "$work/magazine.log")"
stop_magazine "a damaged place"
grep -qx 'section 1' "$kept" || fail "the damaged place was not written afresh: $(cat "$kept")"
echo "passed"
