#!/bin/bash
# The committed background is what its layout paints, byte for byte, and a faulty layout stops
# the painter with `layout:line: message`. Usage: background_painter.sh BUILD SOURCE
set -u
build=$1
source=$2
painter=$build/tools/background/paint_background
layout=$source/assets/background/layout.txt
font=$source/assets/background/label_font.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

if ! "$painter" "$layout" "$font" "$work/painted.bmp"; then
    echo "FAIL: the layout does not paint"
    failures=$((failures + 1))
elif ! cmp -s "$work/painted.bmp" "$source/assets/background.bmp"; then
    echo "FAIL: assets/background.bmp is not what assets/background/layout.txt paints; repaint and commit it"
    failures=$((failures + 1))
fi

# A line appended to the layout (so it is the last line) | the message expected
lines=$(($(wc -l <"$layout") + 1))
cases=(
    'button 57 45 34 11 "Rules of the house"|label "Rules of the house" is 95 pixels wide, the button has room for 31'
    'section 72 58 169 17 1 "Editorial~"|the label font has no '"'"'~'"'"''
    'plate 700 40 229 118|w 229 is outside 0..99'
    'icon 28 60 21 14 bell|icon '"'"'bell'"'"' is not one of cross, speaker, up, down'
    'well 24 169 728 386 black pitch|colour '"'"'pitch'"'"' is not defined'
    'text 24 586 hint "open|text has no closing quote'
    'button 57 45 34 "Rules"|expected: button X Y W H "LABEL"'
    'sprite 1 2 3 4|unknown element '"'"'sprite'"'"''
    'logo 14 6 silver "VELLORIX"|logo finish '"'"'silver'"'"' is not chrome or gold'
    'colour hint 110 300 176|green 300 is outside 0..255'
)
for entry in "${cases[@]}"; do
    line=${entry%%|*}
    expected=${entry#*|}
    { cat "$layout"; echo "$line"; } >"$work/layout.txt"
    if "$painter" "$work/layout.txt" "$font" "$work/out.bmp" 2>"$work/err"; then
        echo "FAIL: '$line' was painted"
        failures=$((failures + 1))
    elif ! grep -qxF "$work/layout.txt:$lines: $expected" "$work/err"; then
        echo "FAIL: '$line': expected '$expected', got: $(cat "$work/err")"
        failures=$((failures + 1))
    fi
done

# Elements need every colour they use: a layout that paints before defining one is refused.
printf 'colour black 0 0 0\nbackdrop\n' >"$work/bare.txt"
if "$painter" "$work/bare.txt" "$font" "$work/out.bmp" 2>"$work/err" ||
    ! grep -qxF "$work/bare.txt:2: colour 'backdrop_top' must be defined before the first element" "$work/err"; then
    echo "FAIL: a layout without its colours: $(cat "$work/err")"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "background painter: all cases pass"
exit "$failures"
