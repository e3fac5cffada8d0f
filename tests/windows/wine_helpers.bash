# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the Windows end-to-end scripts, sourced after tests/e2e/xvfb_helpers.bash with the
# folder of the Windows programs: the helpers' $magazine becomes vellorix.exe under wine64
# (WINE64 and WINEPREFIX as tests/windows/check_windows.sh sets them), whose status the keeper
# writes down as it does the native program's.
magazine=$work/vellorix-under-wine
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$WINE64" "$build_dir/vellorix.exe" >"$magazine"
chmod +x "$magazine"

# An 800 x 600 screen, and a wine server of its own: wine's desktop takes its size from the
# display its server first met.
start_wine_screen() {
  start_screen 800x600
  /usr/lib/wine/wineserver -k 2>/dev/null
  /usr/lib/wine/wineserver -w
}
