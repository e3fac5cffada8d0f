#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The web edition's end-to-end check, after tools/build_web.sh: the desktop program's frames
# under Xvfb, then the page in build-web/ in Debian's headless Chromium, driven by puppeteer-core
# from npm at one exact version, installed here into the check's own folder with no lock file
# (which would record where each package was downloaded from).
#   bash tests/web/check_web.sh [NATIVE_BUILD]   (the one tools/build_web.sh used; default build-web-host)
set -euo pipefail
cd "$(dirname "$0")/../.."
host=${1:-build-web-host}
work=build-web-check
jobs=${JOBS:-$(nproc)}

[ -f build-web/vellorix.html ] || { echo "no build-web/vellorix.html: run tools/build_web.sh first" >&2; exit 1; }
bash tools/install_packages.sh tools/debian-packages.txt tools/debian-test-packages.txt
cmake --build "$host" -j"$jobs" --target vellorix >/dev/null

bash tests/web/browser_driver.sh "$work"
rm -rf "$work/desktop"
bash tests/web/desktop_frames.sh "$host" "$work/desktop"
NODE_PATH=$PWD/$work/node_modules node tests/web/check_page.js build-web "$work/desktop" .
