#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The staff's edits of an issue, rehearsed: a copy of the assets with a word of a paragraph
# changed and a trainer count in the release log raised is built like any issue, and the whole
# test suite passes on it. The suite must follow the assets, not remember this issue's contents.
# (The next issue's number comes with the carry; tests/rehearsal is that next issue.)
# Usage: edited_copy_check.sh [BUILD_DIR] (default build-edited)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-edited}
copy=$build/assets-copy
rm -rf "$copy"
mkdir -p "$build"
cp -r assets "$copy"

# A paragraph: the first word of five or more small letters (not a palindrome) in the first running-text line of
# a section is written backwards (the same length, so every page keeps its shape).
sections=("$copy"/sections/*.txt)
section=${sections[0]}
line=$(grep -m1 -n '^[A-Za-z]' "$section" | cut -d: -f1)
word='' new=''
# Words inside a figure ({issue}, {points:Quillmarsh}) are the desk's names, not prose: they are passed over.
for candidate in $(sed -n "${line}p" "$section" | sed 's/{[^}]*}//g' | grep -oE '\b[a-z]{5,}\b'); do
  new=$(echo "$candidate" | rev)
  [ "$new" != "$candidate" ] && { word=$candidate; break; }
done
[ -n "$word" ] || { echo "edited copy: no running-text word to change in $section"; exit 1; }
perl -pi -e 's/(?<![{:|\w])'"$word"'(?![}:|\w])/'"$new"'/ if $. == '"$line" "$section"

# A chart line: the first release with a working trainer gets one option more.
log=$copy/desk/releases.txt
release=$(grep -m1 -nE '^[0-9].*\| *release *\| *[0-9]+ *(\||$)' "$log" | cut -d: -f1)
perl -pi -e 's/(\|\s*release\s*\|\s*)(\d+)/$1.($2+1)/e if $. == '"$release" "$log"

echo "edited copy: '$word' is now '$new' in $(basename "$section"):$line; release log line $release" \
  "now reads: $(sed -n "${release}p" "$log")"

jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIX_ASSETS="$PWD/$copy" > /dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"

# The edits reached what the build makes.
grep -qr -- "$new" "$build/editions/text" || { echo "edited copy: '$new' is not in the text edition"; exit 1; }
echo "edited copy: passed"
