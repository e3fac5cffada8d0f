#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages named in the given lists (as root; a no-op when all are there).
set -euo pipefail
packages=$(grep -hv '^#' "$@" | tr '\n' ' ')
installed=$(dpkg-query -W -f='${Package} ${Status}\n' $packages 2>/dev/null | grep -c ' installed$' || true)
if [ "$installed" -eq "$(echo $packages | wc -w)" ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "install these Debian packages first (as root): $packages" >&2
  exit 1
fi
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $packages
