#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The asset tools are one family: root-relative includes, output only through tools/common,
# and every tool answers --help, a wrong call with one usage line (exit 2), and a missing file
# with a message whose path is relative to where it runs (exit 1).
set -u
build=$(cd "${1:-build}" && pwd)
src=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
cd "$src" || exit 1
status=0
complain() {
  echo "$1"
  echo "$2"
  status=1
}

# The asset tools include by paths from the source root, and print only through tools/common.
local_includes=$(grep -rnE '^#include "[^/"]+"' --include='*.h' --include='*.cpp' tools)
[ -n "$local_includes" ] && complain "tools include by root-relative paths (\"tools/background/canvas.h\"):" "$local_includes"
family=(tools/common tools/export/editions.cpp tools/export/text_edition.cpp tools/export/html_edition.cpp
        tools/export/export_main.cpp tools/preview)  # programs for readers and staff, not asset tools
own_output=$(grep -rnE 'fprintf|std::cerr|std::ofstream|std::exit' --include='*.h' --include='*.cpp' tools |
  grep -vE "^($(IFS='|'; echo "${family[*]}"))[/:]")
[ -n "$own_output" ] && complain "asset tools report and write through tools/common:" "$own_output"

# tool | a call naming a missing file in the working folder W, by its absolute path | the message
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
font=$src/assets/background/label_font.txt
tools=(
  "embed/embed_asset|symbol W/none.bin W|none.bin:1: cannot read the asset"
  "content/compile_content|W/none W|none/issue.txt:1: cannot read the issue file"
  "desk/score_month|W/none|none/issue.txt:1: cannot read the issue file"
  "desk/carry_month|W/none W/next|none/issue.txt:1: cannot read the issue file"
  "reader_font/compile_reader_font|W/none.txt W|none.txt:1: cannot read the font source"
  "intro_art/compile_intro_font|W/none.txt W/out.bin|none.txt:1: cannot read the file"
  "intro_art/compile_intro_logo|W/none.bmp W/out.bin|none.bmp:1: cannot read the logo"
  "intro_art/compile_intro_texts|W/none.txt $src/assets/issue.txt W|none.txt:1: cannot read the file"
  "intro_art/paint_intro_logo|W/none.txt W/out.bmp|none.txt:1: cannot read the file"
  "background/paint_background|W/none.txt $font $src/assets/issue.txt $src/assets/contents.txt W/out.bmp|none.txt:1: cannot read the layout"
  "background/check_background|W/none.bmp W/stamp|none.bmp:1: cannot read the bitmap"
  "sid/check_sid|W/none.sid W/stamp|none.sid:1: cannot read the PSID image"
  "module/compose_module|W/none.score W/out.xm|none.score:1: cannot read the score"
  "module/check_module|W/none.score W/none.xm W/stamp|none.xm:1: cannot read the module"
  "export/make_icon|W/none.bin 0 0 8 W/out.png|none.bin:1: not an 800 x 130 logo asset, or the square lies outside it"
)
for entry in "${tools[@]}"; do
  IFS='|' read -r tool call expected <<<"$entry"
  name=${tool#*/}
  exe=$build/tools/$tool
  "$exe" --help >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" != 0 ] || ! head -1 "$work/out" | grep -q "^usage: $name ." || [ "$(wc -l <"$work/out")" -lt 3 ]; then
    complain "$name --help: status $got, expected 0 and its usage and purpose on stdout:" "$(cat "$work/out" "$work/err")"
  fi
  "$exe" >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" != 2 ] || [ "$(wc -l <"$work/err")" != 1 ] || ! grep -q "^usage: $name .* (see --help)$" "$work/err"; then
    complain "$name without arguments: status $got, expected 2 and one usage line:" "$(cat "$work/err")"
  fi
  (cd "$work" && "$exe" ${call//W/$work} >/dev/null 2>err)
  got=$?
  if [ "$got" != 1 ] || ! grep -qxF "$expected" "$work/err" || grep -q '^/' "$work/err"; then
    complain "$name on a missing file: status $got, expected 1 and '$expected' (paths relative):" "$(cat "$work/err")"
  fi
done
for script in "bash tools/sid/assemble.sh" "bash tools/reader_font/sample.sh" "python3 tools/reader_font/author_font.py"; do
  $script --help >"$work/out" 2>&1 && grep -q "^usage: " "$work/out" || complain "$script --help:" "$(cat "$work/out")"
done
exit $status
