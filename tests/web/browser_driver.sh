#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# puppeteer-core, the driver of the web checks and measurements, at the one version they are
# written for, installed from npm into FOLDER/node_modules without a lock file; a folder that
# holds another version gets this one.
#   bash tests/web/browser_driver.sh FOLDER
set -euo pipefail
folder=$1
# 25 and later want node 22; the 24 series runs on Debian's node 18 and on 20.
version=24.43.1
installed=$(node -p "require('./$folder/node_modules/puppeteer-core/package.json').version" 2>/dev/null || true)
if [ "$installed" != "$version" ]; then
  # Debian's nodejs comes without npm, which is a package of its own there.
  command -v npm >/dev/null || bash tools/install_packages.sh <(echo npm)
  mkdir -p "$folder"
  npm install --prefix "$folder" --no-save --no-package-lock --no-audit --no-fund --loglevel=error "puppeteer-core@$version"
fi
