#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# compose_module: a good score becomes a module with the header fields players rely on, the same
# bytes every time; each kind of bad score fails with file:line: message and no module, and a
# score with several faults has each of them named in one run. check_module passes a tune heard
# at once and names the opening pattern of one that is not.
# $1 = build folder, $2 = source folder.
set -u
tool=$1/tools/module/compose_module
checker=$1/tools/module/check_module
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

good='module "probe"
channels 2
instrument lead "Lead"
  note C-5
  length 0.2
  loop 0.1
  osc square 1 pw 0.3
  decay 0.05
  sustain 0.5
end
instrument kick "Kick"
  note C-2
  length 0.1
  osc sine 1
  pitch 24 0.03
end
pattern a rows 4
  1: @lead C-5 . E-5:v32 ===
  2: kick . kick:A04 .
end
order a a'

# --- the good score
printf '%s\n' "$good" > "$work/good.score"
if ! "$tool" "$work/good.score" "$work/good.xm" 2> "$work/good.err"; then
  fail "the good score was refused: $(cat "$work/good.err")"
else
  "$tool" "$work/good.score" "$work/again.xm"
  cmp -s "$work/good.xm" "$work/again.xm" || fail "composing twice gave different bytes"
  byte() { od -An -tu1 -j "$1" -N 1 "$work/good.xm" | tr -d ' '; }
  word() { echo $(( $(byte "$1") + 256 * $(byte $(( $1 + 1 ))) )); }
  [ "$(head -c 17 "$work/good.xm")" = "Extended Module: " ] || fail "the ID text is wrong"
  [ "$(byte 37)" = 26 ] || fail "byte 37 is not 0x1A"
  [ "$(word 58)" = 260 ] || fail "version is $(word 58), not 0x0104"
  [ "$(word 60)" = 276 ] || fail "header size is $(word 60)"
  [ "$(word 64)" = 2 ] || fail "song length is $(word 64)"
  [ "$(word 66)" = 0 ] || fail "restart position is $(word 66)"
  [ "$(word 68)" = 2 ] || fail "channels $(word 68)"
  [ "$(word 70)" = 1 ] || fail "patterns $(word 70)"
  [ "$(word 72)" = 2 ] || fail "instruments $(word 72)"
  [ "$(word 74)" = 1 ] || fail "flags $(word 74): not the linear table"
  instrument=$(( 336 + 9 + $(word 343) ))
  [ "$(word "$instrument")" = 263 ] || fail "instrument header size $(word "$instrument")"
  [ "$(byte $(( instrument + 225 )))" -ge 2 ] || fail "the first instrument has no volume envelope points"
  [ $(( $(byte $(( instrument + 233 ))) & 1 )) = 1 ] || fail "the volume envelope is off"
  sample=$(( instrument + 263 ))
  [ $(( $(byte $(( sample + 14 ))) & 0x10 )) = 16 ] || fail "the sample is not 16-bit"
  [ $(( $(byte $(( sample + 14 ))) & 3 )) = 1 ] || fail "the looped sample has no forward loop"
  [ "$(byte $(( sample + 17 )))" = 0 ] || fail "the reserved sample byte is not 0"
fi

# --- bad scores: name | expected line | expected words | the change to the good score (sed)
while IFS='|' read -r name line words change; do
  [ -z "$name" ] && continue
  printf '%s\n' "$good" | sed "$change" > "$work/bad.score"
  rm -f "$work/bad.xm"
  if "$tool" "$work/bad.score" "$work/bad.xm" 2> "$work/bad.err"; then
    fail "$name: accepted"
    continue
  fi
  [ -e "$work/bad.xm" ] && fail "$name: left a module behind"
  grep -qF "$work/bad.score:$line: $words" "$work/bad.err" || fail "$name: said '$(cat "$work/bad.err")', wanted line $line: $words"
