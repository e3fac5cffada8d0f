#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The options and the reader's own keys on the real program: --help, --version and a mistake
# (exit 2, no window); --section and --mute; Tab round to the hidden section 11; a search that
# changes the section; Escape closing only the search field; F11 on a 1024 x 768 screen, with
# the window's size changing and the mouse still hitting the buttons.
set -u
source "$(dirname "$0")/xvfb_helpers.bash"
texts=$1/editions/text

pixel() {  # screenshot x y -> "r g b"
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
red_of() { pixel "$1" "$2" "$3" | cut -d' ' -f1; }
# The highest red in a rectangle WxH+X+Y of a screenshot: the panel's text is yellow, its ground blue.
max_red() { convert "$1" -crop "$2" +repage -format '%[fx:int(255*maxima.r)]' info:; }
press() {  # keys held across frames, one press
  xdotool keydown "$@"
  sleep 0.15
  xdotool keyup "$@"
  sleep 0.1
}
settle() { sleep "${1:-2.5}"; }  # the stripe transition and the glows
stop_magazine() {
  hold_key Escape
  status=$(exit_status_within 5)
  [ "$status" = 0 ] || fail "$1: status $status, expected 0"
}

# --help and --version answer without a display.
out=$(DISPLAY= "$magazine" --help) || fail "--help did not exit 0"
[[ $out == "usage: vellorix "* ]] || fail "--help does not begin with the usage"
[[ $out == *"Page Down"* && $out == *"Ctrl+F"* ]] || fail "--help shows no key map"
out=$(DISPLAY= "$magazine" --version) || fail "--version did not exit 0"
[[ $out == "vellorix "* ]] || fail "--version prints '$out'"

start_screen
# A mistake: exit 2, one line naming it and the usage, and no window. The issue has as many
# sections as its catalogue lists, as --help says.
last=$("$magazine" --help | sed -n 's/.*open the reader on section N, 1 to \([0-9]*\)$/\1/p')
[ -n "$last" ] || fail "--help names no range of sections"
beyond=$((last + 1))
DISPLAY=$DISPLAY "$magazine" --section $beyond >"$work/out" 2>"$work/err" &
pid=$!
wait $pid
status=$?
[ "$status" = 2 ] || fail "--section $beyond ended with $status, expected 2"
[ "$(head -n1 "$work/err")" = "vellorix: --section $beyond: not a section number, 1 to $last" ] || fail "the mistake reads: $(head -n1 "$work/err")"
grep -q '^usage: vellorix' "$work/err" || fail "no usage after the mistake"
xdotool search --name "THE VELLORIX" >/dev/null 2>&1 && fail "a window opened for a wrong option"

# --section 5 --mute: the reader opens on section 5 with the sound off.
start_magazine --section 5 --mute
hold_key Escape
settle 3
screenshot "$work/muted.png"
read -r r5 _ b5 <<<"$(pixel "$work/muted.png" 232 144)"
read -r r4 _ b4 <<<"$(pixel "$work/muted.png" 232 124)"
[ "$r5" -gt $((r4 + 10)) ] && [ "$b5" -lt $((b4 - 10)) ] || fail "section 5's button is not marked ($r5/$b5 against $r4/$b4)"
# Muted, the panel has no composer lines: nothing yellow in rows 114..137.
[ "$(max_red "$work/muted.png" 240x24+266+114)" -lt 100 ] || fail "the panel still names a composer with --mute"
stop_magazine "--section 5 --mute"

# Tab ten times from section 1 reaches section 11, marked on its hidden one-pixel button.
start_magazine
hold_key Escape
settle
screenshot "$work/before.png"
for _ in $(seq 10); do press Tab; settle 2.6; done  # a transition of 98 frames, even on a slow build
settle 1
screenshot "$work/eleven.png"
[ "$(red_of "$work/eleven.png" 351 1)" -gt $(($(red_of "$work/before.png" 351 1) + 30)) ] || fail "Tab did not reach section 11"

# A search for a word that first occurs in section 6 moves there; Escape closes the field only.
word=$(grep -ohE '[A-Za-z]{6,}' "$texts/06-"*.txt | sort -u | while read -r w; do
  grep -qi -- "$w" "$texts"/0[1-5]-*.txt || { echo "$w"; break; }
done)
[ -n "$word" ] || fail "no word of section 6 is missing from sections 1 to 5"
press Home
press ctrl+f
xdotool type --delay 60 "$word"
sleep 0.3
press Return
settle 3
screenshot "$work/found.png"
read -r r6 _ b6 <<<"$(pixel "$work/found.png" 690 66)"
read -r r7 _ b7 <<<"$(pixel "$work/found.png" 690 85)"
[ "$r6" -gt $((r7 + 10)) ] && [ "$b6" -lt $((b7 - 10)) ] || fail "searching for '$word' did not move to section 6"
press Escape
sleep 0.5
still_running || fail "Escape with the search field open ended the program"
stop_magazine "after the search"

# F11 on a 1024 x 768 screen: the window shrinks to 800 x 600 and the mouse still hits buttons.
finish
trap finish EXIT
work=$(mktemp -d)
start_screen 1024x768
start_magazine
hold_key Escape
settle
window=$(xdotool search --name "THE VELLORIX" | head -n1)
size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
[ "$(size)" = "1024x768" ] || fail "full screen is $(size)"
press F11
sleep 1
[ "$(size)" = "800x600" ] || fail "after F11 the window is $(size), expected 800x600"
xdotool mousemove --window "$window" 620 85 mousedown 1
sleep 0.2
xdotool mouseup 1
xdotool mousemove --window "$window" 400 595
settle 3
eval "$(xdotool getwindowgeometry --shell "$window")"
screenshot "$work/windowed.png"
read -r r7 _ b7 <<<"$(pixel "$work/windowed.png" $((X + 690)) $((Y + 85)))"
read -r r6 _ b6 <<<"$(pixel "$work/windowed.png" $((X + 690)) $((Y + 66)))"
[ "$r7" -gt $((r6 + 10)) ] && [ "$b7" -lt $((b6 - 10)) ] || fail "a click in the window did not choose section 7"
press F11
sleep 1
[ "$(size)" = "1024x768" ] || fail "F11 again left the window at $(size)"
stop_magazine "after F11"
echo "passed"
