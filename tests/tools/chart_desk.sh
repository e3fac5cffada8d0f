#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The chart desk end to end on the made-up month in tests/tools/desk_month: score_month prints
# the scored month for the staff, compile_content puts the desk's rows, blocks and figures into
# the sections, and a broken log stops both with its message and no output; carry_month writes a
# made-up December's next month (tests/tools/desk_carry).
# $1 = build folder, $2 = source folder.
set -u
build=$(cd "$1" && pwd)
score="$build/tools/desk/score_month"
compiler="$build/tools/content/compile_content"
fixture="$2/tests/tools/desk_month"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$1]"; [ -f "$2" ] && cat "$2"; failures=$((failures + 1)); }

# The fixture month with thirteen sections: the chart (rows and padding to its length), a
# group's block and prose with figures; the rest one verbatim line each.
make_assets() {
    rm -rf "$work/in" "$work/out"
    mkdir -p "$work/in/sections" "$work/out"
    cp -r "$fixture/desk" "$fixture/issue.txt" "$fixture/contents.txt" "$work/in/"
    local opening='\n<H3>\n<CYAN>\n Page\n\n<H3>\n<WHITE>\n'  # how chart and overview pages open
    for n in 01 04 08 11 12 13; do printf ' section %s\n<END>\n' "$n" > "$work/in/sections/$n-part-$n.txt"; done
    for n in 06 07 09 10; do printf "$opening section %s\n<END>\n" "$n" > "$work/in/sections/$n-part-$n.txt"; done
    printf "@lines 13\n$opening Pos.  Group\n@table monthly\n@pad\n<H10>\n<END>\n" > "$work/in/sections/02-chart.txt"
    printf "$opening{groups|Words} groups scored in {month}; {leader} lead with {points:Pickle Forge} points.\n<END>\n" \
        > "$work/in/sections/03-overview.txt"
    printf '<H6>\n@group Pickle Forge\nBrinesworth works alone.\n@group Lanternfish\n@group Mossbadger\n<END>\n' \
        > "$work/in/sections/05-groups.txt"
    printf '{D}Hello.\n' > "$work/in/ticker.txt"
}

make_assets
if ! "$score" "$work/in" > "$work/score.out" 2> "$work/score.err"; then
    fail "score_month on a sound month" "$work/score.err"
else
    for expected in "April 2009: 11 releases by 3 groups" "   1.  Pickle Forge .........................    118         5     +1" \
                    "   3.  Slatewing ............................   1018        40     -1" "{best_release}" "Lamp Oil Larry +4D"; do
        grep -qF -- "$expected" "$work/score.out" || fail "score_month prints '$expected'" "$work/score.out"
    done
fi

if ! "$compiler" "$work/in" "$work/out" > "$work/compile.log" 2>&1; then
    fail "compile_content with a desk" "$work/compile.log"
else
    data="$work/out/content_data.cpp"
    for expected in '"   2.  Lanternfish ..........................     78         3    new"' \
                    '"   Pickle Forge in April: 5 releases ......................... 118 points"' \
                    '" Three groups scored in April; Pickle Forge lead with 118 points."' \
                    '" Brinesworth works alone."'; do
        grep -qF -- "$expected" "$data" || fail "compiled content holds $expected" "$data"
    done
    grep -qF 'const int32_t compiled_line_counts[section_count + 1] = {0, 2, 13, 9, 2, ' "$data" || fail "the chart padded to its @lines" "$data"
fi

# A broken log: every fault at once, status 1, nothing printed or written.
make_assets
printf '30.04.09 10:00 | Pickle Forj | Jam Jar | release\n31.04.09 10:00 | Lanternfish | Jam Jar | release\n' \
    >> "$work/in/desk/releases.txt"
for tool in "$score" "$compiler"; do
    name=$(basename "$tool")
    args=("$work/in")
    [ "$name" = compile_content ] && args+=("$work/out")
    if (cd "$work" && "$tool" "${args[@]}" > "$work/broken.out" 2> "$work/broken.err"); then
        fail "$name accepted a broken log" "$work/broken.out"
        continue
    fi
    grep -qxF "in/desk/releases.txt:13: unknown group 'Pickle Forj'; the nearest in standings.txt is 'Pickle Forge' (a new group gets a line there first)" "$work/broken.err" \
        && grep -qxF "in/desk/releases.txt:14: the date 31.04.09 is not a day of April 2009, the issue's month" "$work/broken.err" \
        || fail "$name reports both faults of the log" "$work/broken.err"
    [ -s "$work/broken.out" ] && fail "$name printed despite the faults" "$work/broken.out"
    [ -n "$(ls -A "$work/out")" ] && fail "$name wrote output despite the faults"
