#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows program's frames under wine64 on an 800 x 600 Xvfb screen, taken at the steps
# tests/web/desktop_frames.sh takes the desktop program's (its plan.txt gives the places and the
# query): the intro, the reader after Escape, section 2's button clicked, two wheel notches and
# one back, a search and its field closed; then the quit cross, which must end it with status 0. Also whether it fills the screen.
#   tests/windows/windows_frames.sh PROGRAMS_DIR DESKTOP_FRAMES_DIR OUT_DIR
#   WINE64, WINEPREFIX as tests/windows/check_windows.sh sets them
set -u
here=$(cd "$(dirname "$0")" && pwd)
programs=$(cd "$1" && pwd)
plan=$2/plan.txt
out=$3
source "$here/../e2e/xvfb_helpers.bash" "$programs"
mkdir -p "$out"
source "$here/wine_helpers.bash" "$(cd "$out" && pwd)/wine.log"

place() { sed -n "s/^$1 //p" "$plan"; }
read -r section_x section_y <<<"$(place section_button)"
read -r quit_x quit_y <<<"$(place quit_button)"
read -r park_x park_y <<<"$(place park)"
query=$(place search)
[ -n "$section_y" ] && [ -n "$quit_y" ] && [ -n "$park_y" ] && [ -n "$query" ] || fail "$plan lacks a place"

pair() {  # two shots a little apart, as on the desktop
  screenshot "$out/$1-a.png"
  sleep 0.6
  screenshot "$out/$1-b.png"
}

start_wine_screen
start_magazine
window=$(xdotool search --name '^THE VELLORIX$' | head -n1)
xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ' >"$out/geometry.txt"
for i in $(seq 12); do
  screenshot "$out/intro-$i.png"
  sleep 0.2
done
hold_key Escape
xdotool mousemove "$park_x" "$park_y"
sleep 2.5
still_running || fail "Escape in the intro ended the program"
pair reader

xdotool mousemove "$section_x" "$section_y" mousedown 1
sleep 0.15
xdotool mouseup 1
xdotool mousemove "$park_x" "$park_y"
sleep 2.5
pair section

xdotool click 5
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
sleep 2.5
pair search
hold_key Escape  # closes the field only
sleep 0.8
still_running || fail "Escape in the search field ended the program"
pair search-closed

xdotool mousemove "$quit_x" "$quit_y" mousedown 1
sleep 0.15
xdotool mouseup 1
status=$(exit_status_within 10)
echo "$status" >"$out/quit-status.txt"
echo "windows frames in $out"
