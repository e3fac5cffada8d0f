#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The background checker names each header field that differs from the geometry the decoder
# relies on, and fails; the painted background passes. Usage: background_checker.sh BUILD SOURCE
set -u
build=$1
source=$2
checker=$build/tools/background/check_background
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect_refused FILE MESSAGE: the checker must fail on FILE and print exactly MESSAGE for it.
expect_refused() {
    if "$checker" "$1" "$work/stamp" 2>"$work/err"; then
        echo "FAIL: $1 passed the check (expected: $2)"
        failures=$((failures + 1))
    elif ! grep -qxF "$1:1: $2" "$work/err"; then
        echo "FAIL: expected '$2', got: $(cat "$work/err")"
        failures=$((failures + 1))
    fi
}

if ! "$checker" "$build/generated/assets/background.bmp" "$work/stamp" 2>"$work/err"; then
    echo "FAIL: the committed bitmap is refused: $(cat "$work/err")"
    failures=$((failures + 1))
fi

# offset | bytes written there (printf escapes) | the message expected
cases=(
    '0|BA|signature is "BA", expected "BM"'
    '2|\x35\xf9\x15\x00|file size is 1440053, expected 1440054'
    '6|\x01\x00|reserved (offset 6) is 1, expected 0'
    '8|\x00\x01|reserved (offset 8) is 256, expected 0'
    '10|\x36\x04\x00\x00|offset of the pixel data is 1078, expected 54'
    '14|\x7c\x00\x00\x00|info header size is 124, expected 40'
    '18|\x40\x06\x00\x00|width is 1600, expected 800'
    '22|\xa8\xfd\xff\xff|height is 4294966696, expected 600'
    '26|\x02\x00|planes is 2, expected 1'
    '28|\x20\x00|bits per pixel is 32, expected 24'
    '30|\x01\x00\x00\x00|compression is 1, expected 0'
    '34|\x00\x00\x00\x00|image size is 0, expected 1440000'
    '38|\x13\x0b\x00\x00|horizontal resolution is 2835, expected 2833'
    '42|\x00\x00\x00\x00|vertical resolution is 0, expected 2833'
    '46|\x00\x01\x00\x00|colours used is 256, expected 0'
    '50|\x01\x00\x00\x00|important colours is 1, expected 0'
)
for entry in "${cases[@]}"; do
    IFS='|' read -r offset bytes expected <<<"$entry"
    cp "$build/generated/assets/background.bmp" "$work/broken.bmp"
    printf "$bytes" | dd of="$work/broken.bmp" bs=1 seek="$offset" conv=notrunc status=none
    expect_refused "$work/broken.bmp" "$expected"
done

# Length faults: one byte short, one byte over, and a file shorter than its header.
head -c 1440053 "$build/generated/assets/background.bmp" >"$work/short.bmp"
cp "$build/generated/assets/background.bmp" "$work/long.bmp" && printf '\0' >>"$work/long.bmp"
head -c 20 "$build/generated/assets/background.bmp" >"$work/stub.bmp"
for entry in 'short|file length is 1440053 bytes, expected 1440054' \
             'long|file length is 1440055 bytes, expected 1440054' \
             'stub|file length is 20 bytes, expected 1440054'; do
    IFS='|' read -r name expected <<<"$entry"
    expect_refused "$work/$name.bmp" "$expected"
done

[ "$failures" -eq 0 ] && echo "background checker: all cases pass"
exit "$failures"
