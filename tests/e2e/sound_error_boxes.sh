#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Without a sound device the intro tune's player shows its two "Error" boxes, one after the
# other, each owned by the magazine's window (transient for it), so a window manager keeps them
# in front of the full-screen window; closing both lets the silent intro and the reader run.
set -u
source "$(dirname "$0")/xvfb_helpers.bash"
export SDL_AUDIODRIVER=no-such-driver
start_screen
"$magazine" >"$work/magazine.log" 2>&1 &
magazine_pid=$!
# The boxes have no name a search tool finds by; the window tree shows them by their caption.
error_box() { xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Error".*/\1/p' | head -n1; }
for box in 1 2; do
  found=
  for _ in $(seq 200); do
    found=$(error_box)
    [ -n "$found" ] && break
    sleep 0.05
  done
  [ -n "$found" ] || fail "no Error box $box appeared"
  main=$(xdotool search --name '^THE VELLORIX$' | head -n1)
  owner=$(xprop -id "$found" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -n "$owner" ] && [ $((owner)) = "$main" ] || fail "Error box $box is not owned by the magazine's window ($owner, $main)"
  eval "$(xwininfo -id "$found" | sed -n 's/^ *Absolute upper-left X: *\([0-9]*\)/X=\1/p; s/^ *Absolute upper-left Y: *\([0-9]*\)/Y=\1/p')"
  xdotool windowfocus "$found" 2>/dev/null; xdotool key Return
  sleep 0.5  # the second box may take the first one's window id
done
for _ in $(seq 100); do [ -z "$(error_box)" ] && break; sleep 0.05; done
[ -z "$(error_box)" ] || fail "an Error box stays after Return on both"
sleep 1
still_running || fail "the magazine ended with the boxes"
xdotool mousemove 200 300
hold_key Escape
sleep 0.5
hold_key Escape
for _ in $(seq 100); do still_running || break; sleep 0.05; done
wait "$magazine_pid"
status=$?
magazine_pid=
[ "$status" = 0 ] || fail "status $status, expected 0"
echo "passed"
