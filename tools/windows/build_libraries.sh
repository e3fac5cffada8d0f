#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the libraries the Windows program links, with Debian's mingw-w64 (posix threads), from
# Debian's own source packages: SDL2 (Win32 video, Direct3D and OpenGL renderers, WASAPI,
# DirectSound, WinMM and the disk and dummy audio drivers), libxmp, and libsidplay2 with reSID
# and its builder, all static. Everything lands in one cache folder that later runs reuse:
#   $CACHE/prefix/{include,lib,lib/pkgconfig}   what the Windows build links
#   $CACHE/prefix/share/licences                the licences that are not GPL-2.0-or-later
# Needs mingw-w64, pkg-config, patch and make (tools/debian-windows-packages.txt); a second run
# only checks stamps.
#
#   VELLORIX_WINDOWS_CACHE  cache folder (default: ~/.cache/vellorix-windows); inside the tree
#                           only in an ignored build* folder, as the derived apt entries are
#                           kept there too
#   JOBS                    parallel compiles (default: all cores)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
CACHE=${VELLORIX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellorix-windows}
LABEL=windows-libs
JOBS=${JOBS:-$(nproc)}
# The patches every target needs (the libraries' own faults), then the Windows ones.
PATCH_DIRS="$here/../sources/patches $here/patches"
source "$here/../sources/debian_sources.bash"

host=x86_64-w64-mingw32
CW_CC=$host-gcc-posix CW_CXX=$host-g++-posix AR=$host-ar

stage "tools"
command -v "$CW_CXX" >/dev/null || fail "$CW_CXX not found: install tools/debian-windows-packages.txt first"
TOOLCHAIN_ID="$($CW_CXX -dumpfullversion) $LIB_CFLAGS"

stage "sources"
fetch_all_sources

# SDL2: compiled straight from its source list with the configuration header SDL ships for
# Windows (include/SDL_config_windows.h, what its own Visual Studio projects use), so there is
# no configure step, which spends most of a minute on serial checks. Our patch trims that
# header to the subsystems the magazine uses; the list below follows it.
build_sdl2() {
    local src; src=$(unpack $SDL2_TAR SDL2-2.26.5 'libsdl2-*.patch')
    local list=$CACHE/obj/sdl2.list
    mkdir -p "$CACHE/obj"
    (cd "$src" && ls src/*.c src/atomic/*.c src/audio/*.c src/cpuinfo/*.c src/dynapi/*.c \
        src/events/*.c src/file/*.c src/joystick/*.c src/haptic/*.c src/hidapi/*.c src/libm/*.c \
        src/locale/*.c src/misc/*.c src/power/*.c src/render/*.c src/render/*/*.c src/sensor/*.c \
        src/stdlib/*.c src/thread/*.c src/timer/*.c src/video/*.c src/video/yuv2rgb/*.c \
        src/audio/directsound/*.c src/audio/wasapi/SDL_wasapi.c src/audio/wasapi/SDL_wasapi_win32.c \
        src/audio/winmm/*.c src/audio/disk/*.c src/audio/dummy/*.c src/core/windows/*.c \
        src/filesystem/windows/*.c src/loadso/windows/*.c src/locale/windows/*.c \
        src/misc/windows/*.c src/power/windows/*.c src/thread/windows/*.c \
        src/thread/generic/SDL_syscond.c src/timer/windows/*.c src/video/windows/*.c \
        src/video/dummy/*.c src/joystick/dummy/*.c src/haptic/dummy/*.c src/sensor/dummy/*.c) > "$list"
    compile_all "$src" "$CACHE/obj/sdl2" "$list" $LIB_CFLAGS -Iinclude -DNDEBUG -DHAVE_LIBC=1 -w
    archive libSDL2.a "$CACHE/obj/sdl2"
    rm -rf "$PREFIX/include/SDL2"; mkdir -p "$PREFIX/include/SDL2"
    cp "$src"/include/*.h "$PREFIX/include/SDL2/"
    mkdir -p "$PREFIX/share/licences"
    cp "$src/LICENSE.txt" "$PREFIX/share/licences/SDL2.txt"
    # The system libraries SDL's own static build lists for Windows (sdl2.pc's Libs.private).
    # SDL_MAIN_HANDLED: the program has its own main and starts SDL itself, so no SDL2main.
    write_pc sdl2 2.26.5 "-lSDL2 -lm -lkernel32 -luser32 -lgdi32 -lwinmm -limm32 -lole32 -loleaut32 -lversion -luuid -ladvapi32 -lsetupapi -lshell32" \
        "-I\${includedir}/SDL2 -DSDL_MAIN_HANDLED"
}

# libxmp, with its Win32 objects as for its own Windows builds; the defines are what mingw-w64
# has. The program is told BUILDING_STATIC as well, or xmp.h would declare the functions as
# imported from a DLL.
build_xmp() {
    build_xmp_for win32 "-DSTDC_HEADERS=1 -DHAVE_SYS_TYPES_H=1 -DHAVE_SYS_STAT_H=1 -DHAVE_STDLIB_H=1 \
        -DHAVE_STRING_H=1 -DHAVE_MEMORY_H=1 -DHAVE_STRINGS_H=1 -DHAVE_INTTYPES_H=1 -DHAVE_STDINT_H=1 \
        -DHAVE_UNISTD_H=1 -DHAVE_LIBM=1 -DHAVE_DIRENT_H=1 -DHAVE_ROUND=1 -DHAVE_POWF=1" "-DBUILDING_STATIC"
}

# libsidplay2 with reSID and its builder, with the library's own Windows configuration headers
# (libsidplay/win/VC, which HAVE_MSWINDOWS selects). Those were written for Visual C++ 5; what
# configure finds for GCC is added: std::ios::openmode, and exceptions (so allocations are
# checked with new (std::nothrow)). reSID's headers are found as resid/, as its builder's
# Windows configuration asks.
build_sidplay() { build_sidplay_for "-DHAVE_MSWINDOWS -DHAVE_IOS_OPENMODE -DHAVE_EXCEPTIONS" -I. libsidplay/win/VC; }

build_all_libraries
