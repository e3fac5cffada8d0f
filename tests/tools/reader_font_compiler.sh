#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The reader font compiler accepts the committed source and refuses each kind of broken one
# with the line (and column) of the fault. Usage: reader_font_compiler.sh BUILD SOURCE
set -u
build=$1
source=$2
compiler=$build/tools/reader_font/compile_reader_font
font=$source/assets/fonts/reader_font.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

if ! "$compiler" "$font" "$work" 2>"$work/err"; then
    echo "FAIL: the committed font is refused: $(cat "$work/err")"
    failures=$((failures + 1))
elif ! grep -q 'reader_font\[24576\]' "$work/reader_font.h" || ! grep -q 'reader_palette\[768\]' "$work/reader_font.h"; then
    echo "FAIL: the generated header does not declare both arrays"
    failures=$((failures + 1))
fi

# Lines of the source the broken copies change, found rather than fixed, so edits to the font
# do not break this test.
line_of() { grep -n "^$1" "$font" | head -1 | cut -d: -f1; }
a=$(line_of 'glyph 65 ')
b=$(line_of 'glyph 66 ')
blank=$(line_of 'glyph 255 ')
black=$(line_of 'palette 0 ')
grey=$(line_of 'palette 3 ')
last=$(wc -l <"$font")
f=$work/broken.txt

# sed script | the message expected (F stands for the broken file's path)
cases=(
    "${b}s/^glyph 66 /glyph 65 /|F:$b: glyph 65 is defined twice (first at line $a)"
    "${b}s/^glyph 66 /glyph 65 /|F:$((last)): glyph 66 is missing; every code 32..255 needs one"
    "$((a + 3))s/^\(..\)./\1x/|F:$((a + 3)):3: 'x' is not a pixel; use '.', '1'..'6' or '#'"
    "$((a + 4))s/.\$//|F:$((a + 4)): a glyph row has 9 pixels, this one 8"
    "$((a + 12))d|F:$((a + 12)): glyph 65 has 11 rows; a glyph has 12 rows of 9 pixels"
    "$((a + 12))p|F:$((a + 13)): a pixel row outside a glyph: each glyph has exactly 12 rows after its heading"
    "$b,$((b + 12))d|F:$((last - 13)): glyph 66 is missing; every code 32..255 needs one"
    "$((blank + 5))s/^./#/|F:$blank: glyph 255 must be blank"
    "$((a + 1)),$((a + 12))s/.*/........./|F:$a: glyph 65 has no ink"
    "${grey}d|F:$((last - 1)): palette entry 3 is missing; pixels use entries 0..7"
    "${grey}p|F:$((grey + 1)): palette entry 3 is given twice (first at line $grey)"
    "${black}s/.*/palette 0 0 0 1/|F:$black: palette entry 0 is the cell background and must be 0 0 0"
    "${grey}s/.*/palette 3 196 294 196/|F:$grey: 'palette' takes an entry 0..255 and red, green and blue 0..255"
    "${a}s/.*/glyph 31 unit separator/|F:$a: 'glyph' takes a character code 32..255 and a name"
    "1s/.*/glyf 65 A/|F:1: expected 'glyph CODE NAME', 'palette ENTRY RED GREEN BLUE', a comment (;) or a blank line"
)
for entry in "${cases[@]}"; do
    script=${entry%%|*}
    expected=${entry#*|}
    expected=${expected/#F/$f}
    sed "$script" "$font" >"$f"
    if "$compiler" "$f" "$work" 2>"$work/err"; then
        echo "FAIL: '$script' passed (expected: $expected)"
        failures=$((failures + 1))
    elif ! grep -qxF "$expected" "$work/err"; then
        echo "FAIL: '$script': expected '$expected', got: $(head -3 "$work/err")"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ] && echo "reader font compiler: all cases pass"
exit "$failures"
