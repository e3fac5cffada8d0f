#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows program's sound under wine64, through SDL's disk audio driver, which writes what
# the program plays to a file at the pace it plays: a few seconds of the intro tune (16-bit mono
# at 44100 Hz), then, after Escape, a few of the reader's tune (stereo); each must be audible,
# not silence and not a stuck level. Prints the levels sox measures.
#   tests/windows/windows_sound.sh PROGRAMS_DIR OUT_DIR
#   WINE64, WINEPREFIX as tests/windows/check_windows.sh sets them
set -u
here=$(cd "$(dirname "$0")" && pwd)
programs=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
source "$here/../e2e/xvfb_helpers.bash" "$programs"
source "$here/wine_helpers.bash" "$out/wine.log"
export SDL_AUDIODRIVER=disk
SDL_DISKAUDIOFILE=$("$WINE64" winepath -w "$out/played.raw" 2>/dev/null)
export SDL_DISKAUDIOFILE
rm -f "$out/played.raw"

# RMS and peak of a raw recording, and its spread: a tune moves, a stuck output does not.
levels() {  # file channels
  sox -t raw -r 44100 -e signed -b 16 -c "$2" "$1" -n stat 2>&1 |
    awk -F: '/RMS     amplitude/ {rms=$2} /Maximum amplitude/ {max=$2} /Minimum amplitude/ {min=$2}
             END {printf "rms %.4f max %.4f min %.4f\n", rms, max, min}'
}
audible() {  # "rms R max X min N": loud enough, and swinging both ways
  awk '{ exit !($2 > 0.01 && $4 > 0.05 && $6 < -0.05) }' <<<"$1"
}

start_wine_screen
start_magazine
sleep 4
cp "$out/played.raw" "$out/intro.raw"
hold_key Escape
sleep 4
cp "$out/played.raw" "$out/reader.raw"
hold_key Escape
status=$(exit_status_within 10)

intro=$(levels "$out/intro.raw" 1)
reader=$(levels "$out/reader.raw" 2)
echo "  intro tune, $(stat -c %s "$out/intro.raw") bytes: $intro"
echo "  reader tune, $(stat -c %s "$out/reader.raw") bytes: $reader"
audible "$intro" || fail "the intro tune is not audible"
audible "$reader" || fail "the reader's tune is not audible"
[ "$status" = 0 ] || fail "Escape in the reader ended it with status $status"
