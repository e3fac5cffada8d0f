#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows edition's end-to-end check, after tools/build_windows.sh: the programs in
# build-windows/ run under Debian's wine64 (its prefix inside the check's folder) on Xvfb and
# are held against the native build's: the frames pixel for pixel, the options and their exit
# statuses, the intro tune through SDL's disk audio driver, the exporter's editions byte for byte;
# and what the reader downloads: one zip, no DLL beside the programs.
#   bash tests/windows/check_windows.sh [NATIVE_BUILD]   (the one tools/build_windows.sh used;
#                                                         default build-windows-host)
set -euo pipefail
cd "$(dirname "$0")/../.."
host=${1:-build-windows-host}
programs=build-windows
work=build-windows-check
jobs=${JOBS:-$(nproc)}

[ -f "$programs/vellorix.exe" ] || { echo "no $programs/vellorix.exe: run tools/build_windows.sh first" >&2; exit 1; }
bash tools/install_packages.sh tools/debian-packages.txt tools/debian-test-packages.txt tools/debian-windows-packages.txt
cmake --build "$host" -j"$jobs" --target vellorix vellorix-export >/dev/null

export WINE64=/usr/lib/wine/wine64
export WINEPREFIX=$PWD/$work/wine WINEDEBUG=-all WINEARCH=win64
# No .NET or web runtime to offer: wine would ask to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
mkdir -p "$work"
rm -rf "$work/desktop" "$work/windows" "$work/sound" "$work/out"
mkdir -p "$work/out"
# Wine keeps the registry's user part in user.reg, written out when its server ends: what the
# programs could keep as settings would show there (besides wine's own dates), or as a file in
# the prefix's drive or beside the programs. Each check starts from the user part of a fresh
# prefix, so what an earlier run wrote cannot hide.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w
if [ ! -f "$work/fresh-user.reg" ]; then
  rm -rf "$WINEPREFIX"
  "$WINE64" wineboot -i >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
  cp "$WINEPREFIX/user.reg" "$work/fresh-user.reg"
fi
cp "$work/fresh-user.reg" "$WINEPREFIX/user.reg"
user_settings() { sed -E '/^#time=/d; s/^(\[.*\]) [0-9]+$/\1/' "$1"; }
user_settings "$work/fresh-user.reg" >"$work/out/user-before.reg"
touch "$work/out/before-the-runs"
# One server for the runs without a screen, and wine's own services started once, away from
# every output the check reads: they live as long as the server, and would hold a pipe open.
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
"$WINE64" wineboot </dev/null >/dev/null 2>&1

# From here on every check runs, and the count tells.
set +e
passed=0 failed=0
expect() {  # name ok [detail]
  if [ "$2" = 0 ]; then
    echo "ok   $1${3:+: $3}"
    passed=$((passed + 1))
  else
    echo "FAIL $1${3:+: $3}"
    failed=$((failed + 1))
  fi
}
windows_path() { "$WINE64" winepath -w "$PWD/$1" 2>/dev/null; }
run() { "$WINE64" "$@"; }

# What the reader downloads.
issue=$(sed -n 's/^number: //p' assets/issue.txt)
title=$(sed -n 's/^title: //p' assets/issue.txt)
zip=$programs/vellorix-$issue-windows.zip
[ -f "$zip" ]; expect "the zip is there" $? "$(stat -c %s "$zip" 2>/dev/null) bytes"
listing=$(unzip -Z1 "$zip" 2>/dev/null || true)
dlls=$(grep -ci '\.dll$' <<<"$listing" || true)
for part in vellorix.exe vellorix-export.exe README.txt LICENSE.txt licences/SDL2.txt licences/libxmp.txt \
  "vellorix-$issue.html" text/01-; do
  grep -q "/$part" <<<"$listing"; expect "the zip holds $part" $?
