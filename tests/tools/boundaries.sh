#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The walls the build cannot hold. The folders' layers are the build's: every folder is a
# library that shows only its own headers (cmake/vellorix.cmake), so an include against the
# layers does not compile and the exporter, which links no platform, does not link when the
# content core calls one. What is left for this check:
# - only platform/ includes SDL2, libxmp, the SID libraries (libsidplayfp on the desktop,
#   libsidplay2 in the browser and on Windows) or emscripten's headers, which lie on the
#   system's include path for every file; of Windows's headers, the exporter's Windows file
#   output besides; bench/trivial_window.cpp, the plain SDL2 program the magazine is measured
#   against, and bench/scale_bench.cpp, which times the window kit's scale beside SDL's own, are
#   none of the magazine;
# - no .cpp file declares another unit's global with `extern`;
# - no include climbs out of the walls by a relative path ("../controls/menu.h");
# - no target puts the source root itself on its include path, which would open every folder.
set -u
src=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
cd "$src" || exit 1
status=0
complain() {
  echo "$1"
  echo "$2"
  status=1
}
folders="program gfx reader controls intro music tools tests bench"

stray=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.a-zA-Z0-9]*\.h|xmp\.h|sidplayfp/|sidplay/|emscripten[./])' \
  --include='*.h' --include='*.cpp' --exclude=trivial_window.cpp --exclude=scale_bench.cpp $folders 2>/dev/null)
[ -n "$stray" ] && complain "only platform/ may include SDL2, libxmp, SID library or emscripten headers:" "$stray"
windows=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(windows|io)\.h>' \
  --include='*.h' --include='*.cpp' $folders 2>/dev/null |
  grep -v '^tools/export/edition_output_windows\.cpp:')
[ -n "$windows" ] && complain "only platform/ and the exporter's Windows file output may include Windows headers:" "$windows"

externs=$(grep -rnE '^[[:space:]]*extern[[:space:]]' --include='*.cpp' program gfx reader controls intro music platform 2>/dev/null)
[ -n "$externs" ] && complain "globals are declared extern only in their unit's header:" "$externs"

climbing=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*/)?\.\./' --include='*.h' --include='*.cpp' \
  $folders platform 2>/dev/null)
[ -n "$climbing" ] && complain "includes name a folder from the source root, never by climbing out of one:" "$climbing"

open_root=$(grep -rnE 'include_directories\(.*\$\{CMAKE_SOURCE_DIR\}([ )]|$)' --include='CMakeLists.txt' --include='*.cmake' \
  --exclude-dir='build*' . 2>/dev/null)
[ -n "$open_root" ] && complain "no target includes from the source root; give it the folders it links (vellorix_folder_root):" "$open_root"
exit $status
