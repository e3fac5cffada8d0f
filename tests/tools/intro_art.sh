#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The intro's asset tools: the font, the logo painted from its description and the texts pass,
# and make what the build embeds; each kind of fault stops the tool with the `file:line: message`
# it names.
# Usage: intro_art.sh BUILD SOURCE
set -u
build=$1
source=$(cd "$2" && pwd)
tools=$(cd "$build" && pwd)/tools/intro_art
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# Broken copies are made in the work folder, so messages name them as f.txt, t.txt, l.bmp.
cd "$work" || exit 1
assets=$source/assets/intro

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# expect_refused TOOL FILE MESSAGE: TOOL must fail on FILE and print MESSAGE among its lines.
expect_refused() {
    local issue=()
    [ "$1" = compile_intro_texts ] && issue=("issue.txt")
    if "$tools/$1" "$2" "${issue[@]}" "out" 2>"err"; then
        fail "$1 accepted $2 (expected: $3)"
    elif ! grep -qxF "$3" "err"; then
        fail "$1: expected '$3', got: $(cat "err")"
    fi
}

mkdir -p texts
"$tools/compile_intro_font" "$assets/font.txt" "font.bin" 2>"err" || fail "the font is refused: $(cat "err")"
"$tools/paint_intro_logo" "$assets/logo.txt" "painted.bmp" 2>"err" || fail "the painter fails: $(cat "err")"
"$tools/compile_intro_logo" "painted.bmp" "logo.bin" 2>"err" || fail "the logo is refused: $(cat "err")"
"$tools/compile_intro_texts" "$assets/texts.txt" "$source/assets/issue.txt" texts 2>"err" || fail "the texts are refused: $(cat "err")"
[ "$(stat -c %s "font.bin")" = 17152 ] || fail "the font asset is not 768 + 16384 bytes"
[ "$(stat -c %s "logo.bin")" = 104768 ] || fail "the logo asset is not 768 + 104000 bytes"
cmp -s logo.bin "$build/generated/assets/intro_logo.bin" || fail "the build's logo asset is not what assets/intro/logo.txt paints"

# Font faults: sed edit of font.txt | the message, naming the broken copy as f.txt.
font_cases=(
    '602s/^..##########..$/..##########.../|f.txt:602: glyph 65 '"'"'A'"'"' row 1 has 15 pixels, expected 14'
    '602s/^..##########..$/..####x#####../|f.txt:602: '"'"'x'"'"' at column 7 is neither ink '"'"'#'"'"' nor background '"'"'.'"'"''
    '1124s/^..............$/......##....../|f.txt:1123: glyph 94 '"'"'^'"'"' must be empty'
    '602,617s/#/./g|f.txt:601: glyph 65 '"'"'A'"'"' has no ink'
    '601s/glyph 65 A/glyph 65 B/|f.txt:601: glyph 65 is shown as '"'"'B'"'"', expected '"'"'A'"'"''
    '601s/glyph 65 A/glyph 66 B/|f.txt:619: glyph 66 '"'"'B'"'"' was already given at line 601'
    '601s/glyph 65 A/glyph 96 `/|f.txt:601: code 96 is outside 32..95'
    '617d|f.txt:617: glyph 65 '"'"'A'"'"' has 15 rows, expected 16'
)
for entry in "${font_cases[@]}"; do
    edit=${entry%%|*}
    sed "$edit" "$assets/font.txt" >"f.txt"
    expect_refused compile_intro_font f.txt "${entry#*|}"
done
sed '601,618d' "$assets/font.txt" >"f.txt"
expect_refused compile_intro_font f.txt "f.txt:$(wc -l <f.txt): no glyph for code 65 'A'"

# The texts on a small fixture of their own, with an issue file of its own.
printf 'number: 7\nmonth: 2009-02\ntitle: THE VELLORIX 7\nreleased: 2009-03-05\n' >issue.txt
texts='# a small set
[normal]
line 1: A
line 2: B
line 3: ISSUE {number}
line 4: D
line 5: E
scroll 1: OUT ON {released_day} {released_month} {released_year}
[alternate]
line 1: F
line 2: G
line 3: HOVERMOLE
line 4: I
line 5: J
scroll 12: SIGNING OFF'
printf '%s\n' "$texts" >t.txt
"$tools/compile_intro_texts" t.txt issue.txt texts 2>"err" || fail "the fixture texts are refused: $(cat "err")"
for made in '"ISSUE 7"' '"OUT ON 5 MARCH 2009 "'; do
    grep -qF "$made" texts/intro_texts.cpp || fail "the texts do not carry $made from the issue file"
done

# Text faults: sed edit of the fixture | the message.
text_cases=(
    's/^line 3: HOVERMOLE$/line 3: HoVERMOLE/|t.txt:12: alternate line 3: character 111 '"'"'o'"'"' at column 2 is outside 32..95 (capitals, digits, punctuation)'
    's/^line 3: HOVERMOLE$/line 3: HOVERMOLE HOVERMOLE HOVERMOLE HOVERMOLE HOVER/|t.txt:12: alternate line 3 has 45 characters, at most 44 fit'
    's/^line 3: HOVERMOLE$/line 3: HOVERMOLE /|t.txt:12: the text ends in a space; give trailing spaces as the count after '"'"'scroll'"'"''
    's/^line 3: HOVERMOLE$/line 6: HOVERMOLE/|t.txt:12: line 6 does not exist; the intro has lines 1..5'
    '/^line 3: HOVERMOLE$/d|t.txt:9: alternate line 3 is missing'
    's/^scroll 12: SIGNING/scroll x: SIGNING/|t.txt:15: '"'"'x'"'"' is not a number'
    's/^scroll 12: SIGNING OFF/scroll 12: SIGNING\tOFF/|t.txt:15: alternate scroll piece 1: character 9 at column 8 is outside 32..95 (capitals, digits, punctuation)'
    's/^\[alternate\]$/[other]/|t.txt:9: expected '"'"'line N: TEXT'"'"' or '"'"'scroll SPACES: TEXT'"'"', found '"'"'[other]'"'"''
)
for entry in "${text_cases[@]}"; do
    edit=${entry%%|*}
    printf '%s\n' "$texts" | sed "$edit" >"t.txt"
    expect_refused compile_intro_texts t.txt "${entry#*|}"
done

# Logo faults: offset | bytes written there (printf escapes) | the message.
logo_cases=(
    '28|\x18\x00|l.bmp:1: bits per pixel is 24, expected 8'
    '22|\x7e\xff\xff\xff|l.bmp:1: height (bottom-up rows) is 4294967166, expected 130'
    '18|\x20\x03\x00\x01|l.bmp:1: width is 16778016, expected 800'
    '30|\x01\x00\x00\x00|l.bmp:1: compression is 1, expected 0'
    '62|\x55|l.bmp:1: palette entry 2 is (220, 86, 85), expected (220, 86, 84)'
    '1078|\x07|l.bmp:1: pixel (0, 129) has index 7; the logo uses indices 0..3'
)
for entry in "${logo_cases[@]}"; do
    IFS='|' read -r offset bytes expected <<<"$entry"
    cp "painted.bmp" "l.bmp"
    printf "$bytes" | dd of="l.bmp" bs=1 seek="$offset" conv=notrunc status=none
    expect_refused compile_intro_logo l.bmp "$expected"
done
head -c 50000 "painted.bmp" >"l.bmp"
expect_refused compile_intro_logo l.bmp "l.bmp:1: the pixels run past the end of the file (50000 bytes)"

[ "$failures" -eq 0 ] && echo "intro asset tools: all cases pass"
exit "$failures"
