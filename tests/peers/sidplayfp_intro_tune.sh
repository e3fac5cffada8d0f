#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The sidplayfp player, independent of our bindings, plays the intro tune's third song: it
# names the tune, selects song 3 of 4, and writes 20 seconds of sound that is not silence.
set -u
src=${2:-$(dirname "$0")/../..}
tune=$1/generated/assets/intro.sid  # the image the build assembled and embeds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! sidplayfp -w"$work/song3.wav" -t20 -o3 "$tune" >"$work/log" 2>&1; then
  echo "sidplayfp failed on $tune:"
  cat "$work/log"
  exit 1
fi
status=0
tr '\r' '\n' <"$work/log" >"$work/info"
for want in 'Title *: Vellorix 25 Intro' 'Author *: Quodlibet' 'tune 3/4'; do
  if ! grep -q "$want" "$work/info"; then
    echo "sidplayfp's report lacks \"$want\":"
    cat "$work/info"
    status=1
  fi
done
length=$(soxi -D "$work/song3.wav")
rms=$(sox "$work/song3.wav" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
if ! awk -v l="$length" 'BEGIN { exit !(l >= 19.9 && l <= 20.1) }'; then
  echo "expected 20 seconds of sound, got $length"
  status=1
fi
if ! awk -v r="$rms" 'BEGIN { exit !(r > -40) }'; then
  echo "the third song is nearly silent: RMS $rms dB"
  status=1
fi
exit $status
