# SPDX-License-Identifier: GPL-2.0-or-later
# The steps whose frames another edition is compared by, taken on a magazine already started by
# the caller (the desktop program, or the Windows one under wine): the intro, the reader after
# Escape, section 2's button clicked, two wheel notches and one back, a search and its field
# closed. The caller sets out, section_x/section_y, park_x/park_y and query, and ends the program.
# Sourced after tests/e2e/xvfb_helpers.bash.

pair() {  # two shots a little apart: what stays the same in both does not depend on the clock
  screenshot "$out/$1-a.png"
  sleep 0.6
  screenshot "$out/$1-b.png"
}

walk_the_reader() {
  # The swinging bars cross the logo's rows for part of each swing; a dozen shots over more
  # than a whole swing hold some where they do not.
  for i in $(seq 12); do
    screenshot "$out/intro-$i.png"
    sleep 0.2
  done
  hold_key Escape
  xdotool mousemove "$park_x" "$park_y"
  sleep 2.5  # the glows of the menu fade and the first section is in
  still_running || fail "Escape in the intro ended the program"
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
  still_running || fail "Escape in the search field ended the program"
  pair search-closed
}
