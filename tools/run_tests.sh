#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test: once plainly, then the web
# edition and its check, then once more built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_packages.sh tools/debian-packages.txt tools/debian-test-packages.txt tools/debian-web-packages.txt
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The web edition, built on this build's asset tools and checked in headless Chromium against
# this build's desktop frames. Its libraries are built into this tree, so a run uses nothing
# made outside it.
VELLORIX_WEB_CACHE=${VELLORIX_WEB_CACHE:-$PWD/build-web-cache} bash tools/build_web.sh build
bash tests/web/check_web.sh build

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELLORIX_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
# Leaks are looked for too; the one library leak that is not ours is suppressed by name.
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The installed program: the Debian package made, looked at by lintian, installed, run, removed
# (root only, as installing is); then one minute of random input on the sanitized build.
if [ "$(id -u)" -eq 0 ]; then
  bash tools/package_check.sh build
fi
bash tools/soak.sh 1 build-sanitize/vellorix
