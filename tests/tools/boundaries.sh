#!/usr/bin/env bash
# The platform boundary and global ownership hold: only platform/ includes SDL2, libxmp or
# libsidplayfp, and no .cpp file declares another unit's global with `extern`.
set -u
src=${2:-$(dirname "$0")/../..}
cd "$src" || exit 1
status=0
stray=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.a-zA-Z0-9]*\.h|xmp\.h|sidplayfp/)' \
  --include='*.h' --include='*.cpp' --include='*.hpp' --include='*.cc' . | grep -v '^\./platform/' | grep -v '^\./build')
if [ -n "$stray" ]; then
  echo "only platform/ may include SDL2, libxmp or libsidplayfp headers:"
  echo "$stray"
  status=1
fi
externs=$(grep -rnE '^[[:space:]]*extern[[:space:]]' --include='*.cpp' frame gfx reader controls intro platform 2>/dev/null)
if [ -n "$externs" ]; then
  echo "globals are declared extern only in their unit's header:"
  echo "$externs"
  status=1
fi
exit $status
