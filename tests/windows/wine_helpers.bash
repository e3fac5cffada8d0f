# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the Windows end-to-end scripts, sourced after tests/e2e/xvfb_helpers.bash with the
# file wine's errors are to be kept in: the helpers' $magazine becomes vellorix.exe under wine64
# (WINE64 and WINEPREFIX as tests/windows/check_windows.sh sets them), whose status the keeper
# writes down as it does the native program's.
wine_log=$1
export WINEDEBUG=-all,err+all
magazine=$work/vellorix-under-wine
printf '#!/bin/sh\nexec "%s" "%s" "$@" 2>>"%s"\n' "$WINE64" "$build_dir/vellorix.exe" "$wine_log" >"$magazine"
chmod +x "$magazine"

# An 800 x 600 screen, and a wine server of its own whose desktop is made on it before the
# program starts: wine's desktop takes its size from the display it first meets, and one made
# without a display leaves the program no window at all. The services go on as long as the
# server, away from every output the scripts read.
start_wine_screen() {
  start_screen 800x600
  /usr/lib/wine/wineserver -k 2>/dev/null
  /usr/lib/wine/wineserver -w
  /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
  "$WINE64" wineboot </dev/null >/dev/null 2>>"$wine_log"
}
