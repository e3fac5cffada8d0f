#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Fuzzes the asset tools' parsers: builds the fuzz targets of tests/fuzz with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/, runs every regression input
# (tests/fuzz/regressions) once through its target, then fuzzes each target for SECONDS (20 by
# default) from its committed seeds (tests/fuzz/corpus, excerpts of the real assets) and what
# earlier runs found (build-fuzz/corpus). Prints per target the executions, the time and what
# was found; a crash, a hang (10 s on one input) or a run past 2 GB fails, its input kept in
# build-fuzz/findings/. Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build=build-fuzz
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIX_SANITIZE=ON \
  -DVELLORIX_FUZZ=ON -DVELLORIX_TESTS=OFF -DVELLORIX_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target vellorix_fuzz_targets >/dev/null
export ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
limits=(-timeout=10 -rss_limit_mb=2048 -max_len=16384)
mkdir -p "$build/findings"
# The intro tune as the build assembles it seeds the SID check's target.
mkdir -p "$build/seeds/sid"
bash tools/sid/assemble.sh "$build/seeds/sid/intro.sid"

status=0
for target in content desk module intro_texts fonts logo layout sid; do
  exe=$build/tests/fuzz/fuzz_$target
  log=$build/findings/$target.log
  # The regression inputs, each once: the faults found before stay mended.
  regressions=(tests/fuzz/regressions/"$target"/*)
  [ -e "${regressions[0]}" ] || regressions=()
  if [ ${#regressions[@]} -gt 0 ] && ! "$exe" "${limits[@]}" "${regressions[@]}" >"$log" 2>&1; then
    echo "fuzz_$target: a regression input fails again:"
    tail -n 30 "$log"
    status=1
    continue
  fi
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  seeds=(tests/fuzz/corpus/"$target")
  [ -d "$build/seeds/$target" ] && seeds+=("$build/seeds/$target")
  if "$exe" "${limits[@]}" -max_total_time="$seconds" -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    found="nothing"
  else
    found="a fault, its input in $build/findings/:"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
  echo "fuzz_$target: ${runs:-?} executions in ${took:-$seconds} s, $(ls "$corpus" | wc -l) inputs in its corpus, found $found"
  [ "$found" = nothing ] || grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5
done
exit $status
