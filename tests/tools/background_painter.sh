#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The layout paints a background of the geometry the program decodes, and a faulty layout stops
# the painter with `layout:line: message`, every fault of it at once. The places of
# gfx/screen_layout.h are named in the layout, never given as numbers; a section button's label
# is its section's name in the issue's catalogue, and a name its button cannot hold is refused
# at the catalogue's line.
# Usage: background_painter.sh BUILD SOURCE
set -u
build=$1
source=$2
painter=$build/tools/background/paint_background
layout=$source/assets/background/layout.txt
font=$source/assets/background/label_font.txt
catalogue=$source/assets/contents.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

if ! "$painter" "$layout" "$font" "$source/assets/issue.txt" "$catalogue" "$work/painted.bmp"; then
    echo "FAIL: the layout does not paint"
    failures=$((failures + 1))
elif ! "$build/tools/background/check_background" "$work/painted.bmp" "$work/stamp" 2>"$work/err"; then
    echo "FAIL: the painted picture has not the geometry the program decodes: $(cat "$work/err")"
    failures=$((failures + 1))
fi

# expect_faults LAYOUT FONT MESSAGE...: the painter refuses them with status 1, prints every
# MESSAGE among its lines and leaves no bitmap. The catalogue is $use_catalogue.
use_catalogue=$catalogue
expect_faults() {
    local layout_file=$1 font_file=$2 got
    shift 2
    rm -f "$work/out.bmp"
    "$painter" "$layout_file" "$font_file" "$source/assets/issue.txt" "$use_catalogue" "$work/out.bmp" 2>"$work/err"
    got=$?
    if [ "$got" != 1 ]; then
        echo "FAIL: $layout_file with $font_file: status $got, expected 1 (expected: $*)"
        failures=$((failures + 1))
    fi
    for expected in "$@"; do
        grep -qxF "$expected" "$work/err" && continue
        echo "FAIL: expected '$expected', got: $(cat "$work/err")"
        failures=$((failures + 1))
    done
    [ -e "$work/out.bmp" ] && { echo "FAIL: $layout_file with $font_file left a bitmap"; failures=$((failures + 1)); }
}

# A line appended to the layout (so it is the last line) | the message expected
lines=$(($(wc -l <"$layout") + 1))
cases=(
    'button @rules "Rules of the house"|label "Rules of the house" is 95 pixels wide, the button has room for 31'
    'section @section_1 "Editorial"|a section button'"'"'s label is its section'"'"'s menu name in the catalogue; write section @section_1 alone'
    'plate 700 40 229 118|w 229 is outside 0..99'
    'icon @quit bell|icon '"'"'bell'"'"' is not one of cross, speaker, up, down'
    'well @page_box black pitch|colour '"'"'pitch'"'"' is not defined'
    'text 24 586 hint "open|text has no closing quote'
    'button @rules|expected: button @REGION "LABEL"'
    'sprite 1 2 3 4|unknown element '"'"'sprite'"'"''
    'logo 14 6 silver "VELLORIX"|logo finish '"'"'silver'"'"' is not chrome or gold'
    'colour hint 110 300 176|green 300 is outside 0..255'
    'button 57 45 34 11 "Rules"|'"'"'button'"'"' takes the name of its button'"'"'s region in gfx/screen_layout.h, not numbers: write button @rules "LABEL"'
    'section 72 58 169 17|'"'"'section'"'"' takes the name of its button'"'"'s region in gfx/screen_layout.h, not numbers: write section @section_1'
    'icon 10 10 21 14 cross|'"'"'icon'"'"' takes the name of its button'"'"'s region in gfx/screen_layout.h, not numbers: write icon @NAME cross|speaker|up|down'
    'well 24 169 728 386 black black|these numbers are the region @page_box of gfx/screen_layout.h; write @page_box instead'
    'button @secton_1 "Editorial"|no region '"'"'@secton_1'"'"' in gfx/screen_layout.h; did you mean @section_1?'
    'trough @scroll_trouf|no region '"'"'@scroll_trouf'"'"' in gfx/screen_layout.h; did you mean @scroll_trough?'
    'section @quit|no section of the catalogue is placed at @quit, so it would show none'
    'button @page_box "Page"|@page_box is not a button'"'"'s region; '"'"'button'"'"' stands on one of the buttons'
)
for entry in "${cases[@]}"; do
    { cat "$layout"; echo "${entry%%|*}"; } >"$work/layout.txt"
    expect_faults "$work/layout.txt" "$font" "$work/layout.txt:$lines: ${entry#*|}"
