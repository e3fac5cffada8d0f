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
PREFIX=$CACHE/prefix
JOBS=${JOBS:-$(nproc)}
PATCHES=$here/patches

# Source packages, pinned: the version apt asks for and the sha256 the tarball must have. The
# .dsc (whose own hash apt checks against the signed Sources index) must agree as well.
SDL2_PKG=libsdl2 SDL2_VER=2.26.5+dfsg-1
SDL2_TAR=libsdl2_2.26.5+dfsg.orig.tar.gz
SDL2_SHA=b3f2c822151804125d08db94c65852f711c2e5df2145a59da120748dc32eb9c3
XMP_PKG=libxmp XMP_VER=4.5.0-2
XMP_TAR=libxmp_4.5.0.orig.tar.gz
XMP_SHA=7847d262112d14e8442f44e5ac6ed9ddbca54c251284720b563c852b31f26e75
SID_PKG=sidplay-libs SID_VER=2.1.1-15
SID_TAR=sidplay-libs_2.1.1.orig.tar.gz
SID_SHA=e9a24ada48215a46d2c232a70c5601bc9505e997f120e8f2ba3713e09e28d1f9

# Optimisation of the libraries; the magazine's own flags are its own business.
LIB_CFLAGS=${LIB_CFLAGS:--O2}

# Debian's emscripten runs its JS optimiser under the machine's node, which only finds
# Debian's acorn modules through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
seconds_since() { local d=$(( $(now_ms) - $1 )); printf '%d.%d' $((d / 1000)) $((d % 1000 / 100)); }
script_start=$(now_ms)
stage_start=$script_start
stage() { # prints the time of the stage that just ended, then names the next
    [ -n "${stage_name:-}" ] && printf '[web-libs] %-24s %6s s\n' "$stage_name" "$(seconds_since "$stage_start")"
    stage_name=$1 stage_start=$(now_ms)
}
fail() { echo "[web-libs] error: $*" >&2; exit 1; }

stage "tools"
command -v emcc >/dev/null || fail "emcc not found: install tools/debian-web-packages.txt first"
emcc_version=$(emcc -dumpversion)

stage "sources"
downloads=$CACHE/downloads
mkdir -p "$downloads"

# The sha256 that a .dsc lists for one of its files.
dsc_sha256() { awk -v f="$2" '/^Checksums-Sha256:/{on=1;next} /^[^ ]/{on=0} on && $3==f {print $1}' "$1"; }

verify_tarball() { # tarball expected-sha dsc
    local file=$downloads/$1 listed actual
    [ -f "$file" ] && [ -f "$downloads/$3" ] || return 1
    listed=$(dsc_sha256 "$downloads/$3" "$1")
    actual=$(sha256sum "$file" | cut -d' ' -f1)
    [ "$listed" = "$2" ] || { echo "[web-libs] $3 lists $1 as '$listed', expected $2" >&2; return 1; }
    [ "$actual" = "$2" ] || { echo "[web-libs] $1 has sha256 $actual, expected $2" >&2; return 1; }
}

# A private apt setup that only knows the deb-src twins of the machine's own deb entries, so
# no archive address is ever written down here and the system's apt lists stay untouched.
apt_dir=$CACHE/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/none.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# The cache usually sits in root's home, which apt's download user (_apt) cannot enter; apt
# still checks every file against the signed index.
[ "$(id -u)" = 0 ] && apt_opts+=(-o "APT::Sandbox::User=root")
apt_ready=false
prepare_apt_sources() {
    $apt_ready && return
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # One deb822 stanza per paragraph: keep those whose Types has deb, as deb-src.
        awk -v RS= '{ keep = 0; out = ""; n = split($0, L, "\n")
            for (i = 1; i <= n; i++) {
                if (L[i] ~ /^[ \t]*#/) continue
                if (L[i] ~ /^Types:/) { if (L[i] ~ /[ \t]deb([ \t]|$)/) keep = 1; L[i] = "Types: deb-src" }
                out = out L[i] "\n" }
            if (keep) printf "%s\n", out }' "$f" >> "$apt_dir/sources.list.d/src.sources"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n -E 's/^[ \t]*deb([ \t])/deb-src\1/p' "$f" >> "$apt_dir/sources.list.d/src.list"
    done
    [ -s "$apt_dir/sources.list.d/src.sources" ] || [ -s "$apt_dir/sources.list.d/src.list" ] \
        || fail "no deb entries in the machine's apt sources to derive deb-src entries from"
    apt-get "${apt_opts[@]}" update -qq
    apt_ready=true
}

