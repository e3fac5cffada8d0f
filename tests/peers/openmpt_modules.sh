#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# An independent player reads the four embedded modules: openmpt123 loads and renders each
# without a warning or error, finds the channels, patterns and instruments we wrote, plays at
# least 90 seconds before the song ends, and the rendered audio is neither silent nor clipped.
# $1 = build folder, $2 = source folder.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

for n in 1 2 3 4; do
  module=$build/generated/music/tune$n.xm
  [ -s "$module" ] || { fail "tune$n: $module was not built"; continue; }
  cp "$module" "$work/tune$n.xm"
  log=$work/tune$n.log
  (cd "$work" && openmpt123 --batch --render --force --no-float "tune$n.xm") > "$log" 2>&1 < /dev/null
  tr '\r' '\n' < "$log" > "$log.lines"
  if grep -qiE 'warn|error|invalid|truncat' "$log.lines"; then
    fail "tune$n: openmpt123 complained:"; grep -iE 'warn|error|invalid|truncat' "$log.lines"
  fi
  field() { grep -E "^$1" "$log.lines" | head -1 | sed 's/.*: *//'; }
  [ "$(field 'Type')" = "xm (FastTracker 2 v1.04)" ] || fail "tune$n: type is '$(field 'Type')'"
  [ "$(field 'Channels')" -ge 8 ] 2>/dev/null || fail "tune$n: channels '$(field 'Channels')'"
  [ "$(field 'Patterns')" -ge 12 ] 2>/dev/null || fail "tune$n: patterns '$(field 'Patterns')'"
  [ "$(field 'Instruments')" -ge 6 ] 2>/dev/null || fail "tune$n: instruments '$(field 'Instruments')'"
  wav=$work/tune$n.xm.wav
  [ -s "$wav" ] || { fail "tune$n: nothing rendered"; continue; }
  seconds=$(soxi -D "$wav" 2>/dev/null)
  awk -v s="$seconds" 'BEGIN { exit !(s >= 90) }' || fail "tune$n: renders $seconds s, fewer than 90"
  stats=$(sox "$wav" -n stats 2>&1)
  peak=$(echo "$stats" | awk '/^Pk lev dB/ { print $4 }')
  rms=$(echo "$stats" | awk '/^RMS lev dB/ { print $4 }')
  awk -v p="$peak" 'BEGIN { exit !(p < -0.1) }' || fail "tune$n: peak $peak dB, the mix clips"
  awk -v r="$rms" 'BEGIN { exit !(r > -35) }' || fail "tune$n: RMS $rms dB, nearly silent"
  echo "tune$n: $seconds s, peak $peak dB, RMS $rms dB"
done
exit $status
