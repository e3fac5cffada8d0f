#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# vellorix-preview on a copy of the issue's assets under Xvfb: a saved change to the section
# shown is on screen within a second; a fault is printed with its file:line and named in the
# status panel while the last good page stays; mended, the panel is as before; Escape ends it.
set -u
source "$(dirname "$0")/xvfb_helpers.bash"
assets=${3:-$2/assets}
preview=$build_dir/tools/preview/vellorix-preview
cp -r "$assets" "$work/copy"
section=$(ls "$work/copy/sections/01-"*.txt)
start_screen
"$preview" "$work/copy" >"$work/preview.log" 2>&1 &
magazine_pid=$!
for _ in $(seq 600); do grep -q 'compiled$' "$work/preview.log" && break; sleep 0.05; done
grep -q 'compiled$' "$work/preview.log" || fail "the preview did not compile its assets: $(cat "$work/preview.log")"
xdotool mousemove 790 590
sleep 1
crop() { convert "$1" -crop "$2" +repage "ppm:$1.$3"; }  # pixels only: a PNG carries its date
# A capture can catch the window between the renderer's clear and its drawing: two in a row
# that agree make a steady one.
steady_screenshot() {
  screenshot "$1"
  for _ in $(seq 20); do
    screenshot "$work/again.png"
    cmp -s <(convert "$1" rgb:-) <(convert "$work/again.png" rgb:-) && return
    cp "$work/again.png" "$1"
  done
}
page=729x387+24+169
panel=246x80+266+61  # the panel's rows above the clock, which changes every second
steady_screenshot "$work/a.png"
crop "$work/a.png" $page page
crop "$work/a.png" $panel panel
# In the first line of running text of section 1 (a line that starts with a letter; a directive
# starts with @) the first small letter becomes a capital: the page shows it within a second. A
# capture can catch the renderer between clearing and drawing, so a change counts once two
# captures in a row agree on it; it was on screen when the first of them was done, which is
# the time that counts (the second may come later on a busy machine: it only confirms).
sed -i -E '0,/^[A-Za-z].*[a-z]/s/^([A-Za-z][^a-z]*)([a-z])/\1\U\2/' "$section"
saved=$(date +%s%N)
changed=
cp "$work/a.png.page" "$work/last.page"
last_done=$saved
while [ $(( ($(date +%s%N) - saved) / 1000000 )) -lt 3000 ]; do
  screenshot "$work/b.png"
  done_at=$(date +%s%N)
  crop "$work/b.png" $page page
  if ! cmp -s "$work/a.png.page" "$work/b.png.page" && cmp -s "$work/last.page" "$work/b.png.page"; then
    changed=$(( (last_done - saved) / 1000000 ))
    break
  fi
  cp "$work/b.png.page" "$work/last.page"
  last_done=$done_at
  sleep 0.05
done
[ -n "$changed" ] || fail "the saved change did not show within a second (nor within 3 s)"
[ "$changed" -le 1000 ] || fail "the saved change did not show within a second (it showed after $changed ms)"
echo "the change showed within ${changed} ms of the save"
steady_screenshot "$work/b.png"
crop "$work/b.png" $page page

# A fault: named on the terminal and in the panel, the last good page still shown.
sed -i '1i <BOLD>' "$section"
for _ in $(seq 40); do grep -q "01-.*:1: '<BOLD>' is not a tag" "$work/preview.log" && break; sleep 0.05; done
grep -q "01-.*:1: '<BOLD>' is not a tag" "$work/preview.log" || fail "the fault was not printed: $(tail -n 3 "$work/preview.log")"
sleep 0.3
steady_screenshot "$work/c.png"
crop "$work/c.png" $page page
crop "$work/c.png" $panel panel
cmp -s "$work/b.png.page" "$work/c.png.page" || fail "the last good page did not stay"
cmp -s "$work/a.png.panel" "$work/c.png.panel" && fail "the panel does not name the fault"
# Mended: the panel is as it was.
sed -i '1d' "$section"
sleep 0.8
steady_screenshot "$work/d.png"
crop "$work/d.png" $panel panel
cmp -s "$work/a.png.panel" "$work/d.png.panel" || fail "the panel still shows a fault after the mend"
hold_key Escape
for _ in $(seq 100); do still_running || break; sleep 0.05; done
wait "$magazine_pid"
status=$?
magazine_pid=
[ "$status" = 0 ] || fail "the preview ended with status $status"
echo "passed"
