#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Renders every glyph of the reader font, three times its size, into docs/reader_font_sample.png,
# so an edit to assets/fonts/reader_font.txt can be looked at. Usage: sample.sh [BUILD_DIR]
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: tools/reader_font/sample.sh [BUILD_DIR]"
  echo
  echo "Builds compile_reader_font in BUILD_DIR (default build) and renders every glyph of"
  echo "assets/fonts/reader_font.txt, three times its size, into docs/reader_font_sample.png."
  exit 0
fi
cd "$(dirname "$0")/../.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target compile_reader_font >/dev/null
"$build/tools/reader_font/compile_reader_font" assets/fonts/reader_font.txt "$work" "$work/sample.ppm"
mkdir -p docs
convert "$work/sample.ppm" docs/reader_font_sample.png
echo "docs/reader_font_sample.png"