done <<'CASES'
unknown setting|5|unknown instrument setting 'wobble'|5s/.*/  wobble 3/
short track|18|this track has 3 rows, its pattern 4: 1 more to fill it|18s/===//
phrase past the end|22|this track has 5 rows, its pattern 4: phrase 'hit' plays at rows 3 to 4, past the pattern's last row 3|19s/.*/  2: kick . . *hit/;16a phrase hit\n  kick kick\nend
note past the end|18|this track has 5 rows, its pattern 4: 'C-5' plays at row 4|18s/===/=== C-5/
unknown phrase|19|no phrase named 'beat'|19s/.*/  2: *beat/
F00|19|F00 stops some players|19s/A04/F00/
two-nibble slide|19|a volume slide takes one nibble only|19s/A04/A41/
note before instrument|18|note C-5 comes before any @instrument|18s/@lead //
unknown word|18|'D-9' is no note, rest, key-off or instrument|18s/E-5/D-9/
volume above 64|18|volume 65 is above 64|18s/v32/v65/
silent instrument|11|'kick' renders silence|14s/osc sine 1/osc sine 0/
decay into the loop|3|'lead': attack, hold and decay must end before the loop starts (a loop|8s/0.05/0.15/
pattern never played|21|pattern 'b' is never played|20a pattern b rows 4\nend
instrument never played|11|instrument 'kick' is never played|19s/.*/  2: .4/
bpm out of range|3|31 is outside|2a bpm 31
block without end|17|this pattern has no 'end'|20,21d
order names no pattern|21|the order names 'c'|21s/$/ c/
module name too long|1|the module name has more than 20 characters|1s/probe/a name much too long for it/
unclosed quote|3|this quoted text is never closed|3s/"Lead"/"Lead/
silent loop|3|'lead' decays to silence before its loop|9s/0.5/0/
bad number|4|'C-9' is no note like C-4 or F#2|4s/C-5/C-9/
three faults, the first|4|'C-9' is no note like C-4 or F#2|4s/C-5/C-9/;5s/.*/  wobble 3/;18s/===//
three faults, the second|5|unknown instrument setting 'wobble'|4s/C-5/C-9/;5s/.*/  wobble 3/;18s/===//
three faults, the third|18|this track has 3 rows, its pattern 4|4s/C-5/C-9/;5s/.*/  wobble 3/;18s/===//
CASES
# --- row words: channel 1 of a four-row pattern | the packed bytes of its rows (channel 2 holds
# a kick on row 0 and nothing more, so each row of channel 1 is followed by that channel's cell)
while IFS='|' read -r name words expected; do
  [ -z "$name" ] && continue
  { head -16 "$work/good.score"
    printf 'phrase up\n  C-4 .\nend\npattern a rows 4\n  1: %s\n  2: kick .3\nend\norder a\n' "$words"
  } > "$work/rows.score"
  if ! "$tool" "$work/rows.score" "$work/rows.xm" 2> "$work/rows.err"; then
    fail "$name: refused: $(cat "$work/rows.err")"
    continue
  fi
  size=$(od -An -tu2 -j 343 -N 2 "$work/rows.xm" | tr -d ' ')
  got=$(od -An -tu1 -j 345 -N "$size" "$work/rows.xm" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
  [ "$got" = "$expected" ] || fail "$name: rows are '$got', wanted '$expected'"
done <<'ROWS'
notes, volume, key-off|@lead C-5 . E-5:v32 ===|131 61 1 131 25 2 128 128 135 65 1 48 128 129 97 128
transposed phrases|@lead *up+2 *up-1|131 51 1 131 25 2 128 128 131 48 1 128 128 128
a repeated group|@lead (C-4 .)x2|131 49 1 131 25 2 128 128 131 49 1 128 128 128
a delayed track|>1 @lead C-4 D-4 E-4 F-4|128 131 25 2 131 49 1 128 131 51 1 128 131 53 1 128
an instrument volume|@lead:v20 C-4 . D-4:v40 .|135 49 1 36 131 25 2 128 128 135 51 1 56 128 128 128
a hit and an effect|kick -:A04 @lead C-4 .|131 25 2 131 25 2 152 10 4 128 131 49 1 128 128 128
ROWS
# --- how a tune opens: the good score sounds at once; the same behind two seconds of rests does not
"$checker" "$work/good.score" "$work/good.xm" "$work/good.stamp" 2> "$work/check.err" && [ -s "$work/good.stamp" ] ||
  fail "a tune heard at once was refused: $(cat "$work/check.err")"
sed 's/^order a a$/order hush a/; s/^pattern a rows 4$/pattern hush rows 16\n  1: .16\n  2: .16\nend\npattern a rows 4/' \
  "$work/good.score" > "$work/hush.score"
"$tool" "$work/hush.score" "$work/hush.xm" 2> "$work/hush.err" || fail "the hushed score was refused: $(cat "$work/hush.err")"
if "$checker" "$work/hush.score" "$work/hush.xm" "$work/hush.stamp" 2> "$work/hush.err"; then
  fail "a tune silent for its first second passed"
fi
[ ! -e "$work/hush.stamp" ] || fail "a refused tune got its stamp"
grep -qx "$work/hush.score:17: the tune is hardly heard in its first second (silent, at least -26 dBFS RMS wanted): let pattern hush sound at once, with an instrument struck on row 0, louder or with a shorter attack" "$work/hush.err" ||
  fail "the quiet opening reads: $(cat "$work/hush.err")"
exit $status
