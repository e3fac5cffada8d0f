#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what the tests need, builds everything and runs every test: once plainly, then the web
# edition and the Windows edition with their checks, then once more built with AddressSanitizer
# and UndefinedBehaviorSanitizer; then on the next issue rehearsed and an edited copy of the
# assets, on the installed package, and for a minute of random input.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_packages.sh tools/debian-packages.txt tools/debian-test-packages.txt tools/debian-web-packages.txt \
  tools/debian-windows-packages.txt
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The web edition, built on this build's asset tools and checked in headless Chromium against
# this build's desktop frames. Its libraries are built into this tree, so a run uses nothing
# made outside it.
VELLORIX_WEB_CACHE=${VELLORIX_WEB_CACHE:-$PWD/build-web-cache} bash tools/build_web.sh build
bash tests/web/check_web.sh build

# The Windows edition, cross-built on this build's asset tools and run under wine64 against this
# build's frames and editions; its libraries are built into this tree as well.
VELLORIX_WINDOWS_CACHE=${VELLORIX_WINDOWS_CACHE:-$PWD/build-windows-cache} bash tools/build_windows.sh build
bash tests/windows/check_windows.sh build

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELLORIX_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
# Leaks are looked for too; the one library leak that is not ours is suppressed by name.
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The next issue rehearsed: issue 26 under tests/rehearsal, the month after this one (its desk
# is what carry_month writes from these assets), built and put through the whole suite, then
# checked against the carry and run; then a copy of these assets edited as the staff would (a
# word, a trainer count) built and put through the whole suite, which must follow the assets.
# The tests are asked for by name: a folder configured before without them keeps that choice, and
# a suite that finds no test fails.
cmake -S . -B build-rehearsal -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIX_TESTS=ON -DVELLORIX_BENCH=OFF \
  -DVELLORIX_ASSETS="$PWD/tests/rehearsal"
cmake --build build-rehearsal -j"$jobs"
ctest --test-dir build-rehearsal --output-on-failure --no-tests=error -j"$jobs"
bash tests/rehearsal/check.sh build-rehearsal
bash tools/edited_copy_check.sh build-edited

# The installed program: the Debian package made, looked at by lintian, installed, run, removed
# (root only, as installing is); then one minute of random input on the sanitized build.
if [ "$(id -u)" -eq 0 ]; then
  bash tools/package_check.sh build
fi
bash tools/soak.sh 1 build-sanitize/vellorix
