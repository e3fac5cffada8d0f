#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Photographs the running magazine on a private Xvfb screen into docs/: the intro, the
# alternate intro (key chord V+L+X), the reader, and one page of each kind.
# Usage: tools/screenshots.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/xvfb_helpers.bash "${1:-build}"
mkdir -p docs
start_screen
start_magazine
sleep 11  # the scroll text enters after its 61 leading spaces
screenshot docs/intro.png
xdotool keydown v keydown l keydown x
sleep 0.3
xdotool keyup v keyup l keyup x
sleep 10
screenshot docs/intro-alternate.png
hold_key Escape
sleep 1.5  # the glows of the menu fade out
screenshot docs/reader.png
click_button() {  # x y: presses the left button over a menu button for a few frames
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.15
  xdotool mouseup 1
  xdotool mousemove 12 596  # out of the way of every button
  sleep 2.5   # the stripe transition and the glow
}
shots=("sections-02-monthly-chart 150 86" "sections-03-monthly-overview 150 106"
       "sections-04-group-of-the-month 150 125" "sections-05-group-release-stats 150 145"
       "sections-06-yearly-stats 620 67" "sections-07-yearly-overview 620 86"
       "sections-08-group-of-the-year 620 105" "sections-09-alltime-stats 620 124"
       "sections-10-alltime-overview 620 144" "sections-11-monthly-interview 351 1"
       "sections-12-interface-help 709 51" "sections-13-rules 74 51" "sections-01-editorial 150 67")
for shot in "${shots[@]}"; do
  read -r name x y <<<"$shot"
  click_button "$x" "$y"
  screenshot "docs/$name.png"
done
hold_key Escape
echo "screenshots in docs/"

# The HTML edition as a browser shows it, from the top of the page to the first section.
browser=$(command -v chromium || true)
if [ -n "$browser" ]; then
  flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
         --disable-sync --hide-scrollbars --user-data-dir="$work/browser" --window-size=1000,2400)
  [ "$(id -u)" = 0 ] && flags+=(--no-sandbox)
  "$browser" "${flags[@]}" --screenshot="$work/edition.png" "file://$(realpath "$build_dir"/editions/vellorix-*.html)" 2>/dev/null
  convert "$work/edition.png" -crop 1000x1500+0+700 +repage docs/html-edition.png
fi
