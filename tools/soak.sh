#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Soaks the magazine: runs it under a private Xvfb screen for MINUTES with random input (keys,
# clicks on every button but the cross, the wheel, drags of the page and of the scroll thumb,
# now and then a search), samples its resident memory every 10 s, and fails on a crash, a
# sanitizer report, a hang (the screen unchanged between two samples: the panel's clock alone
# changes it every second) or memory that grows after the warm-up. Prints the figures.
# Usage: tools/soak.sh MINUTES [BINARY]   (BINARY: build/vellorix by default)
set -u
minutes=${1:?usage: tools/soak.sh MINUTES [BINARY]}
binary=$(realpath "${2:-build/vellorix}")
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0}
# A small quarantine: by default AddressSanitizer keeps 256 MB of freed memory, which would read
# as growth; leaks themselves are caught by LeakSanitizer at the end.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}:quarantine_size_mb=4:thread_local_quarantine_size_kb=64
# -noreset, as the end-to-end tests have it: a reset as the last client leaves refuses the next.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
pid=
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "SOAK FAILED: $*"; [ -s "$work/log" ] && tail -n 30 "$work/log"; exit 1; }
for _ in $(seq 1200); do grep -qx '[0-9][0-9]*' "$work/display" 2>/dev/null && break; sleep 0.05; done
grep -qx '[0-9][0-9]*' "$work/display" || fail "Xvfb did not take clients within 60 s: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

"$binary" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 600); do xdotool search --name "THE VELLORIX" >/dev/null 2>&1 && break; sleep 0.05; done
xdotool mousemove 400 300 keydown Escape
sleep 0.2
xdotool keyup Escape
sleep 1

# Every button but the cross (12) and the hidden one-pixel button, by its middle.
buttons=("156 66" "156 85" "156 105" "156 124" "156 144" "623 66" "623 85" "623 104" "623 123" "623 143"
         "740 68" "772 114" "772 561" "349 24" "374 24" "399 24" "424 24" "709 50" "74 50")
keys=(Up Down Left Right Page_Up Page_Down Home End Tab shift+Tab F1 F5 F6 F7 F8 m a z)
random_action() {
  case $((RANDOM % 9)) in
    0|1) local k=${keys[$((RANDOM % ${#keys[@]}))]}; xdotool keydown "$k"; sleep 0.$((RANDOM % 4 + 1)); xdotool keyup "$k" ;;
    2|3) local b=${buttons[$((RANDOM % ${#buttons[@]}))]}
         xdotool mousemove $b mousedown 1; sleep 0.1; xdotool mouseup 1 ;;
    4) xdotool mousemove $((30 + RANDOM % 700)) $((180 + RANDOM % 360)) click --repeat $((RANDOM % 4 + 1)) $((RANDOM % 2 + 4)) ;;
    5) xdotool mousemove $((30 + RANDOM % 700)) $((180 + RANDOM % 360)) mousedown 1
       xdotool mousemove_relative -- 0 $((RANDOM % 240 - 120)); sleep 0.3; xdotool mouseup 1 ;;
    6) xdotool mousemove 771 $((140 + RANDOM % 380)) mousedown 1
       xdotool mousemove 771 $((140 + RANDOM % 380)); sleep 0.2; xdotool mouseup 1 ;;
    7) xdotool mousemove $((RANDOM % 800)) $((RANDOM % 600)) ;;
    8) xdotool keydown ctrl keydown f; sleep 0.15; xdotool keyup f keyup ctrl; sleep 0.1
       xdotool type --delay 40 "the"; xdotool keydown Return; sleep 0.15; xdotool keyup Return
       sleep 0.1; xdotool keydown BackSpace; sleep 0.15; xdotool keyup BackSpace
       xdotool keydown Escape; sleep 0.15; xdotool keyup Escape ;;
  esac
  xdotool mousemove 600 596  # away from the buttons, so nothing stays held
}

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null; }
samples=()
warm=
end=$((SECONDS + minutes * 60))
next_sample=$SECONDS
previous_shot=
while [ $SECONDS -lt $end ]; do
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the magazine ended with status $? after $SECONDS s"; }
  grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/log" && fail "a sanitizer report"
  if [ $SECONDS -ge $next_sample ]; then
    kb=$(rss)
    samples+=("$kb")
    echo "t=${SECONDS}s rss=${kb} kB"
    # Pixels only: a PNG carries the time it was made, so two files always differ.
    import -window root "ppm:$work/shot.ppm" 2>/dev/null
    if [ -n "$previous_shot" ] && cmp -s "$work/shot.ppm" "$previous_shot"; then fail "the screen stood still for 10 s"; fi
    cp "$work/shot.ppm" "$work/previous.ppm"
    previous_shot=$work/previous.ppm
    # The warm-up: the first minute, or a third of a short run.
    [ -z "$warm" ] && [ $SECONDS -ge $(( minutes * 60 / 3 < 60 ? minutes * 60 / 3 : 60 )) ] && warm=$kb
    next_sample=$((next_sample + 10))
  fi
  random_action
done
kill -0 "$pid" 2>/dev/null || fail "the magazine ended at the last moment"
last=${samples[-1]}
peak=$(printf '%s\n' "${samples[@]}" | sort -n | tail -n1)
echo "resident memory: ${samples[0]} kB at the start, ${warm} kB after the warm-up, ${last} kB at the end, ${peak} kB at most"
# Growth after the warm-up: more than 5% and 4 MB is taken for a leak.
grown=$((last - warm))
[ "$grown" -le $((warm / 20)) ] || [ "$grown" -le 4096 ] || fail "memory grew by $grown kB after the warm-up"
# The magazine ends as it should, with Escape (twice, should the search field be open).
for _ in 1 2; do
  kill -0 "$pid" 2>/dev/null || break
  xdotool keydown Escape; sleep 0.2; xdotool keyup Escape
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
done
kill -0 "$pid" 2>/dev/null && fail "Escape did not end the magazine"
wait "$pid"
status=$?
pid=
grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/log" && fail "a sanitizer report at the end"
[ "$status" = 0 ] || fail "the magazine ended with status $status"
echo "soak passed: $minutes min, growth after warm-up $grown kB"
