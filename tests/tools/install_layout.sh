#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# `cmake --install` puts both programs, the desktop entry, the icon, the manual pages, the
# copyright statement and the two editions where a desktop and its users look for them, and the
# intro tune's engine module where the program looks for it, relative to its own folder.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install failed"; exit 1; }
failures=0
for path in games/vellorix games/vellorix-export share/applications/vellorix.desktop \
            share/icons/hicolor/64x64/apps/vellorix.png "share/doc/vellorix/vellorix-$(sed -n 's/^number: //p' "${3:-${2:-.}/assets}/issue.txt").html" \
            share/doc/vellorix/text/01-editorial.txt share/doc/vellorix/text/13-rules.txt share/man/man6/vellorix.6.gz share/man/man6/vellorix-export.6.gz share/doc/vellorix/copyright \
            lib/games/vellorix/vellorix-sid.so; do
  [ -s "$prefix/$path" ] || { echo "FAIL: $path is not installed"; failures=$((failures + 1)); }
done
[ -x "$prefix/games/vellorix" ] && [ -x "$prefix/games/vellorix-export" ] || { echo "FAIL: programs not executable"; failures=$((failures + 1)); }
grep -q '^Exec=vellorix --resume$' "$prefix/share/applications/vellorix.desktop" && grep -q '^Icon=vellorix$' "$prefix/share/applications/vellorix.desktop" \
  || { echo "FAIL: the desktop entry does not start the program where it was left, with its icon"; failures=$((failures + 1)); }
[ "$(ls "$prefix/share/doc/vellorix/text" | wc -l)" = 13 ] || { echo "FAIL: 13 text files expected"; failures=$((failures + 1)); }
grep -qa '\.\./lib/games/vellorix' "$prefix/games/vellorix" \
  || { echo "FAIL: the program does not look for its engine module in ../lib/games/vellorix"; failures=$((failures + 1)); }
echo "$((15 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
