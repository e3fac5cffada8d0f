#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The content compiler on small fixture folders: a clean set compiles (with the code-page-437
# bytes it should give), and every kind of bad source fails with its own file:line:column message
# and leaves no output behind.
# $1 = build folder, $2 = source folder.
set -u
compiler="$1/tools/content/compile_content"
[ -x "$compiler" ] || { echo "no compiler at $compiler"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A clean fixture: an issue file, a catalogue of thirteen sections (line N for section N) at
# the house's places and four tunes, the sections of one text line and "<END>" (the chart and
# overview pages opening as those pages do), and a short ticker message.
places=(section_1 section_2 section_3 section_4 section_5 section_6 section_7 section_8 section_9 section_10
        section_11 help rules)
make_fixture() {
    rm -rf "$work/in" "$work/out"
    mkdir -p "$work/in/sections" "$work/out/assets"
    : > "$work/in/contents.txt"
    for n in 01 02 03 04 05 06 07 08 09 10 11 12 13; do
        case $n in
            02|03|06|07|09|10) printf '\n<H3>\n<CYAN>\n Page %s\n\n<H3>\n<WHITE>\n text of section %s\n<END>\n' "$n" "$n" ;;
            *) printf ' text of section %s\n<END>\n' "$n" ;;
        esac > "$work/in/sections/$n-part-$n.txt"
        printf 'section %d %s %s-part-%s.txt part-%s "Section %s."\n' "$((10#$n))" "${places[$((10#$n - 1))]}" "$n" "$n" "$n" \
          "$n" >> "$work/in/contents.txt"
    done
    for t in 1 2 3 4; do printf 'tune %d tune%d.score "Tune %d" "Composer %d"\n' $t $t $t $t >> "$work/in/contents.txt"; done
    printf '{D}Hello {W}again.\n' > "$work/in/ticker.txt"
    printf '# a rehearsal\nnumber: 7\nmonth: 2009-02\ntitle: THE VELLORIX 7\nreleased: 2009-03-02\n' > "$work/in/issue.txt"
}

run_compiler() {
    "$compiler" "$work/in" "$work/out/assets" > "$work/log" 2>&1
}