done

# Every fault is reported in one run: two broken lines of a layout, two faulty rows of the font.
{ cat "$layout"; echo 'icon @mute bell'; echo 'button @tune_9 "9"'; } >"$work/layout.txt"
expect_faults "$work/layout.txt" "$font" "$work/layout.txt:$lines: icon 'bell' is not one of cross, speaker, up, down" \
    "$work/layout.txt:$((lines + 1)): no region '@tune_9' in gfx/screen_layout.h; did you mean @tune_1?"
sed -e '7s/.*/#..#/' -e '18s/#/x/' "$font" >"$work/font.txt"
expect_faults "$layout" "$work/font.txt" "$work/font.txt:7: row is 4 wide, the glyph's first row 5" \
    "$work/font.txt:18: a glyph row holds only '.' and '#'"

# A section renamed in the catalogue alone: its button shows the new name, and nothing else of
# the picture changes. A name its button cannot hold, or one the label font cannot draw, is
# refused at its line of the catalogue.
line3=$(grep -n '^section 3 ' "$catalogue" | cut -d: -f1)
sed "${line3}s/\"[^\"]*\"\$/\"Month In Brief.\"/" "$catalogue" >"$work/renamed.txt"
"$painter" "$layout" "$font" "$source/assets/issue.txt" "$work/renamed.txt" "$work/renamed.bmp" 2>"$work/err" ||
    { echo "FAIL: the renamed catalogue does not paint: $(cat "$work/err")"; failures=$((failures + 1)); }
changed=$(convert "$work/painted.bmp" "$work/renamed.bmp" -compose difference -composite -threshold 0 -format '%@' info:)
# Button 3's region is columns 72..241, rows 97..114.
if [[ ! $changed =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || ((BASH_REMATCH[3] < 72 || BASH_REMATCH[4] < 97 ||
      BASH_REMATCH[3] + BASH_REMATCH[1] > 242 || BASH_REMATCH[4] + BASH_REMATCH[2] > 115)); then
    echo "FAIL: renaming section 3 changed the picture at '$changed', not only inside its button"
    failures=$((failures + 1))
fi
use_catalogue=$work/long.txt
sed "${line3}s/\"[^\"]*\"\$/\"MOMENTOUS MONTHLY MEMOIRS.\"/" "$catalogue" >"$use_catalogue"
expect_faults "$layout" "$font" "$use_catalogue:$line3: the menu name gives the button at section_3 the label \"MOMENTOUS MONTHLY MEMOIRS\", 143 pixels wide; it has room for 140, so shorten the name"
sed "${line3}s/\"[^\"]*\"\$/\"Monthly~Overview.\"/" "$catalogue" >"$use_catalogue"
expect_faults "$layout" "$font" "$use_catalogue:$line3: the label font has no '~' for the button at section_3"
use_catalogue=$catalogue

# Elements need every colour they use: a layout that paints before defining one is refused.
printf 'colour black 0 0 0\nbackdrop\n' >"$work/bare.txt"
expect_faults "$work/bare.txt" "$font" "$work/bare.txt:2: colour 'backdrop_top' must be defined before the first element"

[ "$failures" -eq 0 ] && echo "background painter: all cases pass"
exit "$failures"