done

# The carry: the made-up December of tests/tools/desk_carry carried into a January folder, which
# gets the standings, the history, an empty log, the groups and the issue file, and December's
# catalogue, pages and ticker as a first draft (a house file such as a score stays behind); a
# folder whose log holds a month already is left alone unless --replace; a folder is not carried
# into itself.
carry="$build/tools/desk/carry_month"
rm -rf "$work/dec" "$work/jan"
cp -r "$2/tests/tools/desk_carry" "$work/dec"
mkdir -p "$work/dec/sections" "$work/dec/music"
printf 'section 1 section_1 01-news.txt news "News."\n' > "$work/dec/contents.txt"
printf ' December news.\n<END>\n' > "$work/dec/sections/01-news.txt"
printf '{D}Snow.\n' > "$work/dec/ticker.txt"
printf 'module "Frost"\n' > "$work/dec/music/tune1.score"
if ! (cd "$work" && "$carry" dec jan > "$work/carry.out" 2> "$work/carry.err"); then
    fail "carry_month on a sound December" "$work/carry.err"
else
    grep -qxF 'Ferrous Owl   | 0 0 | 89 4  | 1 - 3' "$work/jan/desk/standings.txt" || fail "the carried standings" "$work/jan/desk/standings.txt"
    grep -qxF 'year 2009 | 3 groups, 21 releases, 571 points' "$work/jan/desk/history.txt" || fail "the year's chart in the history" "$work/jan/desk/history.txt"
    grep -qxF 'number: 4' "$work/jan/issue.txt" && grep -qxF 'month: 2010-01' "$work/jan/issue.txt" || fail "the next issue file" "$work/jan/issue.txt"
    grep -q '^[^#]' "$work/jan/desk/releases.txt" && fail "the new log is empty" "$work/jan/desk/releases.txt"
    cmp -s "$work/dec/desk/groups.txt" "$work/jan/desk/groups.txt" || fail "the groups' facts carried"
    grep -q 'carried into issue 4 (January 2010)' "$work/carry.out" || fail "carry_month says what it wrote" "$work/carry.out"
    for page in contents.txt sections/01-news.txt ticker.txt; do
        cmp -s "$work/dec/$page" "$work/jan/$page" || fail "$page carried as a first draft"
    done
    [ -e "$work/jan/music" ] && fail "a house file carried into the next issue's folder"
    grep -q '3 pages copied as a first draft (contents, sections, ticker)' "$work/carry.out" || fail "carry_month names the draft" "$work/carry.out"
fi
echo '02.01.10 08:00 | Ferrous Owl | Snow Globe | release' >> "$work/jan/desk/releases.txt"
(cd "$work" && "$carry" dec jan > "$work/carry.out" 2> "$work/carry.err") && fail "carry_month wrote over a month" "$work/carry.out"
grep -qxF "jan/desk/releases.txt:1: this folder holds a month of its own already; give --replace to write over it" "$work/carry.err" \
    || fail "carry_month says why it leaves the month" "$work/carry.err"
grep -q 'Snow Globe' "$work/jan/desk/releases.txt" || fail "the month is left as it was"
(cd "$work" && "$carry" --replace dec jan > /dev/null 2> "$work/carry.err") || fail "carry_month --replace" "$work/carry.err"
grep -q 'Snow Globe' "$work/jan/desk/releases.txt" && fail "--replace writes the new month's empty log"
(cd "$work" && "$carry" dec dec > /dev/null 2> "$work/carry.err") && fail "carry_month carried a folder into itself"
grep -qF "dec/desk/releases.txt:1: this folder holds the month being carried" "$work/carry.err" || fail "the message for a folder carried into itself" "$work/carry.err"

[ "$failures" -eq 0 ] && echo "chart desk: all cases pass"
exit $((failures > 0))
