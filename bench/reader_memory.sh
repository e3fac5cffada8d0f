#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# How much memory the reader holds: starts the magazine RUNS times on a private Xvfb screen (in
# a window, without sound), leaves the intro, lets the reader run a second and prints its
# resident set (VmRSS) and peak (VmHWM) from /proc, then the median; and the program's static
# data as the linker laid it out. Usage: bench/reader_memory.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
magazine=$build/vellorix
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" SDL_AUDIODRIVER=dummy

field() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$2/status"; }
for run in $(seq "$runs"); do
  "$magazine" --windowed --mute >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 200); do xdotool search --name "THE VELLORIX" >/dev/null 2>&1 && break; sleep 0.05; done
  sleep 1
  xdotool mousemove 200 300 keydown Escape sleep 0.2 keyup Escape  # held across frames
  sleep 1.5
  echo "run $run: resident $(field VmRSS $pid) kB, peak $(field VmHWM $pid) kB" | tee -a "$work/runs"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
sort -t' ' -k4 -n "$work/runs" | awk -v n="$runs" 'NR == int((n + 1) / 2) { print "median: resident " $4 " kB, peak " $7 " kB" }'
size -A "$magazine" | awk '$1 == ".data" || $1 == ".bss" || $1 == ".rodata" { printf "%-8s %9d bytes\n", $1, $2 }'
