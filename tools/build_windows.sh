#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Windows edition into build-windows/: vellorix.exe (the magazine, one self-contained
# windowed program), vellorix-export.exe (the exporter, a console program) and
# vellorix-N-windows.zip, what a reader downloads. Installs what it needs (as root), builds
# SDL2, libxmp and libsidplay2 with mingw-w64 into a cache outside the repo, the native asset
# tools, exporter and program (the zip's editions and README come from them), then the programs.
#
#   bash tools/build_windows.sh [NATIVE_BUILD]
#     NATIVE_BUILD             a native build folder whose tools to use, brought up to date
#                              (default build-windows-host, made without tests and benchmarks)
#   VELLORIX_WINDOWS_CACHE     where the libraries are kept (default ~/.cache/vellorix-windows)
#   JOBS                       parallel jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${JOBS:-$(nproc)}
host=${1:-build-windows-host}
tree=build-windows-tree
out=build-windows
started=$(date +%s%N)
elapsed() { echo "$(( ($(date +%s%N) - started) / 1000000 )) ms"; }

bash tools/install_packages.sh tools/debian-packages.txt tools/debian-windows-packages.txt
export VELLORIX_WINDOWS_CACHE=${VELLORIX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellorix-windows}
prefix=$VELLORIX_WINDOWS_CACHE/prefix
JOBS=$jobs bash tools/windows/build_libraries.sh
echo "[windows] libraries ready after $(elapsed)"

# The asset tools run at build time, so they are the native ones; the native exporter writes
# the zip's editions, and the native program's --help its list of keys and options.
if [ -f "$host/CMakeCache.txt" ]; then
  cmake -S . -B "$host" >/dev/null
else
  cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIX_TESTS=OFF -DVELLORIX_BENCH=OFF >/dev/null
fi
cmake --build "$host" -j"$jobs" --target vellorix_asset_tools vellorix-export vellorix vellorix_icon >/dev/null
echo "[windows] native tools ready after $(elapsed)"

# A tree made against another library cache keeps that one's paths, so it is made afresh.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
if [ "$(cat "$tree/library_prefix.txt" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$tree"
  mkdir -p "$tree"
  echo "$prefix" >"$tree/library_prefix.txt"
fi
# The program's icon: the desktop's 64 x 64 PNG in an .ico of one image (Windows reads PNG
# images in icons): a header, one directory entry, the PNG.
little_endian_32() { printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"; }
png=$host/editions/vellorix.png
{ printf '\0\0\1\0\1\0\100\100\0\0\1\0\40\0'; little_endian_32 "$(stat -c %s "$png")"; little_endian_32 22; cat "$png"; } >"$tree/icon.new"
# Rewritten only when it changes, so an unchanged icon links nothing again.
if cmp -s "$tree/icon.new" "$tree/vellorix.ico"; then rm "$tree/icon.new"; else mv "$tree/icon.new" "$tree/vellorix.ico"; fi

cmake -S . -B "$tree" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DVELLORIX_WINDOWS_PREFIX="$prefix" -DVELLORIX_WINDOWS_ICON="$root/$tree/vellorix.ico" \
  -DVELLORIX_ASSET_TOOLS="$root/$host/vellorix_asset_tools.cmake" -DVELLORIX_WINDOWS_DIR="$root/$out" >/dev/null
cmake --build "$tree" -j"$jobs"
echo "[windows] programs built after $(elapsed)"

# What a reader downloads: one folder with the two programs, the README and the licences in
# Windows line ends, and both editions as the exporter writes them. The README's keys and
# options are the program's own --help. Every entry is dated the issue's release day, so the
# same sources make the same zip.
number=$(sed -n 's/^number: //p' assets/issue.txt)
title=$(sed -n 's/^title: //p' assets/issue.txt)
released=$(sed -n 's/^released: //p' assets/issue.txt)
folder=vellorix-$number
stage=$tree/zip/$folder
zip=$out/vellorix-$number-windows.zip
rm -rf "$tree/zip" "$zip"
mkdir -p "$stage"
cp "$out/vellorix.exe" "$out/vellorix-export.exe" "$stage/"
"$host/tools/export/vellorix-export" --html "$stage/vellorix-$number.html"
"$host/tools/export/vellorix-export" --text "$stage/text"
help=$("$host/vellorix" --help | sed 's/^/  /; s/ *$//')
awk -v title="$title" -v number="$number" -v help="$help" -v sdl2="$(pkg-config --modversion sdl2)" \
  -v xmp="$(pkg-config --modversion libxmp)" -v sidplay="$(pkg-config --modversion libsidplay2)" \
  '{ gsub(/\{title\}/, title); gsub(/\{number\}/, number); gsub(/\{sdl2_version\}/, sdl2)
     gsub(/\{xmp_version\}/, xmp); gsub(/\{sidplay_version\}/, sidplay)
     if ($0 == "{help}") print help; else print }' \
  platform/windows/zip_readme.txt | sed 's/$/\r/' >"$stage/README.txt"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
# The licences of the libraries built in that are not the programs' own.
mkdir -p "$stage/licences"
for licence in "$prefix"/share/licences/*.txt; do
  sed 's/\r*$/\r/' "$licence" >"$stage/licences/$(basename "$licence")"
done
find "$tree/zip" -exec touch -h -d "$released 00:00:00 UTC" {} +
(cd "$tree/zip" && find "$folder" | LC_ALL=C sort | TZ=UTC zip -q -X -9 "$root/$zip" -@)
echo "[windows] $(stat -c %s "$out/vellorix.exe") bytes vellorix.exe, $(stat -c %s "$out/vellorix-export.exe") bytes vellorix-export.exe"
echo "[windows] $zip: $(stat -c %s "$zip") bytes, after $(elapsed)"
