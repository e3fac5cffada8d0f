#!/usr/bin/env bash
# Reassembles the intro tune after an edit of assets/music/intro_tune*.a: writes assets/intro.sid
# (or the file given as $1). Errors read `file:line: message`.
set -u
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: tools/sid/assemble.sh [OUTPUT.sid]"
  echo
  echo "Assembles assets/music/intro_tune.a (and the files it includes) with acme into"
  echo "assets/intro.sid, or OUTPUT.sid; a fault or a warning is printed as file:line: message"
  echo "and nothing is written."
  exit 0
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/assets/intro.sid}
case $out in /*) ;; *) out=$PWD/$out ;; esac
cd "$root/assets/music" || exit 1
# acme --msvc writes `file(line) : Error (Zone name): message`.
tidy() {
  sed -E -e 's#^([^(]+)\(([0-9]+)\) : ([A-Za-z ]+) \([^)]*\): #assets/music/\1:\2: \L\3\E: #' \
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
  echo "assets/music/intro_tune.a:1: the tune assembles with warnings; mend them first" >&2
  exit 1
fi
mv "$out.part" "$out"
