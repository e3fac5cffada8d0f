# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the end-to-end scripts: a private Xvfb screen and the magazine running on it.
# Sourced with $1 = build dir; sets DISPLAY and cleans up on exit.

build_dir=$1
magazine=$build_dir/vellorix
work=$(mktemp -d)
# A sanitized build ends in 0 with leak detection on: the one library leak is suppressed.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/lsan-suppressions.txt:print_suppressions=0}
export SDL_AUDIODRIVER=dummy
magazine_pid=
keeper_pid=

start_screen() {  # [WIDTHxHEIGHT], 800x600 by default
  Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$work/display")"
}

finish() {
  if [ -n "$magazine_pid" ]; then kill "$magazine_pid" 2>/dev/null || true; fi
  if [ -n "$keeper_pid" ]; then wait "$keeper_pid" 2>/dev/null || true; fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_magazine() {  # [OPTIONS...] for the magazine
  # A keeper subshell waits for the magazine and writes down its exit status, which the
  # test reads however the magazine ended.
  rm -f "$work/status" "$work/pid"
  ( "$magazine" "$@" >"$work/magazine.log" 2>&1 &
    echo $! >"$work/pid"
    wait $!
    echo $? >"$work/status" ) &
  keeper_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/pid" ] && break
    sleep 0.02
  done
  magazine_pid=$(cat "$work/pid")
  for _ in $(seq 600); do  # up to 30 s: a sanitized build on a busy machine starts slowly
    xdotool search --name "THE VELLORIX" >/dev/null 2>&1 && break
    sleep 0.05
  done
  xdotool search --name "THE VELLORIX" >/dev/null 2>&1 || fail "no window appeared"
  xdotool mousemove 200 300  # keys go to the window under the pointer: there is no window manager
  # Start-up builds the content and starts the tune before the first frame shows.
  for _ in $(seq 100); do
    screenshot "$work/first.png"
    [ "$(colour_count "$work/first.png")" -gt 1 ] && break
    sleep 0.1
  done
  sleep 0.3
}

# Holds a key across several frames: a tap between two frames counts for nothing.
hold_key() {
  xdotool keydown "$1"
  sleep "${2:-0.25}"
  xdotool keyup "$1"
}

screenshot() {
  import -window root "$1"
}

# Distinct colours in a screenshot, to tell a drawn frame from an empty one.
colour_count() {
  convert "$1" -format '%k' info:
}

still_running() {
  kill -0 "$magazine_pid" 2>/dev/null
}

# Waits up to $1 seconds for the magazine to end and prints its exit status.
exit_status_within() {
  for _ in $(seq $(($1 * 20))); do
    if [ -s "$work/status" ]; then
      cat "$work/status"
      return
    fi
    sleep 0.05
  done
  echo timeout
}
