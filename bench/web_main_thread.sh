#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# How busy the web edition keeps the page's main thread in the intro and the reader, per frame
# and as a share of it, and what the page transfers: the page in build-web/ (tools/build_web.sh)
# in Debian's headless Chromium, SECONDS of each (default 10).
#   bash bench/web_main_thread.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/vellorix.html ] || { echo "no build-web/vellorix.html: run tools/build_web.sh first" >&2; exit 1; }
bash tests/web/browser_driver.sh build-web-check
NODE_PATH=$PWD/build-web-check/node_modules node bench/web_main_thread.js build-web "${1:-10}"
