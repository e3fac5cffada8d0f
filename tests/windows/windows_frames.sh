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
source "$here/../e2e/reader_walk.bash"
mkdir -p "$out"
source "$here/wine_helpers.bash" "$(cd "$out" && pwd)/wine.log"

place() { sed -n "s/^$1 //p" "$plan"; }
read -r section_x section_y <<<"$(place section_button)"
read -r quit_x quit_y <<<"$(place quit_button)"
read -r park_x park_y <<<"$(place park)"
query=$(place search)
[ -n "$section_y" ] && [ -n "$quit_y" ] && [ -n "$park_y" ] && [ -n "$query" ] || fail "$plan lacks a place"

start_wine_screen
start_magazine
window=$(xdotool search --name '^THE VELLORIX$' | head -n1)
xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ' >"$out/geometry.txt"
walk_the_reader

xdotool mousemove "$quit_x" "$quit_y" mousedown 1
sleep 0.15
xdotool mouseup 1
status=$(exit_status_within 10)
echo "$status" >"$out/quit-status.txt"
echo "windows frames in $out"
