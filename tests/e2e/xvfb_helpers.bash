# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the end-to-end scripts: a private Xvfb screen and the magazine running on it.
# Sourced with $1 = build dir; sets DISPLAY and cleans up on exit. A test that fails prints the
# logs of what it ran (the magazine's, the server's) after its message.

build_dir=$1
magazine=$build_dir/vellorix
work=$(mktemp -d)
# A sanitized build ends in 0 with leak detection on: the one library leak is suppressed.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/lsan-suppressions.txt:print_suppressions=0}
export SDL_AUDIODRIVER=dummy
magazine_pid=
xvfb_pid=
keeper_pid=

# Xvfb writes its display's number to -displayfd once it takes clients. A loaded machine can take
# many seconds for that, so it is waited for up to a minute; a server that ends or never comes
# up fails the test by name instead of leaving it to run on no display. -noreset: by default
# the server resets whenever its last client leaves, and a client that connects meanwhile (the
# magazine, while the test's own xdotool calls come and go) is refused, so the magazine would
# find no display now and then on a busy machine.
start_screen() {  # [WIDTHxHEIGHT], 800x600 by default
  Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 1200); do
    grep -qx '[0-9][0-9]*' "$work/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended before it took clients"
    sleep 0.05
  done
  grep -qx '[0-9][0-9]*' "$work/display" || fail "Xvfb did not take clients within 60 s"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The end of every log the test wrote, for a failure's report.
show_logs() {
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    echo "--- $(basename "$log"), its last 40 lines:"
    tail -n 40 "$log"
  done >&2
}

finish() {
  local status=$?  # the test's, when the shell runs this on its way out
  [ "$status" = 0 ] || show_logs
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
  # The first sighting counts: the window may be made again as the renderer is chosen, so a
  # second search can fall between the two.
  local waited=$SECONDS seen=
  for _ in $(seq 600); do  # up to 30 s: a sanitized build on a busy machine starts slowly
    xdotool search --name "THE VELLORIX" >/dev/null 2>&1 && seen=yes && break
    sleep 0.05
  done
  if [ -z "$seen" ]; then
    xwininfo -root -tree >"$work/windows.log" 2>&1
    still_running && fail "no window appeared within $((SECONDS - waited)) s; the magazine still runs"
    fail "no window appeared: the magazine ended with status $(cat "$work/status" 2>/dev/null)"
  fi
  echo "the window appeared after $((SECONDS - waited)) s" >>"$work/times.log"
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

# A screenshot once the area (WxH+X+Y) has stopped changing: the glows and transitions count
# frames, so on a busy machine, where frames come slower, they take longer than their time at
# 60 frames a second. Two captures 0.4 s apart that agree there, within 20 s.
settled_screenshot() {  # file area
  screenshot "$1"
  for _ in $(seq 50); do
    sleep 0.4
    screenshot "$work/settling.png"
    cmp -s <(convert "$1" -crop "$2" +repage rgb:-) <(convert "$work/settling.png" -crop "$2" +repage rgb:-) && return
    cp "$work/settling.png" "$1"
  done
  fail "the screen at $2 did not settle within 20 s"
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
