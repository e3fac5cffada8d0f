#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what the magazine needs, builds it and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_packages.sh tools/debian-packages.txt
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVELLORIX_TESTS=OFF -DVELLORIX_BENCH=OFF
cmake --build build-release -j"$(nproc)" --target vellorix
exec ./build-release/vellorix
