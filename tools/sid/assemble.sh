#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Assembles the intro tune from intro_tune.a (and the files it includes) with acme into a PSID
# image; the build runs it every time. Errors read `file:line: message`.
set -u
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: tools/sid/assemble.sh OUTPUT.sid [MUSIC_DIR]"
  echo
  echo "Assembles MUSIC_DIR/intro_tune.a (assets/music/ of this tree by default) with acme into"
  echo "OUTPUT.sid; a fault or a warning is printed as file:line: message and nothing is written."
  exit 0
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
[ -n "${1:-}" ] || { echo "usage: tools/sid/assemble.sh OUTPUT.sid [MUSIC_DIR] (see --help)" >&2; exit 2; }
out=$1
case $out in /*) ;; *) out=$PWD/$out ;; esac
music=$(cd "${2:-$root/assets/music}" && pwd) || exit 1
# Messages name the sources as the caller sees them: relative to where it runs when below it.
shown=$(realpath --relative-to="$PWD" "$music")
case $shown in ../*) shown=$music ;; esac
cd "$music" || exit 1
# acme --msvc writes `file(line) : Error (Zone name): message`.
tidy() {
  sed -E -e 's#^([^(]+)\(([0-9]+)\) : ([A-Za-z ]+) \([^)]*\): #'"$shown"'/\1:\2: \L\3\E: #' \
    -e 's#: warning: \.\.\.called from here\.$#: note: the macro was used here#' "$1" >&2
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! acme --msvc -f plain -o "$out.part" intro_tune.a >"$log" 2>&1; then
  tidy "$log"
  rm -f "$out.part"
  exit 1
fi
if [ -s "$log" ]; then
  tidy "$log"
  rm -f "$out.part"
  echo "$shown/intro_tune.a:1: the tune assembles with warnings; mend them first" >&2
  exit 1
fi
mv "$out.part" "$out"