done
[ "$dlls" = 0 ]; expect "no DLL in the zip" $?
imports=$(x86_64-w64-mingw32-objdump -p "$programs/vellorix.exe" | sed -n 's/.*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u | tr '\n' ' ')
stray=$(tr ' ' '\n' <<<"$imports" | grep -v -x -E '(advapi32|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|setupapi|shell32|user32|version|winmm)\.dll|' || true)
[ -z "$stray" ]; expect "vellorix.exe needs only Windows's own DLLs" $? "$imports"
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Subsystem.*(\(.*\))/\1/p'; }
[ "$(subsystem "$programs/vellorix.exe")" = "Windows GUI" ]; expect "vellorix.exe is a windowed program" $?
[ "$(subsystem "$programs/vellorix-export.exe")" = "Windows CUI" ]; expect "vellorix-export.exe is a console program" $?
# Hardened as the Linux programs are, as far as PE goes: the stack protector's and the fortified
# calls' checks linked in (GCC's libssp), the image marked for ASLR and DEP.
for program in vellorix.exe vellorix-export.exe; do
  marks=$(x86_64-w64-mingw32-objdump -p "$programs/$program" | sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p')
  grep -qa 'stack smashing detected' "$programs/$program" && grep -qa 'buffer overflow detected' "$programs/$program" &&
    grep -q DYNAMIC_BASE <<<"$marks" && grep -q HIGH_ENTROPY_VA <<<"$marks" && grep -q NX_COMPAT <<<"$marks"
  expect "$program is hardened (stack protector, fortified calls, ASLR, DEP)" $?
done
unzip -p "$zip" "*/README.txt" | head -n 3 | grep -q $'\r$'; expect "README.txt has Windows line ends" $?

# The options answer without a window.
version=$(run "$programs/vellorix.exe" --version 2>&1); status=$?
[ $status = 0 ] && grep -qx "$title" <<<"${version//$'\r'/}"; expect "--version prints the issue" $? "$(head -n1 <<<"$version" | tr -d '\r')"
run "$programs/vellorix.exe" --help 2>&1 | grep -q '^usage: vellorix'; expect "--help prints the usage" $?
mistake=$(run "$programs/vellorix.exe" --no-such-option 2>&1); status=$?
[ $status = 2 ] && grep -q 'not an option' <<<"$mistake"; expect "a bad option exits 2" $? "status $status"

# The exporter writes what the Linux exporter writes, byte for byte.
linux_export=$host/tools/export/vellorix-export
"$linux_export" --html "$work/out/linux.html" && "$linux_export" --text "$work/out/linux-text"
expect "the Linux exporter writes both editions" $?
run "$programs/vellorix-export.exe" --html "$(windows_path "$work/out/windows.html")"; status=$?
cmp -s "$work/out/linux.html" "$work/out/windows.html"; expect "--html writes the Linux exporter's edition" $? "status $status, $(stat -c %s "$work/out/windows.html" 2>/dev/null) bytes"
run "$programs/vellorix-export.exe" --text "$(windows_path "$work/out/windows-text")" && \
  run "$programs/vellorix-export.exe" --text "$(windows_path "$work/out/windows-text")"  # the second replaces the first
diff -r "$work/out/linux-text" "$work/out/windows-text" >/dev/null; expect "--text writes the Linux exporter's edition, and replaces it" $?
mkdir -p "$work/out/own"; echo mine >"$work/out/own/notes.doc"
refusal=$(run "$programs/vellorix-export.exe" --text "$(windows_path "$work/out/own")" 2>&1); status=$?
[ $status = 1 ] && grep -q 'holds notes.doc' <<<"$refusal" && [ "$(ls "$work/out/own")" = notes.doc ]
expect "--text refuses a folder of other files, untouched" $? "status $status"
refusal=$(run "$programs/vellorix-export.exe" --html NUL 2>&1); status=$?
[ $status = 1 ] && grep -q 'NUL: not a regular file' <<<"$refusal"; expect "--html refuses a device" $? "status $status"
leftovers=$(find "$work/out" -name '*.partial-*' | wc -l)
[ "$leftovers" = 0 ]; expect "the exporter leaves no temporaries" $?

# The frames, then the sound, each on a screen and a wine server of its own.
/usr/lib/wine/wineserver -k
bash tests/web/desktop_frames.sh "$host" "$work/desktop" >/dev/null
bash tests/windows/windows_frames.sh "$programs" "$work/desktop" "$work/windows"; status=$?
expect "the Windows program ran through its steps" $status
[ $status = 0 ] || tail -n 20 "$work/windows/wine.log"
/usr/lib/wine/wineserver -k
geometry=$(cat "$work/windows/geometry.txt" 2>/dev/null || true)
[ "$geometry" = "X=0 Y=0 WIDTH=800 HEIGHT=600 " ]; expect "full screen on the 800 x 600 screen" $? "$geometry"
quit=$(cat "$work/windows/quit-status.txt" 2>/dev/null || true)
[ "$quit" = 0 ]; expect "the quit cross ends it with status 0" $? "status $quit"
python3 tests/windows/compare_frames.py "$work/desktop" "$work/windows" . | sed 's/^/  /'
expect "the frames as on the desktop" "${PIPESTATUS[0]}"
bash tests/windows/windows_sound.sh "$programs" "$work/sound"; status=$?
expect "the intro tune and the reader's sound through the disk audio driver" $status
[ $status = 0 ] || tail -n 20 "$work/sound/wine.log"
/usr/lib/wine/wineserver -k
/usr/lib/wine/wineserver -w
written=$(find "$WINEPREFIX/drive_c" "$programs" -newer "$work/out/before-the-runs" | head -n 5)
user_settings "$WINEPREFIX/user.reg" | diff "$work/out/user-before.reg" - >/dev/null && [ -z "$written" ]
expect "no settings or files written" $? "$written"
bash tests/windows/windows_resume.sh "$programs" "$work/resume" "$issue"; status=$?
expect "--resume keeps the place in the local application data folder" $status
[ $status = 0 ] || tail -n 20 "$work/resume/wine.log"
/usr/lib/wine/wineserver -k

echo "windows: $passed passed, $failed failed"
[ "$failed" = 0 ]
