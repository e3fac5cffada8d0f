#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Every C++ file of ours is laid out as .clang-format says; the message names the files to run
# `clang-format -i` on.
set -u
src=${2:-$(dirname "$0")/../..}
cd "$src" || exit 1
command -v clang-format >/dev/null || { echo "clang-format is not installed (tools/debian-test-packages.txt names it)"; exit 1; }
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h' | grep -v '/build')
unformatted=$(for f in $files; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done)
if [ -n "$unformatted" ]; then
  echo "not laid out as .clang-format says; run clang-format -i on:"
  echo "$unformatted"
  exit 1
fi
