#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes the Debian package from BUILD_DIR, has lintian look at it (any error or hardening tag
# fails), installs it with apt, runs the installed /usr/games/vellorix (--version, and the
# end-to-end check of the intro, the reader and the exit), and removes it again. As root. Usage: tools/package_check.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
cmake --build "$build" --target package >/dev/null
deb=$(ls "$build"/vellorix_*_amd64.deb | head -n1)
echo "package: $(basename "$deb")"
# Every tag down to the informational and pedantic ones is shown; errors and any hardening tag
# (the programs are built with Debian's hardening flags) fail the check.
report=$(lintian -I --pedantic --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -n "$report" ] && echo "$report"
if grep -q '^E:' <<<"$report"; then echo "FAIL: lintian reports errors"; exit 1; fi
if grep -q ' hardening-' <<<"$report"; then echo "FAIL: lintian finds a program built without hardening"; exit 1; fi

installed=$(mktemp -d)
trap 'apt-get remove -y -qq vellorix >/dev/null 2>&1 || true; rm -rf "$installed"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
version=$(/usr/games/vellorix --version)
echo "$version" | head -n1
[[ $version == "vellorix "* ]] || { echo "FAIL: /usr/games/vellorix --version printed '$version'"; exit 1; }
[ -s /usr/share/doc/vellorix/copyright ] && [ -s /usr/share/man/man6/vellorix.6.gz ] || { echo "FAIL: doc or man page missing"; exit 1; }
# The end-to-end check runs the program it finds in the folder it is given.
ln -s /usr/games/vellorix "$installed/vellorix"
bash tests/e2e/intro_to_reader_to_exit.sh "$installed" "$PWD"
apt-get remove -y -qq vellorix >/dev/null
[ ! -e /usr/games/vellorix ] || { echo "FAIL: the package did not remove its program"; exit 1; }
echo "package check passed"