S="$work/in/sections"
C="$work/in/contents.txt"
# name | shell commands that spoil the fixture | the message expected, with the fixture path as its
# leading @ and as {in} inside it
cases=(
  "invalid UTF-8|printf ' ab\xffc\n<END>\n' > \$S/03-part-03.txt|@/sections/03-part-03.txt:1:4: invalid UTF-8"
  "overlong UTF-8|printf 'x\xc0\x80\n<END>\n' > \$S/03-part-03.txt|@/sections/03-part-03.txt:1:2: invalid UTF-8"
  "cut-off UTF-8|printf '\xe2\x96\n<END>\n' > \$S/03-part-03.txt|@/sections/03-part-03.txt:1:1: invalid UTF-8"
  "no code page 437 form|printf 'line\n price \xe2\x82\xac 5\n<END>\n' > \$S/04-part-04.txt|@/sections/04-part-04.txt:2:8: character '€' (U+20AC) has no code page 437 form"
  "a tab|printf 'a\n\tb\n<END>\n' > \$S/04-part-04.txt|@/sections/04-part-04.txt:2:1: tab character"
  "a carriage return|printf 'a\r\n<END>\n' > \$S/04-part-04.txt|@/sections/04-part-04.txt:1:2: carriage return"
  "a byte order mark|printf '\xef\xbb\xbfa\n<END>\n' > \$S/02-part-02.txt|@/sections/02-part-02.txt:1:1: byte order mark"
  "a control character|printf 'a\x07\n<END>\n' > \$S/02-part-02.txt|@/sections/02-part-02.txt:1:2: control character U+0007"
  "line over 82|printf ' %082d\n<END>\n' 0 > \$S/05-part-05.txt|@/sections/05-part-05.txt:1:83: line of 83 characters"
  "83 characters of block graphics|{ printf ' '; for i in \$(seq 82); do printf '\xe2\x96\x88'; done; printf '\n<END>\n'; } > \$S/05-part-05.txt|@/sections/05-part-05.txt:1:83: line of 83 characters"
  "missing <END>|printf 'a\nb\n' > \$S/06-part-06.txt|@/sections/06-part-06.txt:2:1: the section has no closing <END> line"
  "empty section|: > \$S/06-part-06.txt|@/sections/06-part-06.txt:1:1: the section has no closing <END> line"
  "repeated <END>|printf '<END>\n' >> \$S/08-part-08.txt|@/sections/08-part-08.txt:3:1: a second <END>; the section ended at line 2"
  "a line after <END>|printf '\n' >> \$S/08-part-08.txt|@/sections/08-part-08.txt:3:1: a line after <END>; the section ended at line 2"
  "over 5000 lines|{ seq 5000; echo '<END>'; } > \$S/08-part-08.txt|@/sections/08-part-08.txt:5001:1: more than 5000 lines"
  "missing section file|rm \$S/09-part-09.txt|@/contents.txt:9: section 9's source {in}/sections/09-part-09.txt is not there"
  "a file the catalogue does not name|printf 'notes\n' > \$S/notes.txt|@/sections/notes.txt:1:1: not a section of the catalogue; list it in {in}/contents.txt or move it out of the section folder"
  "a chart page of another opening|sed -i '4s/.*/<RED>/' \$S/06-part-06.txt|@/sections/06-part-06.txt:4: a chart or overview page opens with a blank line, a heading tag, a colour tag, its title, a blank line, the same heading tag and <WHITE>; its line 4 is '<RED>', where its title belongs"
  "an overview page without <WHITE>|sed -i '7s/.*/<GREY>/' \$S/03-part-03.txt|@/sections/03-part-03.txt:7: a chart or overview page opens with a blank line, a heading tag, a colour tag, its title, a blank line, the same heading tag and <WHITE>; its line 7 is '<GREY>', where <WHITE> belongs"
  "@letters without a font|printf '@letters Quillmarsh\n<END>\n' > \$S/04-part-04.txt|@/sections/04-part-04.txt:1: @letters needs the block-letter font, fonts/block_letters.txt, which the assets lack"
  "no catalogue|rm \$work/in/contents.txt|@/contents.txt:1: cannot read the catalogue"
  "a place the layout lacks|sed -i 's/ section_7 / section_17 /' \$C|@/contents.txt:7: 'section_17' is no section place of the house's layout; the nearest is 'section_1'"
  "a place left empty|sed -i '/^section 13 /d' \$C|@/contents.txt:16: no section is placed at rules; the house's layout has a button there"
  "a place given twice|sed -i 's/^section 13 rules/section 13 help/' \$C|@/contents.txt:13: the place help is given to the section of line 12 already"
  "numbers out of order|sed -i 's/^section 4 /section 5 /' \$C|@/contents.txt:4: section '5' where section 4 comes next; number them 1, 2, 3 ... in menu order"
  "an anchor given twice|sed -i 's/ part-06 / part-05 /' \$C|@/contents.txt:6: the anchor part-05 is given to the section of line 5 already"
  "an anchor in capitals|sed -i 's/ part-06 / Part-06 /' \$C|@/contents.txt:6: the anchor 'Part-06' is lower-case letters, digits and inner dashes"
  "a source outside the folder|sed -i 's# 06-part-06.txt # ../06-part-06.txt #' \$C|@/contents.txt:6: the source '../06-part-06.txt' is a file in sections/"
  "a menu name the panel cannot hold|sed -i 's/\"Section 03.\"/\"Section Three Of The Issue In Full.\"/' \$C|@/contents.txt:3: the menu name \"Section Three Of The Issue In Full.\" has 35 characters; the status panel shows 27"
  "a menu name without code page 437|sed -i 's/\"Section 03.\"/\"Section \xe2\x82\xac.\"/' \$C|@/contents.txt:3:9: character '€' (U+20AC) has no code page 437 form"
  "a quote left open|sed -i 's/\"Section 03.\"/\"Section 03./' \$C|@/contents.txt:3: a quoted name is never closed"
  "a section without its name|sed -i 's/ \"Section 03.\"//' \$C|@/contents.txt:3: write a section as \`section N PLACE FILE ANCHOR \"Menu name.\"\`"
  "a tune too few|sed -i '/^tune 4 /d' \$C|@/contents.txt:16: 3 tunes, but the house's layout has 4 tune buttons"
  "a tune without its composer|sed -i 's/ \"Composer 2\"//' \$C|@/contents.txt:15: write a tune as \`tune N SCORE \"Title\" \"Composer\"\`"
  "a score by another name|sed -i 's/ tune2.score / tune2.xm /' \$C|@/contents.txt:15: the score 'tune2.xm' is a file in music/"
  "a line of another kind|printf 'chapter 14 x\n' >> \$C|@/contents.txt:18: a line of the catalogue is"
  "ticker outside printable ASCII|printf '{D}caf\xc3\xa9 time\n' > \$work/in/ticker.txt|@/ticker.txt:1:7: ticker character outside printable ASCII: 'é' (U+00E9); the ticker shows ASCII 32..126 only"
  "ticker control character|printf '{D}a\x01b\n' > \$work/in/ticker.txt|@/ticker.txt:1:5: ticker character outside printable ASCII: control character U+0001; the ticker shows ASCII 32..126 only"
  "ticker of two lines|printf '{D}one\ntwo\n' > \$work/in/ticker.txt|@/ticker.txt:2:1: the ticker message must be a single line"
  "ticker unknown colour code|printf '{D}one {X}two\n' > \$work/in/ticker.txt|@/ticker.txt:1:8: unknown colour code {X}"
  "empty ticker|printf '\n' > \$work/in/ticker.txt|@/ticker.txt:1:1: the ticker message is empty"
  "a look-alike tag|printf ' a\n<white>\n<END>\n' > \$S/03-part-03.txt|@/sections/03-part-03.txt:2: '<white>' is not a tag; write <WHITE>"
  "a line the page cuts|{ printf '@lines 2\n '; printf '%080d\n<END>\n' 0; } > \$S/03-part-03.txt|@/sections/03-part-03.txt:2:81: line of 81 characters; the page shows 80 whole"
  "a figure without a desk|printf '{groups} groups\n<END>\n' > \$S/03-part-03.txt|@/sections/03-part-03.txt:1:1: the figure {groups} needs the chart desk, but the assets have no desk folder"
  "a chart without a desk|printf '@table monthly\n<END>\n' > \$S/03-part-03.txt|@/sections/03-part-03.txt:1: @table needs the chart desk"
  "issue number not a number|sed -i 's/^number: 7/number: seven/' \$work/in/issue.txt|@/issue.txt:2: the number is a whole number 1..999, not 'seven'"
  "issue month in another form|sed -i 's/^month: .*/month: February 2009/' \$work/in/issue.txt|@/issue.txt:3: the month is written YYYY-MM, as 2008-09, not 'February 2009'"
  "issue title in lower case|sed -i 's/^title: .*/title: The Vellorix 7/' \$work/in/issue.txt|@/issue.txt:4: the title holds capitals, digits and spaces only, not 'h'"
  "issue released before its month ends|sed -i 's/^released: .*/released: 2009-01-30/' \$work/in/issue.txt|@/issue.txt:5: the issue is released after the month it covers"
  "issue file without a title|sed -i '/^title:/d' \$work/in/issue.txt|@/issue.txt:4: no title: line"
  "issue file with an unknown key|printf 'editor: Bramblecat\n' >> \$work/in/issue.txt|@/issue.txt:6: 'editor' is not a key of the issue file"
  "issue file given twice|printf 'number: 8\n' >> \$work/in/issue.txt|@/issue.txt:6: number was given already at line 2"
)

