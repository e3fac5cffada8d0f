#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The intro tune assembles from assets/music/intro_tune*.a into the very image the build
# embeds; and a broken score fails with `file:line: message`.
set -u
src=${2:-$(dirname "$0")/../..}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
if ! bash "$src/tools/sid/assemble.sh" "$work/intro.sid" 2>"$work/errors"; then
  echo "the tune does not assemble:"
  cat "$work/errors"
  exit 1
fi
build=$1
if ! cmp -s "$work/intro.sid" "$build/generated/assets/intro.sid"; then
  echo "the build's intro.sid is not what assets/music/intro_tune.a assembles to"
  status=1
fi
# A copy of the sources with one fault each must fail and point at the right line.
cases=(
  "intro_tune_score.a|s/+n C6, 16/+n C6, 40/|assets/music/intro_tune_notation.a:[0-9]+: error: .*a duration is 1..32 rows"
  "intro_tune_score.a|s/+song 6, main_voice1/+song 9, main_voice1/|assets/music/intro_tune_notation.a:[0-9]+: error: .*a song plays 1..7 frames a row"
  "intro_tune_sounds.a|s/^w_hat       +wa \\\$81, As7/w_hat       +w \\\$ff, 0/|assets/music/intro_tune_notation.a:[0-9]+: error: .*jump of a wave program"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file edit expected <<<"$c"
  rm -rf "$work/copy"
  mkdir -p "$work/copy/assets/music" "$work/copy/tools/sid"
  cp "$src"/assets/music/intro_tune*.a "$work/copy/assets/music/"
  cp "$src/tools/sid/assemble.sh" "$work/copy/tools/sid/"
  sed -i "$edit" "$work/copy/assets/music/$file"
  if cmp -s "$work/copy/assets/music/$file" "$src/assets/music/$file"; then
    echo "the fault \"$edit\" did not apply to $file"
    status=1
    continue
  fi
  if bash "$work/copy/tools/sid/assemble.sh" "$work/copy/out.sid" 2>"$work/errors"; then
    echo "the fault \"$edit\" in $file assembled without an error"
    status=1
  elif ! grep -Eq "$expected" "$work/errors"; then
    echo "the fault \"$edit\" in $file gave:"
    cat "$work/errors"
    status=1
  fi
done
exit $status
