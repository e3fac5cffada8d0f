#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Both presentation paths, SDL's software framebuffer and the accelerated renderer (OpenGL,
# here rasterised by llvmpipe), show a frame the same way at every screen size: whole-pixel
# steps, then one smooth step, letterboxed in black. A fixed test frame (tests/e2e/pattern_window.cpp)
# is shown full screen through each path and its screenshot compared with the other path's and
# with the scale's definition made by ImageMagick from the frame itself (a point scale to the
# whole multiple, then a triangle filter, which is bilinear when enlarging). The two paths
# round the smooth step's weights differently, so a few levels of difference are allowed; a
# scale without the sharp step, or without the smooth one, differs in most pixels.
set -u
source "$(dirname "$0")/xvfb_helpers.bash"
pattern=$build_dir/tests/pattern_window
"$pattern" --frame "$work/frame.ppm" || fail "pattern_window cannot write its frame"

# A and B agree when no channel of any pixel differs by more than 6 %, and fewer than one
# pixel in a thousand by more than 3 %.
agree() {  # A B WHAT
  local peak count pixels
  peak=$(compare -metric PAE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
  count=$(compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1)
  pixels=$(identify -format '%[fx:w*h]' "$1")
  awk -v p="$peak" -v c="$count" -v n="$pixels" 'BEGIN { exit !(p <= 0.06 && c * 1000 < n) }' \
    || fail "$3: peak difference $peak, $count pixels beyond 3 %"
}

for case in "800x600 800 600 1" "1024x768 1024 768 1" "1920x1080 1440 1080 1" "2560x1440 1920 1440 2"; do
  read -r size frame_w frame_h factor <<<"$case"
  screen_w=${size%x*}
  screen_h=${size#*x}
  left=$(((screen_w - frame_w) / 2))
  top=$(((screen_h - frame_h) / 2))
  convert "$work/frame.ppm" -filter point -resize "$((800 * factor))x$((600 * factor))!" \
    -filter triangle -resize "${frame_w}x${frame_h}!" "$work/expected.png"
  # Four screens one after the other: one that lost its display number to another test's
  # server starting at the same moment is started again.
  for _ in 1 2 3; do
    start_screen "$size"
    [ "$(xdotool getdisplaygeometry 2>/dev/null)" = "$screen_w $screen_h" ] && break
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  done
  [ "$(xdotool getdisplaygeometry 2>/dev/null)" = "$screen_w $screen_h" ] || fail "$size: no screen of that size"
  for path in software accelerated; do
    VELLORIX_PRESENTATION=$path "$pattern" 30 >"$work/$path.txt" 2>&1 &
    shown=$!
    sleep 2.5  # up and presenting, also on a loaded machine
    screenshot "$work/$path.png"
    kill "$shown"
    wait "$shown" 2>/dev/null
    case $path in
      software) grep -q "software framebuffer" "$work/$path.txt" || fail "$size: not the software path: $(cat "$work/$path.txt")" ;;
      accelerated) grep -q "accelerated renderer" "$work/$path.txt" || fail "$size: not the accelerated path: $(cat "$work/$path.txt")" ;;
    esac
    convert "$work/$path.png" -crop "${frame_w}x${frame_h}+${left}+${top}" +repage "$work/$path-frame.png"
    convert "$work/$path.png" -fill black -draw "rectangle $left,$top $((left + frame_w - 1)),$((top + frame_h - 1))" \
      "$work/$path-bars.png"
    [ "$(convert "$work/$path-bars.png" -format '%[fx:maxima]' info:)" = 0 ] || fail "$size, $path: the bars are not black"
    if [ "$size" = 800x600 ]; then
      [ "$(compare -metric AE "$work/$path-frame.png" "$work/frame.ppm" null: 2>&1)" = 0 ] \
        || fail "$size, $path: the frame is not shown pixel for pixel"
    else
      agree "$work/$path-frame.png" "$work/expected.png" "$size, $path against the definition"
    fi
  done
  agree "$work/software.png" "$work/accelerated.png" "$size, the two paths"
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
done
echo "passed"
