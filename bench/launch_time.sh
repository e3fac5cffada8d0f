#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# How soon the magazine shows its first frame: starts it RUNS times on a private black Xvfb
# screen and prints each time from launch to the first lit pixel, then the fastest, median and
# slowest. Usage: bench/launch_time.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-7}
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"${TMPDIR:-/tmp}/launch-display.$$" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "${TMPDIR:-/tmp}/launch-display.$$"' EXIT
for _ in $(seq 100); do [ -s "${TMPDIR:-/tmp}/launch-display.$$" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "${TMPDIR:-/tmp}/launch-display.$$")"
SDL_AUDIODRIVER=dummy "$build/bench/launch_timer" --runs "$runs" "$build/vellorix"
