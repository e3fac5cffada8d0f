#!/bin/bash
# The committed modules never drift from their scores: each assets/music/tuneN.xm is byte for
# byte the module the build composes from assets/music/tuneN.score.
# $1 = build folder, $2 = source folder.
set -u
status=0
for n in 1 2 3 4; do
  built=$1/generated/music/tune$n.xm
  committed=$2/assets/music/tune$n.xm
  if ! cmp -s "$built" "$committed"; then
    echo "FAIL: $committed differs from what tune$n.score composes ($built);"
    echo "      rebuild and copy the composed module over the committed one (docs/music.md)"
    status=1
  fi
done
exit $status
