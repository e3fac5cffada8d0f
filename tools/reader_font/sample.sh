#!/usr/bin/env bash
# Renders every glyph of the reader font, three times its size, into docs/reader_font_sample.png,
# so an edit to assets/fonts/reader_font.txt can be looked at. Usage: sample.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target vellorix_font_compiler >/dev/null
"$build/tools/reader_font/vellorix_font_compiler" assets/fonts/reader_font.txt "$work" "$work/sample.ppm"
mkdir -p docs
convert "$work/sample.ppm" docs/reader_font_sample.png
echo "docs/reader_font_sample.png"