fetch_source() { # package version tarball sha dsc
    verify_tarball "$3" "$4" "$5" 2>/dev/null && return
    prepare_apt_sources
    # sidplay-libs' Debian patch file is gone from the archive (404), so apt-get reports an
    # error for it; only the .dsc and the original tarball are needed, and verified below.
    (cd "$downloads" && apt-get "${apt_opts[@]}" source --download-only -qq "$1=$2" >/dev/null 2>"$downloads/$1.err") \
        || grep -v 'debian.tar\|Failed to fetch some' "$downloads/$1.err" >&2 || true
    rm -f "$downloads/$1.err"
    verify_tarball "$3" "$4" "$5" || fail "$1 $2: source missing or not matching its checksums"
}
fetch_source $SDL2_PKG $SDL2_VER $SDL2_TAR $SDL2_SHA libsdl2_2.26.5+dfsg-1.dsc
fetch_source $XMP_PKG $XMP_VER $XMP_TAR $XMP_SHA libxmp_4.5.0-2.dsc
fetch_source $SID_PKG $SID_VER $SID_TAR $SID_SHA sidplay-libs_2.1.1-15.dsc

# Shared helpers for the library stages.

# A library is rebuilt when its tarball, its patches, its recipe (the function's own text),
# the flags or the compiler change; the stamp holds a hash of all of them.
recipe_key() { # tarball-sha function patch-glob
    { echo "$1 $emcc_version $LIB_CFLAGS $CW_CC $CW_CXX"; declare -f "$2" compile_all; cat $PATCHES/$3 2>/dev/null || true; } | sha256sum | cut -d' ' -f1
}
is_built() { [ "$(cat "$PREFIX/stamps/$1" 2>/dev/null)" = "$2" ]; }
mark_built() { mkdir -p "$PREFIX/stamps"; echo "$2" > "$PREFIX/stamps/$1"; }

unpack() { # tarball folder-inside patch-glob -> prints the source folder
    local dir=$CACHE/src/$2
    rm -rf "$dir"
    mkdir -p "$CACHE/src"
    tar --no-same-owner -xzf "$downloads/$1" -C "$CACHE/src"
    local p
    for p in $PATCHES/$3; do
        [ -f "$p" ] || continue
        patch -d "$dir" -p1 --quiet --forward < "$p" || fail "patch $(basename "$p") does not apply"
    done
    echo "$dir"
}

# Compiles the listed sources (relative to $1) in parallel into $2/*.o; extra args are flags.
# Object names keep the source path, so equal file names in two folders do not collide.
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
export CW_CC CW_CXX
compile_all() {
    local src=$1 obj=$2 list=$3; shift 3
    rm -rf "$obj"; mkdir -p "$obj"
    export CW_SRC=$src CW_OBJ=$obj
    export CW_FLAGS="$*"
    # shellcheck disable=SC2016
    if ! xargs -P "$JOBS" -n 1 sh -c '
        f=$1; o=$CW_OBJ/$(echo "$f" | tr / _).o
        case $f in *.c) cc=$CW_CC ;; *) cc=$CW_CXX ;; esac
        cd "$CW_SRC" && $cc $CW_FLAGS -c "$f" -o "$o" 2> "$o.log" || { cat "$o.log" >&2; echo "failed: $f" >&2; exit 255; }
    ' _ < "$list"; then
        fail "compiling in $src failed"
    fi
}

