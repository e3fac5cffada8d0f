#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the end-to-end suite RUNS times in a row (20 by default) on two cores that two CPU hogs
# keep busy the whole time, to show it holds on a loaded machine: each run is ctest's e2e label
# pinned with taskset to the same two cores as the hogs. Prints each run's result and the count
# that passed; fails when any run failed, its output kept in BUILD/e2e-under-load/.
# Usage: tools/e2e_under_load.sh [RUNS] [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${2:-build}
last=$(($(nproc) - 1))
cores=$((last - 1)),$last
logs=$build/e2e-under-load
mkdir -p "$logs"
taskset -c $((last - 1)) sh -c 'while :; do :; done' &
hog_one=$!
taskset -c "$last" sh -c 'while :; do :; done' &
hog_two=$!
trap 'kill $hog_one $hog_two 2>/dev/null' EXIT
echo "the e2e suite of $build, $runs runs, on cores $cores beside two CPU hogs there"
passed=0
for run in $(seq "$runs"); do
  start=$(date +%s)
  if taskset -c "$cores" ctest --test-dir "$build" -L e2e --output-on-failure >"$logs/run-$run.log" 2>&1; then
    passed=$((passed + 1))
    result=passed
  else
    result="FAILED: $(grep -E '^ *[0-9]+ - ' "$logs/run-$run.log" | tr -s ' ' | tr '\n' ';')"
  fi
  echo "run $run: $(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$logs/run-$run.log"), $(($(date +%s) - start)) s, $result"
done
echo "$passed of $runs runs passed"
[ "$passed" = "$runs" ]
