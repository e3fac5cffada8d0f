#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The HTML edition in a real browser (headless Chromium): it loads offline, every section
# has its anchor, the lines keep the reader's colours, and the page renders as a picture.
set -u
build=$1
page=$(realpath "$build"/editions/vellorix-*.html)  # named by the issue file's number
browser=$(command -v chromium || command -v chromium-browser) || { echo "FAIL: no chromium on PATH"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$work/profile" --hide-scrollbars)
[ "$(id -u)" = 0 ] && flags+=(--no-sandbox)  # Chromium refuses to start as root otherwise
failures=0
timeout 120 "$browser" "${flags[@]}" --dump-dom "file://$page" >"$work/dom.html" 2>"$work/browser.log"
for anchor in editorial monthly-chart monthly-overview group-of-the-month group-release-stats yearly-stats \
              yearly-overview group-of-the-year alltime-stats alltime-overview monthly-interview interface-help rules; do
  grep -q "<section id=\"$anchor\">" "$work/dom.html" && grep -q "href=\"#$anchor\"" "$work/dom.html" \
    || { echo "FAIL: no anchor #$anchor"; failures=$((failures + 1)); }
done
grep -q '\.c3{color:#b0feb0}' "$work/dom.html" || { echo "FAIL: the green line colour is missing"; failures=$((failures + 1)); }
# Every heading tag the issue uses (its compiled content says which) is drawn as its rule or bar.
headings=$(grep -oE '"<H[0-9]+>"' "$build/generated/assets/content_data.cpp" | tr -dc '0-9\n' | sort -un)
[ -n "$headings" ] || { echo "FAIL: no heading tags in the build's content"; failures=$((failures + 1)); }
for n in $headings; do
  grep -q "class=\"rule h$n\"" "$work/dom.html" || { echo "FAIL: no rule or bar of <H$n>"; failures=$((failures + 1)); }
done
timeout 120 "$browser" "${flags[@]}" --window-size=1000,2000 --screenshot="$work/page.png" "file://$page" 2>>"$work/browser.log"
colours=$(convert "$work/page.png" -format '%k' info: 2>/dev/null || echo 0)
[ "$colours" -gt 50 ] || { echo "FAIL: the page renders with $colours colours"; failures=$((failures + 1)); }
echo "$((16 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