for entry in "${cases[@]}"; do
    IFS='|' read -r name spoil expected <<< "$entry"
    make_fixture
    eval "$spoil"
    expected="${expected/#@/$work/in}"
    expected="${expected//\{in\}/$work/in}"
    if run_compiler; then
        echo "FAIL [$name]: the compiler accepted it"; failures=$((failures + 1)); continue
    fi
    if ! grep -qF -- "$expected" "$work/log"; then
        echo "FAIL [$name]: expected '$expected', got:"; cat "$work/log"; failures=$((failures + 1))
    fi
    if [ -n "$(ls -A "$work/out/assets")" ]; then
        echo "FAIL [$name]: output written despite the fault"; failures=$((failures + 1))
    fi
done

# A file with CRLF line ends gets one message for the file, not one a line.
make_fixture
printf ' a\r\n b\r\n<END>\r\n' > "$S/04-part-04.txt"
run_compiler
[ "$(grep -c 'carriage return' "$work/log")" = 1 ] && grep -qF "$S/04-part-04.txt:1:3: carriage return line ends (CRLF) on 3 lines" "$work/log" \
    || { echo "FAIL [CRLF once]: expected one message for the file, got:"; cat "$work/log"; failures=$((failures + 1)); }

# The clean fixture compiles, with graphics mapped to their code-page-437 bytes, the ticker's
# final newline dropped, an 82-character line of an old-form source accepted, and editor
# leftovers passed over with a note each.
make_fixture
printf ' \xe2\x99\xa6\xe2\x96\x91\xe2\x96\x92\xe2\x96\x93\xe2\x96\x88\xe2\x96\x84\xe2\x96\x8c\xe2\x96\x90\xe2\x96\x80\xe2\x95\x9d\xe2\x95\x90\xe2\x94\x80\xc2\xb7\xe2\x96\xa0\xc2\xa0\xc3\xa9\xce\xb1\xe2\x88\x9e "a??b"\\\n@wide\n %081d\n<END>\n' 0 > "$S/12-part-12.txt"
printf 'scratch\n' > "$S/.12-part-12.txt.swp"
printf 'old\n' > "$S/12-part-12.txt~"
printf 'autosave\n' > "$S/#12-part-12.txt#"
if ! run_compiler; then
    echo "FAIL [clean fixture]: rejected:"; cat "$work/log"; failures=$((failures + 1))
