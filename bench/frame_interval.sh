#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Whether the magazine keeps 60 frames a second: bench/frame_interval.cpp runs its intro and its
# reader for SECONDS each on a private Xvfb screen, first on idle cores, then with every one of
# those cores kept busy by a spinning process of the same priority, and prints the frames a
# second and the interval's median, 99th percentile and maximum for each.
# Usage: bench/frame_interval.sh [BUILD_DIR] [-- MAGAZINE_OPTIONS...]
# Environment: SECONDS_EACH (60), CPUS (the taskset list for the magazine, its X server and the
# load; the machine's last two cores by default), SIZE (800x600).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
shift || true
[ "${1:-}" = "--" ] && shift
seconds=${SECONDS_EACH:-60}
last=$(($(nproc) - 1))
cpus=${CPUS:-$((last > 0 ? last - 1 : 0))-$last}
tool=$build/bench/frame_interval
[ -x "$tool" ] || { echo "frame_interval.sh: $tool is not built (cmake --build $build)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
load_pids=()
finish() {
  for pid in "${load_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
taskset -c "$cpus" Xvfb -displayfd 3 -screen 0 "${SIZE:-800x600}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

run() {  # LABEL [MAGAZINE_OPTIONS...]
  local label=$1
  shift
  for phase in --intro ""; do
    # shellcheck disable=SC2086
    echo "  $label, $(taskset -c "$cpus" "$tool" --seconds "$seconds" $phase "$@" 2>&1 | tail -n1)"
  done
}
echo "frame_interval.sh: ${seconds} s a figure on cores $cpus, load $(cut -d' ' -f1-3 /proc/loadavg)"
run idle "$@"
for core in $(taskset -c "$cpus" sh -c 'grep Cpus_allowed_list /proc/self/status' | awk '{print $2}' | tr ',' ' '); do
  first=${core%-*}
  for c in $(seq "$first" "${core#*-}"); do
    taskset -c "$c" sh -c 'while :; do :; done' &
    load_pids+=($!)
  done
done
run "${#load_pids[@]} spinning" "$@"