archive() { # library.a object-folder
    mkdir -p "$PREFIX/lib"
    rm -f "$PREFIX/lib/$1"
    emar rcs "$PREFIX/lib/$1" "$2"/*.o
}

write_pc() { # name version libs cflags
    mkdir -p "$PREFIX/lib/pkgconfig"
    cat > "$PREFIX/lib/pkgconfig/$1.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 built with emscripten for the web magazine
Version: $2
Libs: -L\${libdir} $3
Cflags: -I\${includedir} $4
EOF
}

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

# libxmp: its plain Makefile lists the objects; the defines are what its configure finds for
# emscripten, minus fork/popen, so the external-depacker path stays off.
build_xmp() {
    local src; src=$(unpack $XMP_TAR libxmp-4.5.0 'libxmp-*.patch')
    local list=$CACHE/obj/xmp.list
    mkdir -p "$CACHE/obj"
    printf 'include src/Makefile\ninclude src/loaders/Makefile\ninclude src/loaders/prowizard/Makefile\ninclude src/depackers/Makefile\nprint-objs:\n\t@echo $(OBJS) $(PROWIZARD_OBJS) $(DEPACKER_OBJS)\n' \
        | make -s -C "$src" -f - print-objs | tr ' ' '\n' | sed -n 's/\.o$/.c/p' > "$list"
    [ "$(wc -l < "$list")" -gt 100 ] || fail "libxmp object list looks wrong"
    compile_all "$src" "$CACHE/obj/xmp" "$list" $LIB_CFLAGS -Iinclude -Isrc -w \
        -fvisibility=hidden -DXMP_SYM_VISIBILITY -DBUILDING_STATIC -DNDEBUG \
        -DSTDC_HEADERS=1 -DHAVE_SYS_TYPES_H=1 -DHAVE_SYS_STAT_H=1 -DHAVE_STDLIB_H=1 -DHAVE_STRING_H=1 \
        -DHAVE_MEMORY_H=1 -DHAVE_STRINGS_H=1 -DHAVE_INTTYPES_H=1 -DHAVE_STDINT_H=1 -DHAVE_UNISTD_H=1 \
        -DHAVE_ALLOCA_H=1 -DHAVE_LIBM=1 -DHAVE_DIRENT_H=1 -DHAVE_MKSTEMP=1 -DHAVE_FNMATCH=1 \
        -DHAVE_UMASK=1 -DHAVE_ROUND=1 -DHAVE_POWF=1
    archive libxmp.a "$CACHE/obj/xmp"
    mkdir -p "$PREFIX/include"
    cp "$src/include/xmp.h" "$PREFIX/include/"
    write_pc libxmp 4.5.0 "-lxmp" ""
}

# libsidplay2 2.1.1 with reSID 0.16 and the reSID builder. Their 2004 autoconf scripts predate
# wasm32 (config.sub rejects it), so the few sources are compiled directly with the
# configuration headers our patch adds.
build_sidplay() {
    local src; src=$(unpack $SID_TAR sidplay-libs-2.1.1 'sidplay-libs-*.patch')
    local list=$CACHE/obj/sidplay.list
    mkdir -p "$CACHE/obj"
    (cd "$src/libsidplay/src" && ls *.cpp *.c mos6510/mos6510.cpp mos6526/*.cpp mos656x/*.cpp \
        sid6526/*.cpp xsid/*.cpp sidtune/*.cpp) > "$list"
    compile_all "$src/libsidplay/src" "$CACHE/obj/sidplay" "$list" $LIB_CFLAGS -w -DHAVE_UNIX \
        -I../include -I../include/sidplay -I.
    archive libsidplay2.a "$CACHE/obj/sidplay"

    # The builder and the chip emulation go into one library, as in Debian's libresid-builder.
    # reSID's version.cc takes VERSION from the command line; the builder's from its config.h.
    (cd "$src" && ls resid/*.cc builders/resid-builder/src/*.cpp) > "$list"
    compile_all "$src" "$CACHE/obj/resid" "$list" $LIB_CFLAGS -w -DHAVE_UNIX -DVERSION='"0.16"' \
        -Ibuilders/resid-builder/include -Ibuilders/resid-builder/include/sidplay/builders \
        -Ilibsidplay/include -Ilibsidplay/include/sidplay -Iresid
    archive libresid-builder.a "$CACHE/obj/resid"

    rm -rf "$PREFIX/include/sidplay"; mkdir -p "$PREFIX/include/sidplay/builders"
    local h
    for h in sidendian.h sidplay2.h sidtypes.h sid2types.h SidTune.h Buffer.h SmartPtr.h c64env.h \
             component.h event.h sidbuilder.h sidusage.h; do
        cp "$src/libsidplay/include/sidplay/$h" "$PREFIX/include/sidplay/"
    done
    # The in-tree sidconfig.h and sidint.h only redirect to the configured ones.
    cp "$src/libsidplay/unix/sidconfig.h" "$src/libsidplay/unix/sidint.h" "$PREFIX/include/sidplay/"
    cp "$src/builders/resid-builder/include/sidplay/builders/resid.h" "$PREFIX/include/sidplay/builders/"
    write_pc libsidplay2 2.1.1 "-lsidplay2" ""
    write_pc libresid-builder 1.0.1 "-lresid-builder -lsidplay2" ""
}

build_lib() { # name tarball-sha function patch-glob
    local key; key=$(recipe_key "$2" "$3" "$4")
    if is_built "$1" "$key"; then echo "[web-libs] $1: up to date"; return; fi
    "$3"
    mark_built "$1" "$key"
}

stage "SDL2"
build_lib sdl2 $SDL2_SHA build_sdl2 'libsdl2-*.patch'
stage "libxmp"
build_lib libxmp $XMP_SHA build_xmp 'libxmp-*.patch'
stage "libsidplay2 + reSID"
build_lib sidplay $SID_SHA build_sidplay 'sidplay-libs-*.patch'
stage "done"
printf '[web-libs] %-24s %6s s\n' "total" "$(seconds_since "$script_start")"
echo "[web-libs] prefix: $PREFIX (PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig)"
