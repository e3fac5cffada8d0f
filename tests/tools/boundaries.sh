#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The house's walls hold: only platform/ includes SDL2, libxmp, the SID libraries (libsidplayfp
# on the desktop, libsidplay2 in the browser and on Windows), emscripten's headers or Windows's
# (and, of Windows's, the exporter's Windows file output besides; bench/trivial_window.cpp, the
# plain SDL2 program the magazine is measured against, and bench/scale_bench.cpp, which times the
# window kit's scale beside SDL's own, are none of the magazine); no .cpp file
# declares another unit's global with `extern`; and includes run one way, down the layers:
#   program/  ->  controls/  ->  reader/, intro/, music/  ->  gfx/  ->  assets
# with platform.h below them all. The content core (what the editions need) stays off the
# platform altogether.
set -u
src=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
cd "$src" || exit 1
status=0
complain() {
  echo "$1"
  echo "$2"
  status=1
}

stray=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.a-zA-Z0-9]*\.h|xmp\.h|sidplayfp/|sidplay/|emscripten[./])' \
  --include='*.h' --include='*.cpp' --exclude=trivial_window.cpp --exclude=scale_bench.cpp program gfx reader controls intro music tools tests bench 2>/dev/null)
[ -n "$stray" ] && complain "only platform/ may include SDL2, libxmp, SID library or emscripten headers:" "$stray"
windows=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(windows|io)\.h>' \
  --include='*.h' --include='*.cpp' program gfx reader controls intro music tools tests bench 2>/dev/null |
  grep -v '^tools/export/edition_output_windows\.cpp:')
[ -n "$windows" ] && complain "only platform/ and the exporter's Windows file output may include Windows headers:" "$windows"

externs=$(grep -rnE '^[[:space:]]*extern[[:space:]]' --include='*.cpp' program gfx reader controls intro music platform 2>/dev/null)
[ -n "$externs" ] && complain "globals are declared extern only in their unit's header:" "$externs"

# folder: the folders its files may include besides its own
allowed() {
  case $1 in
    controls) echo "reader intro music gfx platform assets" ;;
    reader|intro|music) echo "gfx platform assets reader" ;;
    gfx) echo "assets" ;;
    platform) echo "platform" ;;
  esac
}
for folder in controls reader intro music gfx platform; do
  ok=" $folder $(allowed $folder) "
  while IFS= read -r hit; do
    [ -z "$hit" ] && continue
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$hit")
    case $ok in *" $target "*) ;; *) complain "$folder/ may not include $target/ (the layers run the other way):" "$hit" ;; esac
  done < <(grep -rnE '^#include "[^/"]+/' --include='*.h' --include='*.cpp' "$folder")
done
# reader/, intro/ and music/ sit side by side: none includes another.
side=$(grep -rnE '^#include "(intro|music)/' reader; grep -rnE '^#include "(reader|music)/' intro; grep -rnE '^#include "(reader|intro)/' music)
[ -n "$side" ] && complain "reader/, intro/ and music/ do not include each other:" "$side"

core="gfx/colours.cpp music/tune_table.cpp reader/content.cpp reader/headings.cpp"
for file in $core; do
  hits=$(grep -nE '^#include "(platform|program|controls|intro)/' "$file" "${file%.cpp}.h")
  [ -n "$hits" ] && complain "the content core links without the platform; $file may not include:" "$hits"
done
exit $status
