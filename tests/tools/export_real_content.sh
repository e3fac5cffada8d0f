#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Both editions of the issue the build holds: every section with every line the reader shows (as
# many as the compiled content gives it, whatever the issue), the two editions agreeing, and the
# HTML page valid HTML5 (a strict parser finds no error) with an anchor per section.
set -u
build=$1

tool=$build/tools/export/vellorix-export
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" --text "$work/text" && "$tool" --html "$work/issue.html" || { echo "FAIL: export failed"; exit 1; }
# Lines on screen per section: its "<END>" line's number less one, from the content the program
# holds, for as many sections as its catalogue lists.
data=$build/generated/assets
count=$(sed -n 's/^constexpr int32_t section_count = \([0-9]*\);$/\1/p' "$data/content_data.h")
counts=$(sed -n 's/^const int32_t compiled_line_counts\[section_count + 1\] = {0, \(.*\)};$/\1/p' "$data/content_data.cpp" | tr -d ',')
read -r -a ends <<<"$counts"
[ -n "$count" ] && [ "${#ends[@]}" = "$count" ] || { echo "FAIL: no section count or line counts in the build's content_data"; exit 1; }
expected=()
for end in "${ends[@]}"; do expected+=($((end - 1))); done
failures=0
i=0
for file in "$work"/text/*.txt; do
  body=$(($(wc -l <"$file") - 2))  # the header and its blank line
  [ "$body" = "${expected[$i]}" ] || { echo "FAIL: $(basename "$file") has $body lines, the section ${expected[$i]}"; failures=$((failures + 1)); }
  i=$((i + 1))
done
[ "$i" = "$count" ] || { echo "FAIL: $i text files, expected $count"; failures=$((failures + 1)); }
/usr/bin/python3 - "$work/issue.html" "${expected[@]}" <<'PY' || failures=$((failures + 1))
import sys, html5lib
text = open(sys.argv[1], encoding="utf-8").read()
parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
document = parser.parse(text)
sections = document.findall(".//section")
ids = [s.get("id") for s in sections]
links = [a.get("href") for a in document.findall(".//nav//a")]
expected = [int(n) for n in sys.argv[2:]]
assert len(sections) == len(expected), f"{len(sections)} sections"
assert links == ["#" + i for i in ids], "the contents link every section"
assert len(set(ids)) == len(expected) and all(ids), f"one anchor a section: {ids}"
lines = ["".join(s.find("pre").itertext()).count("\n") for s in sections]
assert lines == expected, f"lines on screen {lines}, the sections {expected}"
print("html sections:", ", ".join(ids))
PY
echo "$((count + 1 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
