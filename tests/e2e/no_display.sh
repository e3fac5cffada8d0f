#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# With no X display to reach the magazine ends at once with status 255 (-1) and plays nothing.
set -u
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
DISPLAY=:97531 timeout 20 "$build_dir/vellorix" >"$work/log" 2>&1
status=$?
[ "$status" = 255 ] || { echo "FAIL: exit status $status, expected 255"; cat "$work/log"; exit 1; }
[ ! -e "$work/sound.raw" ] || { echo "FAIL: sound was started"; exit 1; }
echo "passed"
