#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# What the whole magazine costs on this machine, beside the least an SDL2 program costs
# (bench/trivial_window.cpp): on a private Xvfb screen of each size it runs
#   the reference   trivial_window through SDL's software framebuffer (X shared memory),
#                   the cheapest presentation path the machine has,
#   the trivial     trivial_window through SDL's default renderer,
#   the magazine    in its intro, then (Escape held) in its reader, on the path it picks,
# one after the other, and prints each one's CPU (share of one core, all its threads; the X
# server's share beside it) over SECONDS, its resident memory at the end, and our figures as
# ratios of the reference's. Then the first lit frame of the reference and the magazine, free and
# pinned to one core (bench/launch_timer.cpp), and its ratio.
#
# Usage: bench/whole_program.sh [BUILD_DIR] [-- MAGAZINE_OPTIONS...]
# Environment: SECONDS_EACH (30), SIZES ("800x600 1920x1080"), LAUNCH_RUNS (9), CPUS (a taskset
# list for every program measured and its X server, e.g. 8-11; unset: no pinning), LAUNCH_CORE
# (the one core of the pinned launch; the first of CPUS, else 0).
# Measure on an idle machine (see `uptime`): other work on the same cores shows in every figure.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
shift || true
[ "${1:-}" = "--" ] && shift
magazine_options=("$@")
seconds=${SECONDS_EACH:-30}
sizes=${SIZES:-800x600 1920x1080}
launch_runs=${LAUNCH_RUNS:-9}
cpus=${CPUS:-}
launch_core=${LAUNCH_CORE:-${cpus%%[-,]*}}
launch_core=${launch_core:-0}
magazine=$build/vellorix
trivial=$build/bench/trivial_window
for tool in "$magazine" "$trivial" "$build/bench/launch_timer"; do
  [ -x "$tool" ] || { echo "whole_program.sh: $tool is not built (cmake --build $build)" >&2; exit 1; }
done
for command in Xvfb xdotool taskset; do
  command -v "$command" >/dev/null || { echo "whole_program.sh: $command is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
subject_pid=
finish() {
  [ -n "$subject_pid" ] && kill "$subject_pid" 2>/dev/null && wait "$subject_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Run in the background by the pid taskset becomes, so kill and /proc reach the program itself.
pinning=()
[ -n "$cpus" ] && pinning=(taskset -c "$cpus")
ticks_per_second=$(getconf CLK_TCK)

start_screen() {  # WIDTHxHEIGHT
  rm -f "$work/display"
  "${pinning[@]}" Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$work/display")"
}

stop_screen() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

cpu_ticks() {  # PID: user + system time of all its threads so far, in clock ticks
  # The name in field 2 may hold spaces; the fields after its closing parenthesis do not.
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Prints "CPU_PERCENT SERVER_PERCENT RESIDENT_MB" for the running subject over $seconds.
measure() {
  local before server_before after server_after
  before=$(cpu_ticks "$subject_pid")
  server_before=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  after=$(cpu_ticks "$subject_pid")
  server_after=$(cpu_ticks "$xvfb_pid")
  awk -v t="$((after - before))" -v s="$((server_after - server_before))" -v hz="$ticks_per_second" \
    -v secs="$seconds" -v kb="$(resident_kb "$subject_pid")" \
    'BEGIN { printf "%.2f %.2f %.1f\n", 100 * t / hz / secs, 100 * s / hz / secs, kb / 1024 }'
}

start_subject() {  # COMMAND...
  "${pinning[@]}" "$@" >"$work/subject.log" 2>&1 &
  subject_pid=$!
  sleep 3  # start-up and the first frames are the launch figures' business
  kill -0 "$subject_pid" 2>/dev/null || { echo "whole_program.sh: $1 ended early:" >&2; cat "$work/subject.log" >&2; exit 1; }
}

stop_subject() {
  kill "$subject_pid" 2>/dev/null || true
  wait "$subject_pid" 2>/dev/null || true
  subject_pid=
}

# Escape held across frames, on the window under the pointer (there is no window manager).
hold_escape() {
  xdotool mousemove 5 5 keydown Escape
  sleep 0.3
  xdotool keyup Escape
}

row() {  # NAME CPU SERVER MB
  printf '  %-34s %8s %8s %9s\n' "$1" "$2" "$3" "$4"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f x", a / b }'; }

echo "whole_program.sh: ${seconds} s a figure, SDL_AUDIODRIVER=$SDL_AUDIODRIVER, cores ${cpus:-any}, $(nproc) here, load $(cut -d' ' -f1-3 /proc/loadavg)"
for size in $sizes; do
  start_screen "$size"
  start_subject "$trivial" --path software
  read -r ref_cpu ref_server ref_mb <<<"$(measure)"
  stop_subject
  start_subject "$trivial"
  read -r triv_cpu triv_server triv_mb <<<"$(measure)"
  stop_subject
  start_subject "$magazine" "${magazine_options[@]}"
  read -r intro_cpu intro_server intro_mb <<<"$(measure)"
  hold_escape
  sleep 3  # the hand-over, and the menu's glows fading in
  read -r reader_cpu reader_server reader_mb <<<"$(measure)"
  stop_subject
  stop_screen
  echo
  echo "screen $size                        CPU %core  X server  resident MB"
  row "reference (trivial, shared memory)" "$ref_cpu" "$ref_server" "$ref_mb"
  row "trivial, SDL's default renderer" "$triv_cpu" "$triv_server" "$triv_mb"
  row "magazine intro" "$intro_cpu" "$intro_server" "$intro_mb"
  row "magazine reader" "$reader_cpu" "$reader_server" "$reader_mb"
  echo "  ours to the reference: intro CPU $(ratio "$intro_cpu" "$ref_cpu"), reader CPU $(ratio "$reader_cpu" "$ref_cpu"), reader memory $(ratio "$reader_mb" "$ref_mb"), intro memory $(ratio "$intro_mb" "$ref_mb")"
done

# The launch: a black 800 x 600 screen, the time from the start to the first lit pixel.
start_screen 800x600
launch() {  # LABEL COMMAND... -> prints the median in ms
  "$build/bench/launch_timer" --runs "$launch_runs" "$@" >"$work/launch.log" 2>&1 \
    || { echo "whole_program.sh: launch_timer failed:" >&2; cat "$work/launch.log" >&2; exit 1; }
  sed -n 's/.* \([0-9]*\) ms median.*/\1/p' "$work/launch.log"
}
free_ref=$(launch "$trivial" --path software)
free_ours=$(launch "$magazine" "${magazine_options[@]}")
pinned_ref=$(launch taskset -c "$launch_core" "$trivial" --path software)
pinned_ours=$(launch taskset -c "$launch_core" "$magazine" "${magazine_options[@]}")
stop_screen
echo
echo "first lit frame, median of $launch_runs      reference  magazine"
printf '  %-34s %6s ms %6s ms   %s\n' "free" "$free_ref" "$free_ours" "$(ratio "$free_ours" "$free_ref")"
printf '  %-34s %6s ms %6s ms   %s\n' "pinned to core $launch_core" "$pinned_ref" "$pinned_ours" \
  "$(ratio "$pinned_ours" "$pinned_ref")"
