#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The inputs that once crashed, hung, flooded or misled a tool (tests/fuzz/regressions, the fuzz
# targets' inputs) given to the tools themselves: each is refused with status 1 and
# `file:line: message`, within a minute, in at most 60 lines, with no control or bidirectional
# character printed raw, and with the message that names its fault. A file whose first byte
# chooses where the input goes (the targets that take several files) is put there.
set -u
build=$1
src=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
regressions=$src/tests/fuzz/regressions
tools=$build/tools
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$1]: $2"; failures=$((failures + 1)); }

# target/file | what its message says
cases=(
  "module/refused-end-line.score|'end' takes 0 value(s)"
  "module/found-by-fuzzing.score|'end' takes 0 value(s)"
  "module/huge-volume.score|volume 99999999999 is above 64"
  "module/huge-transposition.score|'*p+99999999999': a transposition moves 0 to 95 semitones"
  "module/transposition-wraps.score|'*min+2147483647': a transposition moves 0 to 95 semitones"
  "module/runaway-repeat.score|this track runs past 4096 rows"
  "module/runaway-silent-repeat.score|steps to expand here"
  "intro_texts/scroll-2147483647.txt|2147483647 spaces is outside 0..200"
  "intro_texts/scroll-99999999999.txt|99999999999 spaces is outside 0..200"
  "intro_texts/line-99999999999.txt|line 99999999999 does not exist"
  "logo/no-blocks.txt|'U+001B' is not a block"
  "fonts/huge-code|code 99999999999 is outside 32..95"
  "fonts/heading-flood|more faults in this file, not shown"
  "fonts/reader-huge-numbers|'palette' takes an entry 0..255"
  "content/issue-number-wraps|the number is a whole number 1..999, not '4294967321'"
  "content/bidirectional-section|character U+202E has no code page 437 form"
  "desk/place-999999|'Cobble Owl' has place 999999; copy the places from the previous issue's chart again"
  "desk/bidirectional-group|character U+202E has no code page 437 form"
  "sid/truncated-300.sid|outside the program, the low pages and the SID (reached from init)"
  "sid/program-all-ff.sid|no 6502 instruction (\$FF)"
)

# The input without its first byte, for the targets where that byte chooses the file.
body() { tail -c +2 "$1" >"$2"; }
choice() { head -c 1 "$1"; }
# The fuzz targets' own small issue, whose files the inputs stand in for.
fixture=$src/tests/fuzz/issue
issue_copy() {
  rm -rf "$work/assets" && cp -r "$fixture" "$work/assets"
}

# A tool may take 1 GiB, so one that would build a huge string or table fails here instead of
# slowing the machine: an address-space limit, or for a sanitized tool (AddressSanitizer
# reserves far more address space) its allocator's own limit.
memory_limit="ulimit -v 1048576"
if ldd "$tools/module/compose_module" | grep -q libasan; then
  memory_limit=:
  export ASAN_OPTIONS=${ASAN_OPTIONS:-}:max_allocation_size_mb=1024
fi

# Runs the tool a case's input is for, its messages into $work/err.
run_case() {  # target file
  local input=$2 out=$work/out
  mkdir -p "$out"
  eval "$memory_limit"
  case $1 in
    module) timeout 60 "$tools/module/compose_module" "$input" "$out/tune.xm" ;;
    intro_texts) timeout 60 "$tools/intro_art/compile_intro_texts" "$input" "$fixture/issue.txt" "$out" ;;
    logo) timeout 60 "$tools/intro_art/paint_intro_logo" "$input" "$out/logo.bmp" ;;
    sid) timeout 60 "$tools/sid/check_sid" "$input" "$out/stamp" ;;
    fonts)
      body "$input" "$work/font.txt"
      case $(choice "$input") in
        0) timeout 60 "$tools/intro_art/compile_intro_font" "$work/font.txt" "$out/font.bin" ;;
        2) issue_copy && mkdir -p "$work/assets/fonts" && mv "$work/font.txt" "$work/assets/fonts/block_letters.txt"
           timeout 60 "$tools/content/compile_content" "$work/assets" "$out" ;;
        *) timeout 60 "$tools/reader_font/compile_reader_font" "$work/font.txt" "$out" ;;
      esac ;;
    layout)
      body "$input" "$work/layout.txt"
      timeout 60 "$tools/background/paint_background" "$work/layout.txt" "$src/assets/background/label_font.txt" \
        "$fixture/issue.txt" "$fixture/contents.txt" "$out/background.bmp" ;;
    content)
      issue_copy
      local files=("$work/assets/issue.txt" "$work/assets/ticker.txt" "$work/assets/contents.txt"
        "$work/assets/sections"/*.txt)
      body "$input" "${files[$(choice "$input")]}"
      timeout 60 "$tools/content/compile_content" "$work/assets" "$out" "$src/assets/fonts/block_letters.txt" ;;
    desk)
      issue_copy
      local files=(releases standings groups history)
      body "$input" "$work/assets/desk/${files[$(choice "$input")]}.txt"
      timeout 60 "$tools/desk/score_month" "$work/assets" >/dev/null ;;
  esac 2>"$work/err"
}

# The fuzz issue itself compiles clean, so every fault a case or a fuzz input gets is the input's.
mkdir -p "$work/clean"
"$tools/content/compile_content" "$fixture" "$work/clean" "$src/assets/fonts/block_letters.txt" >"$work/err" 2>&1 \
  || fail "the fuzz issue" "it no longer compiles clean: $(head -c 600 "$work/err")"

listed=" "
for entry in "${cases[@]}"; do
  IFS='|' read -r name expected <<<"$entry"
  listed+="$name "
  (run_case "${name%%/*}" "$regressions/$name")
  status=$?
  if [ "$status" != 1 ]; then
    fail "$name" "status $status, expected 1 (refused): $(head -c 600 "$work/err")"
    continue
  fi
  grep -qE '^[^ :]+:[0-9]+(:[0-9]+)?: ' "$work/err" || fail "$name" "no file:line: message: $(head -c 600 "$work/err")"
  [ "$(wc -l <"$work/err")" -le 60 ] || fail "$name" "$(wc -l <"$work/err") lines of messages, more than 60"
  LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]\|\xe2\x80[\xaa-\xae]\|\xe2\x81[\xa6-\xa9]' "$work/err" \
    && fail "$name" "a control or bidirectional character printed raw"
  grep -qF -- "$expected" "$work/err" || fail "$name" "expected \"$expected\", got: $(head -c 600 "$work/err")"
done
# Every input in the folder has its case here, so none is kept without being checked.
for file in "$regressions"/*/*; do
  name=${file#"$regressions"/}
  [[ $listed == *" $name "* ]] || fail "$name" "no case in this test for it"
done
echo "$failures failed"
[ "$failures" = 0 ]
