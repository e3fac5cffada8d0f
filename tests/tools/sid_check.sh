#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The build's PSID check passes the assembled tune and stops each broken header, and each image
# whose code init and play run is not whole 6502 code inside the program, with `file:1: message`
# and a non-zero exit, before the image could be embedded.
set -u
build=$1
src=${2:-$(dirname "$0")/../..}
check=$build/tools/sid/check_sid
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
if ! "$check" "$build/generated/assets/intro.sid" "$work/stamp" 2>"$work/errors" || [ ! -f "$work/stamp" ]; then
  echo "the assembled tune fails its check:"
  cat "$work/errors"
  status=1
fi
# offset (decimal) | bytes to write there (hex) | the message expected
cases=(
  "0|52534944|does not start with \"PSID\""
  "5|01|version 1, the player needs version 2"
  "7|76|the data offset is \\\$0076"
  "8|10|the header gives a load address"
  "12|0005|play \\\$0005 lies outside the program"
  "10|9000|init \\\$9000 lies outside the program"
  "15|02|2 songs; the intro plays the third one"
  "17|05|start song 5 is not one of the songs"
  "21|04|paced by the CIA timer"
  "22|00|the name is empty"
  "54|07|the author holds a byte that is not plain text"
  "119|18|do not ask for the PAL clock alone"
  "119|15|Compute! or PlaySID-only data"
  "120|ff|the free-page fields must be 0"
  "123|01|the reserved bytes"
  "126|ff|the byte at \\\$1000 is no 6502 instruction (\\\$FF) (reached from init)"
  "126|00|the code at \\\$1000 is a BRK"
  "227|4c00e0|the JMP at \\\$1065 goes to \\\$E000, outside the program (reached from play)"
  "126|ad00c0|the instruction at \\\$1000 uses \\\$C000, outside the program"
)
for c in "${cases[@]}"; do
  IFS='|' read -r offset bytes expected <<<"$c"
  cp "$build/generated/assets/intro.sid" "$work/bad.sid"
  printf "$(echo "$bytes" | sed 's/../\\x&/g')" | dd of="$work/bad.sid" bs=1 seek="$offset" conv=notrunc status=none
  rm -f "$work/stamp"
  if "$check" "$work/bad.sid" "$work/stamp" 2>"$work/errors"; then
    echo "byte $offset = $bytes passed the check"
    status=1
  elif ! grep -q "^$work/bad.sid:1: .*$expected" "$work/errors"; then
    echo "byte $offset = $bytes: expected \"$expected\", got:"
    cat "$work/errors"
    status=1
  fi
  if [ -f "$work/stamp" ]; then
    echo "byte $offset = $bytes: a failed check left its stamp"
    status=1
  fi
done
# Cut short inside the header, cut short inside the code, and a program of nothing but $FF.
head -c 100 "$build/generated/assets/intro.sid" >"$work/short.sid"
head -c 300 "$build/generated/assets/intro.sid" >"$work/cut.sid"
{ head -c 126 "$build/generated/assets/intro.sid"; head -c 6064 /dev/zero | tr '\0' '\377'; } >"$work/ff.sid"
for image in short.sid "cut.sid|outside the program, the low pages and the SID (reached from init)" "ff.sid|no 6502 instruction"; do
  IFS='|' read -r name expected <<<"$image"
  if "$check" "$work/$name" "$work/stamp" 2>"$work/errors"; then
    echo "$name passed the check"
    status=1
  elif [ -n "$expected" ] && ! grep -qF "$expected" "$work/errors"; then
    echo "$name: expected \"$expected\", got: $(cat "$work/errors")"
    status=1
  fi
done
exit $status
