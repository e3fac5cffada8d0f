#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the libraries the web edition links, with Debian's emscripten, from Debian's own source
# packages: SDL2 (canvas video, Web Audio), libxmp, and libsidplay2 with reSID and its builder.
# Everything lands in one cache folder that later runs reuse:
#   $CACHE/prefix/{include,lib,lib/pkgconfig}   what the web build links
# Needs emscripten, pkg-config, patch and make (tools/debian-web-packages.txt); a second run only
# checks stamps.
#
#   VELLORIX_WEB_CACHE   cache folder (default: ~/.cache/vellorix-web); inside the tree only in an
#                        ignored build* folder, as the derived apt entries are kept there too
#   JOBS                 parallel compiles (default: all cores)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
CACHE=${VELLORIX_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellorix-web}
LABEL=web-libs
JOBS=${JOBS:-$(nproc)}
# The patches every target needs (the libraries' own faults), then the web ones.
PATCH_DIRS="$here/../sources/patches $here/patches"
source "$here/../sources/debian_sources.bash"


# Debian's emscripten runs its JS optimiser under the machine's node, which only finds
# Debian's acorn modules through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

stage "tools"
command -v emcc >/dev/null || fail "emcc not found: install tools/debian-web-packages.txt first"
TOOLCHAIN_ID="$(emcc -dumpversion) $LIB_CFLAGS"
AR=emar

stage "sources"
fetch_all_sources

# The compiles call emscripten's clang with the flags `emcc --cflags` reports: the objects are
# byte for byte those of `emcc -c`, without emcc's Python start-up (0.3 s) for every file,
# which was most of the time on two cores.
llvm_root=$(em-config LLVM_ROOT)
if [ -x "$llvm_root/clang-14" ]; then
    CW_CC="$llvm_root/clang-14 $(emcc --cflags)"
    CW_CXX="$llvm_root/clang++-14 $(em++ --cflags)"
else
    CW_CC=emcc CW_CXX=em++
fi

# SDL2: compiled straight from its source list with the configuration header SDL ships for
# Emscripten (include/SDL_config_emscripten.h, what emscripten's own SDL2 port uses), so there
# is no configure step at all: SDL's CMake spends minutes on serial checks here. Our patch
# trims that header to the subsystems the magazine uses; the list below follows it (the
# dummy drivers stand in for the subsystems left out, as SDL's own build does).
build_sdl2() {
    local src; src=$(unpack $SDL2_TAR SDL2-2.26.5 'libsdl2-*.patch')
    local list=$CACHE/obj/sdl2.list
    mkdir -p "$CACHE/obj"
    (cd "$src" && ls src/*.c src/atomic/*.c src/audio/*.c src/cpuinfo/*.c src/dynapi/*.c \
        src/events/*.c src/file/*.c src/joystick/*.c src/haptic/*.c src/hidapi/*.c src/libm/*.c \
        src/locale/*.c src/misc/*.c src/power/*.c src/render/*.c src/render/*/*.c src/sensor/*.c \
        src/stdlib/*.c src/thread/*.c src/timer/*.c src/video/*.c src/video/yuv2rgb/*.c \
        src/audio/emscripten/*.c src/video/emscripten/*.c src/locale/emscripten/*.c \
        src/misc/emscripten/*.c src/timer/unix/*.c src/thread/generic/*.c \
        src/joystick/dummy/*.c src/haptic/dummy/*.c src/sensor/dummy/*.c src/loadso/dummy/*.c \
        src/filesystem/dummy/*.c) > "$list"
    compile_all "$src" "$CACHE/obj/sdl2" "$list" $LIB_CFLAGS -Iinclude -DNDEBUG -w
    archive libSDL2.a "$CACHE/obj/sdl2"
    rm -rf "$PREFIX/include/SDL2"; mkdir -p "$PREFIX/include/SDL2"
    cp "$src"/include/*.h "$PREFIX/include/SDL2/"
    # SDL's Web Audio code calls these two runtime functions from inline JS, so the link must
    # bring them in. Their names start with '$', which build tools mangle on the way to the
    # linker, so the setting names a file instead (emcc reads -sKEY=@file).
    printf '%s\n' '$autoResumeAudioContext' '$dynCall' > "$PREFIX/lib/sdl2-js-functions.txt"  # one a line
    write_pc sdl2 2.26.5 "-lSDL2 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@\${libdir}/sdl2-js-functions.txt" "-I\${includedir}/SDL2"
}

# libxmp: the defines are what its configure finds for emscripten, minus fork/popen, so the
# external-depacker path stays off.
build_xmp() {
    build_xmp_for "" "-fvisibility=hidden -DXMP_SYM_VISIBILITY \
        -DSTDC_HEADERS=1 -DHAVE_SYS_TYPES_H=1 -DHAVE_SYS_STAT_H=1 -DHAVE_STDLIB_H=1 -DHAVE_STRING_H=1 \
        -DHAVE_MEMORY_H=1 -DHAVE_STRINGS_H=1 -DHAVE_INTTYPES_H=1 -DHAVE_STDINT_H=1 -DHAVE_UNISTD_H=1 \
        -DHAVE_ALLOCA_H=1 -DHAVE_LIBM=1 -DHAVE_DIRENT_H=1 -DHAVE_MKSTEMP=1 -DHAVE_FNMATCH=1 \
        -DHAVE_UMASK=1 -DHAVE_ROUND=1 -DHAVE_POWF=1" ""
}

# libsidplay2 with reSID and its builder, with the configuration headers our patch adds for
# wasm32 (libsidplay/unix, which HAVE_UNIX selects).
build_sidplay() { build_sidplay_for -DHAVE_UNIX -Iresid libsidplay/unix; }

build_all_libraries
