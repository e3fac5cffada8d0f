#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Every source file of ours says its licence in its first lines (after a #! or a doctype), as
# the package's copyright statement promises; the message names the files without it.
set -u
src=${2:-$(dirname "$0")/../..}
cd "$src" || exit 1
line='SPDX-License-Identifier: GPL-2.0-or-later'
files=$(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.js' '*.sh' '*.bash' '*.py' '*.cmake' '*CMakeLists.txt' '*.a' '*.html' \
          2>/dev/null ||
        find . \( -name build\* -prune \) -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.js' -o -name '*.sh' \
          -o -name '*.bash' -o -name '*.py' -o -name '*.cmake' -o -name CMakeLists.txt -o -name '*.a' \
          -o -name '*.html' \) -print)
missing=$(for f in $files; do head -2 "$f" | grep -qF "$line" || echo "$f"; done)
if [ -n "$missing" ]; then
  echo "without the line '$line' at the top:"
  echo "$missing"
  exit 1
fi
echo "licence lines: $(echo "$files" | wc -w) files"