else
    grep -qF '" \004\260\261\262\333\334\335\336\337\274\315\304\372\376\377\202\340\354 \"a\?\?b\"\\"' "$work/out/assets/content_data.cpp" \
        || { echo "FAIL [clean fixture]: graphics not mapped"; grep -n '\\004' "$work/out/assets/content_data.cpp"; failures=$((failures + 1)); }
    for kind in "12-part-12.txt~: note: an editor's backup" "#12-part-12.txt#: note: an editor's autosave" \
                ".12-part-12.txt.swp: note: an editor's swap file"; do
        grep -qF "$S/$kind, passed over" "$work/log" || { echo "FAIL [clean fixture]: no note '$kind'"; cat "$work/log"; failures=$((failures + 1)); }
    done
    grep -qF 'const char ticker_message[] = "{D}Hello {W}again.";' "$work/out/assets/content_data.cpp" \
        || { echo "FAIL [clean fixture]: ticker message"; failures=$((failures + 1)); }
    grep -qF 'const int32_t compiled_line_counts[section_count + 1] = {0, 2, 9, 9, 2, 2, 9, 9, 2, 9, 9, 2, 3, 2};' "$work/out/assets/content_data.cpp" \
        || { echo "FAIL [clean fixture]: line counts"; failures=$((failures + 1)); }
    # The catalogue as the program reads it: the counts in the header, the names, anchors and
    # buttons (the hidden one 19, help 20, rules 21) and the tunes in the data.
    grep -qF 'constexpr int32_t section_count = 13;' "$work/out/assets/content_data.h" &&
      grep -qF 'constexpr int32_t tune_count = 4;' "$work/out/assets/content_data.h" \
        || { echo "FAIL [clean fixture]: the catalogue's counts"; failures=$((failures + 1)); }
    for line in 'const int32_t compiled_section_buttons[section_count + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 21};' \
                'compiled_anchors[section_count + 1] = {"", "part-01",' 'compiled_menu_names[section_count + 1] = {"", "Section 01.",' \
                'compiled_tune_titles[tune_count + 1] = {"", "Tune 1", "Tune 2", "Tune 3", "Tune 4"};' \
                'compiled_tune_scores[tune_count + 1] = {"", "tune1.score",'; do
        grep -qF "$line" "$work/out/assets/content_data.cpp" || { echo "FAIL [clean fixture]: no $line"; failures=$((failures + 1)); }
    done
    grep -qF 'const char issue_title_text[] = "THE VELLORIX 7";' "$work/out/assets/content_data.cpp" &&
      grep -qF 'const char issue_month_name[] = "February";' "$work/out/assets/content_data.cpp" \
        || { echo "FAIL [clean fixture]: the issue's identity"; failures=$((failures + 1)); }
    # The generated files must compile as they stand.
    g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -I "$work/out" -c "$work/out/assets/content_data.cpp" -o "$work/content.o" 2> "$work/cc.log" \
        || { echo "FAIL [clean fixture]: generated code does not compile"; cat "$work/cc.log"; failures=$((failures + 1)); }
fi

[ "$failures" -eq 0 ] && echo "content compiler: all cases pass"
exit $((failures > 0))
