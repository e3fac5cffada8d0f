#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Both editions of the real issue: every section with its lines on screen, and the HTML page
# valid HTML5 (a strict parser finds no error) with an anchor per section.
set -u
build=$1

tool=$build/tools/export/vellorix-export
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" --text "$work/text" && "$tool" --html "$work/issue.html" || { echo "FAIL: export failed"; exit 1; }
# Lines on screen per section: the "<END>" line's number less one.
expected=(263 46 42 43 1530 77 40 20 174 85 21 96 352)
failures=0
i=0
for file in "$work"/text/*.txt; do
  body=$(($(wc -l <"$file") - 2))  # the header and its blank line
  [ "$body" = "${expected[$i]}" ] || { echo "FAIL: $(basename "$file") has $body lines, expected ${expected[$i]}"; failures=$((failures + 1)); }
  i=$((i + 1))
done
[ "$i" = 13 ] || { echo "FAIL: $i text files, expected 13"; failures=$((failures + 1)); }
/usr/bin/python3 - "$work/issue.html" "${expected[@]}" <<'PY' || failures=$((failures + 1))
import sys, html5lib
from html5lib import constants
text = open(sys.argv[1], encoding="utf-8").read()
parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
document = parser.parse(text)
sections = document.findall(".//section")
ids = [s.get("id") for s in sections]
links = [a.get("href") for a in document.findall(".//nav//a")]
assert len(sections) == 13, f"{len(sections)} sections"
assert links == ["#" + i for i in ids], "the contents link every section"
assert ids[0] == "editorial", ids[0]
expected = [int(n) for n in sys.argv[2:]]
lines = ["".join(s.find("pre").itertext()).count("\n") for s in sections]
assert lines == expected, f"lines on screen {lines}, expected {expected}"
print("html sections:", ", ".join(ids))
PY
echo "$((14 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
