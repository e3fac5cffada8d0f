#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the web edition into build-web/: vellorix.html, the .js and .wasm it loads, the sound
# engine's worklet and code (each .wasm also gzipped, which the page loads where the browser can
# unpack it), nothing from elsewhere.
# Installs what it needs (as root), builds SDL2, libxmp and libsidplay2 with emscripten into a
# cache outside the repo, the native asset tools, and then the magazine.
#
#   bash tools/build_web.sh [NATIVE_BUILD]
#     NATIVE_BUILD         a native build folder whose asset tools to use, brought up to date
#                          (default build-web-host, made with only what the tools need)
#   VELLORIX_WEB_CACHE     where the libraries are kept (default ~/.cache/vellorix-web)
#   JOBS                   parallel jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${JOBS:-$(nproc)}
host=${1:-build-web-host}
tree=build-web-wasm
page=build-web
started=$(date +%s%N)
elapsed() { echo "$(( ($(date +%s%N) - started) / 1000000 )) ms"; }

bash tools/install_packages.sh tools/debian-packages.txt tools/debian-web-packages.txt
# Debian's emscripten runs its JS optimiser under node, which finds Debian's acorn only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export VELLORIX_WEB_CACHE=${VELLORIX_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellorix-web}
prefix=$VELLORIX_WEB_CACHE/prefix
JOBS=$jobs bash tools/web/build_libraries.sh
echo "[web] libraries ready after $(elapsed)"

# The asset tools run at build time, so they are the native ones.
if [ -f "$host/CMakeCache.txt" ]; then
  cmake -S . -B "$host" >/dev/null
else
  cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIX_TESTS=OFF -DVELLORIX_BENCH=OFF >/dev/null
fi
# The exporter writes the text edition the page's contents are made of; the icon is the desktop's.
cmake --build "$host" -j"$jobs" --target vellorix_asset_tools vellorix-export vellorix_icon >/dev/null
echo "[web] native asset tools ready after $(elapsed)"

# The toolchain file finds libraries under CMAKE_FIND_ROOT_PATH only, so the prefix is named. A
# tree made against another library cache keeps that one's paths, so it is made afresh.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
if [ "$(cat "$tree/library_prefix.txt" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$tree"
  mkdir -p "$tree"
  echo "$prefix" >"$tree/library_prefix.txt"
fi
emcmake cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DVELLORIX_ASSET_TOOLS="$root/$host/vellorix_asset_tools.cmake" -DVELLORIX_EXPORTER="$root/$host/tools/export/vellorix-export" \
  -DVELLORIX_ICON="$root/$host/editions/vellorix.png" \
  -DVELLORIX_PAGE_DIR="$root/$page" >/dev/null
cmake --build "$tree" -j"$jobs"
echo "[web] page built after $(elapsed)"

# What a reader downloads: each part as it is and gzipped; the page itself fetches the gzipped
# twin of its code and text where the browser can unpack it, and its service worker keeps all.
loaded=0
for f in vellorix.html vellorix.js vellorix.wasm vellorix-sound.js vellorix-sound.wasm vellorix-text.json \
         vellorix-worker.js vellorix.webmanifest vellorix.png vellorix-192.png vellorix-512.png; do
  raw=$(stat -c %s "$page/$f")
  packed=$(gzip -9nc "$page/$f" | wc -c)
  printf '[web] %-20s %9d bytes, %8d gzipped\n' "$f" "$raw" "$packed"
  if [ -f "$page/$f.gz" ]; then loaded=$((loaded + $(stat -c %s "$page/$f.gz"))); else loaded=$((loaded + raw)); fi
done
echo "[web] the page loads $loaded bytes; open $page/vellorix.html through a local server (see README)"
