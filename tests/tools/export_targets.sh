#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# vellorix-export against targets it must not spoil: what exists and is no regular file (a FIFO,
# a device, a socket, a folder) is refused untouched; a link is followed and kept; a read-only
# folder, a full disk and an interrupted or killed run leave the target as it was or wholly new,
# and no temporaries. Cases that need root (a device of our own, small file systems) are skipped
# without it.
set -u
build=$1
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0  # the slow-write hook is preloaded
tool=$build/tools/export/vellorix-export
shim=$build/tests/libslow_write.so
work=$(mktemp -d)
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
checks=0
fail() { echo "FAIL [$1]: $2"; failures=$((failures + 1)); }
root() { [ "$(id -u)" = 0 ]; }
leftovers() { find "$work" -name '*.partial-*' 2>/dev/null; }
run() { "$tool" "$@" >"$work/out" 2>"$work/err"; }

# refused | make the target at $T | --html or --text | a test of $T that must still hold
refusals=(
  "a FIFO|mkfifo \$T|--html|[ -p \$T ]"
  "a socket|python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \$T|--html|[ -S \$T ]"
  "a folder for the page|mkdir \$T; echo keep > \$T/mine|--html|[ -f \$T/mine ]"
  "a device of our own|root && mknod \$T c 1 3|--html|[ -c \$T ]"
  "a file for the folder|echo keep > \$T|--text|grep -q keep \$T"
  "a folder that holds other things|mkdir \$T; echo keep > \$T/notes.txt|--text|grep -q keep \$T/notes.txt"
)
for entry in "${refusals[@]}"; do
  IFS='|' read -r name make form still <<<"$entry"
  T=$work/target-$checks
  checks=$((checks + 1))
  eval "$make" 2>/dev/null || { echo "skipped [$name]: needs root"; continue; }
  if run "$form" "$T"; then fail "$name" "accepted"; continue; fi
  eval "$still" || fail "$name" "the target was changed"
  grep -qF "vellorix-export: $T: not a" "$work/err" || grep -qF "which is no part of an edition" "$work/err" \
    || fail "$name" "the message: $(cat "$work/err")"
  [ -z "$(leftovers)" ] || fail "$name" "temporaries left: $(leftovers)"
done

# A link is followed: the page it names is replaced whole, the link stays a link.
echo old > "$work/real.html"
ln -s real.html "$work/link.html"
run --html "$work/link.html" || fail "a link" "refused: $(cat "$work/err")"
[ -L "$work/link.html" ] && grep -q '<!DOCTYPE html>' "$work/real.html" || fail "a link" "the link or its file"
mkdir "$work/real-text" && ln -s real-text "$work/link-text"
run --text "$work/link-text" && [ -L "$work/link-text" ] && [ "$(ls "$work/real-text" | wc -l)" = 13 ] \
  || fail "a link to a folder" "$(cat "$work/err")"

# --text makes its folder when the parent exists, and replaces a previous edition whole.
run --text "$work/new/text" && fail "a missing parent" "accepted"
run --text "$work/text" && [ "$(ls "$work/text" | wc -l)" = 13 ] || fail "a new folder" "$(cat "$work/err")"
touch -d 2000-01-01 "$work/text"/*.txt
run --text "$work/text" && [ -z "$(find "$work/text" -name '*.txt' ! -newer "$work/real.html" -print -quit)" ] \
  || fail "a previous edition" "not replaced whole"
[ -z "$(leftovers)" ] || fail "the writes" "temporaries left: $(leftovers)"

# A read-only folder and a full disk: the target as before, and nothing left behind.
if root; then
  mkdir -p "$work/ro" "$work/full"
  mount -t tmpfs -o size=64k,ro tmpfs "$work/ro" && mounts+=("$work/ro")
  run --html "$work/ro/issue.html" && fail "a read-only folder" "accepted"
  [ -z "$(ls -A "$work/ro")" ] || fail "a read-only folder" "something was written"
  # Sized from this issue's own edition: room for it three times over, then filled until half an
  # edition is left, so the first fits and a second cannot.
  run --text "$work/measure" || fail "a small disk" "no edition to measure"
  edition=$(du -sb --apparent-size "$work/measure" | cut -f1)
  mount -t tmpfs -o size=$(( (edition * 3 / 4096 + 16) * 4096 )) tmpfs "$work/full" && mounts+=("$work/full")
  run --text "$work/full/text" || fail "a small disk" "the first edition did not fit: $(cat "$work/err")"
  cp -r "$work/full/text" "$work/before"
  free=$(df --output=avail -B1 "$work/full" | tail -1)
  head -c $(( free - edition / 2 )) /dev/zero > "$work/full/filler"  # room for half an edition
  run --text "$work/full/text" && fail "a full disk" "accepted"
  diff -r "$work/before" "$work/full/text" >/dev/null || fail "a full disk" "the previous edition changed"
  run --html "$work/full/issue.html" && fail "a full disk" "the page was accepted"
  [ -z "$(leftovers)" ] || fail "a full disk" "temporaries left: $(leftovers)"
else
  echo "skipped [a read-only folder, a full disk]: need root to mount small file systems"
fi

# Interrupted in the middle of its writes (the hook slows each write): SIGINT and SIGTERM leave
# the previous edition and no temporaries; a killed run's leftovers go with the next run.
interrupt() {  # signal
  run --text "$work/slow" || fail "$1" "no first edition"
  cp -r "$work/slow" "$work/slow-before"
  LD_PRELOAD=$shim SLOW_WRITE_MS=200 "$tool" --text "$work/slow" 2>/dev/null &
  local pid=$!
  for _ in $(seq 200); do [ -n "$(ls "$work"/slow.partial-* 2>/dev/null)" ] && break; sleep 0.02; done
  sleep 0.3
  kill -"$1" $pid
  wait $pid
  echo $?
}
for signal in INT TERM; do
  status=$(interrupt $signal)
  case $signal in INT) want=130 ;; TERM) want=143 ;; esac
  [ "$status" = "$want" ] || fail "SIG$signal" "status $status, expected $want"
  diff -r "$work/slow-before" "$work/slow" >/dev/null || fail "SIG$signal" "the previous edition changed"
  [ -z "$(leftovers)" ] || fail "SIG$signal" "temporaries left: $(leftovers)"
  rm -rf "$work/slow" "$work/slow-before"
done
status=$(interrupt KILL)
[ -n "$(leftovers)" ] || fail "SIGKILL" "the killed run left nothing to clear (the hook did not slow it)"
run --text "$work/slow" || fail "after SIGKILL" "$(cat "$work/err")"
[ -z "$(leftovers)" ] || fail "after SIGKILL" "the next run left the killed run's temporaries: $(leftovers)"
echo "$failures failed"
[ "$failures" = 0 ]
