# SPDX-License-Identifier: GPL-2.0-or-later
# What every build of the magazine's libraries for another platform shares (the web page's,
# the Windows program's): Debian's source packages of SDL2, libxmp and sidplay-libs, pinned,
# fetched through apt, verified against their .dsc, unpacked and patched; stamps that tell
# when a library must be built again; a parallel compile and the pkg-config files.
# Sourced by tools/web/build_libraries.sh and tools/windows/build_libraries.sh, which define
# build_sdl2, build_xmp and build_sidplay and call build_all_libraries; they set first:
#   CACHE      the target's cache folder: downloads/, apt/, src/, obj/ and prefix/ go there
#   LABEL      the name its messages start with, e.g. web-libs
#   JOBS       parallel compiles
#   PATCH_DIRS the folders whose LIBRARY-NN-what.patch files apply, in order: tools/sources/patches
#              (the libraries' own faults, for every target), then the target's own
# and, before they compile, CW_CC and CW_CXX (the compilers with their fixed flags), AR and
# TOOLCHAIN_ID (what makes the objects differ: the compiler's version and flags).
PREFIX=$CACHE/prefix
# Optimisation of the libraries; the magazine's own flags are its own business.
LIB_CFLAGS=${LIB_CFLAGS:--O2}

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

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
seconds_since() { local d=$(( $(now_ms) - $1 )); printf '%d.%d' $((d / 1000)) $((d % 1000 / 100)); }
script_start=$(now_ms)
stage_start=$script_start
stage() { # prints the time of the stage that just ended, then names the next
    [ -n "${stage_name:-}" ] && printf '[%s] %-24s %6s s\n' "$LABEL" "$stage_name" "$(seconds_since "$stage_start")"
    stage_name=$1 stage_start=$(now_ms)
}
fail() { echo "[$LABEL] error: $*" >&2; exit 1; }

downloads=$CACHE/downloads

# The sha256 that a .dsc lists for one of its files.
dsc_sha256() { awk -v f="$2" '/^Checksums-Sha256:/{on=1;next} /^[^ ]/{on=0} on && $3==f {print $1}' "$1"; }

verify_tarball() { # tarball expected-sha dsc
    local file=$downloads/$1 listed actual
    [ -f "$file" ] && [ -f "$downloads/$3" ] || return 1
    listed=$(dsc_sha256 "$downloads/$3" "$1")
    actual=$(sha256sum "$file" | cut -d' ' -f1)
    [ "$listed" = "$2" ] || { echo "[$LABEL] $3 lists $1 as '$listed', expected $2" >&2; return 1; }
    [ "$actual" = "$2" ] || { echo "[$LABEL] $1 has sha256 $actual, expected $2" >&2; return 1; }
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
    mkdir -p "$downloads"
    verify_tarball "$3" "$4" "$5" 2>/dev/null && return
    prepare_apt_sources
    # sidplay-libs' Debian patch file is gone from the archive (404), so apt-get reports an
    # error for it; only the .dsc and the original tarball are needed, and verified below.
    (cd "$downloads" && apt-get "${apt_opts[@]}" source --download-only -qq "$1=$2" >/dev/null 2>"$downloads/$1.err") \
        || grep -v 'debian.tar\|Failed to fetch some' "$downloads/$1.err" >&2 || true
    rm -f "$downloads/$1.err"
    verify_tarball "$3" "$4" "$5" || fail "$1 $2: source missing or not matching its checksums"
}

fetch_all_sources() {
    fetch_source $SDL2_PKG $SDL2_VER $SDL2_TAR $SDL2_SHA libsdl2_2.26.5+dfsg-1.dsc
    fetch_source $XMP_PKG $XMP_VER $XMP_TAR $XMP_SHA libxmp_4.5.0-2.dsc
    fetch_source $SID_PKG $SID_VER $SID_TAR $SID_SHA sidplay-libs_2.1.1-15.dsc
}

# The patches of one library, folder by folder as PATCH_DIRS lists them.
patches_of() { # library-pattern, e.g. 'libsdl2-*.patch'
    local dir p
    for dir in $PATCH_DIRS; do
        for p in $dir/$1; do [ -f "$p" ] && echo "$p"; done
    done
}

# A library is rebuilt when its tarball, its patches, its recipe (the function's own text),
# the flags or the compiler change; the stamp holds a hash of all of them.
recipe_key() { # tarball-sha function patch-glob
    local p
    { echo "$1 $TOOLCHAIN_ID $CW_CC $CW_CXX"; declare -f "$2" compile_all archive write_pc build_xmp_for build_sidplay_for
      for p in $(patches_of "$3"); do cat "$p"; done; } | sha256sum | cut -d' ' -f1
}
is_built() { [ "$(cat "$PREFIX/stamps/$1" 2>/dev/null)" = "$2" ]; }
mark_built() { mkdir -p "$PREFIX/stamps"; echo "$2" > "$PREFIX/stamps/$1"; }

unpack() { # tarball folder-inside patch-glob -> prints the source folder
    local dir=$CACHE/src/$2
    rm -rf "$dir"
    mkdir -p "$CACHE/src"
    tar --no-same-owner -xzf "$downloads/$1" -C "$CACHE/src"
    local p
    for p in $(patches_of "$3"); do
        patch -d "$dir" -p1 --quiet --forward < "$p" || fail "patch $(basename "$p") does not apply"
    done
    echo "$dir"
}

# Compiles the listed sources (relative to $1) in parallel into $2/*.o; extra args are flags.
# Object names keep the source path, so equal file names in two folders do not collide.
compile_all() {
    local src=$1 obj=$2 list=$3; shift 3
    rm -rf "$obj"; mkdir -p "$obj"
    export CW_SRC=$src CW_OBJ=$obj CW_CC CW_CXX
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
    $AR rcs "$PREFIX/lib/$1" "$2"/*.o
}

write_pc() { # name version libs cflags
    mkdir -p "$PREFIX/lib/pkgconfig"
    cat > "$PREFIX/lib/pkgconfig/$1.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 built for the magazine by $LABEL
Version: $2
Libs: -L\${libdir} $3
Cflags: -I\${includedir} $4
EOF
}

# libxmp 4.5.0: its plain Makefile lists the objects, with a platform folder's where the target
# names one (win32); the target gives the defines its configure would find there. The library
# is static, so xmp.h declares nothing as imported from a DLL (BUILDING_STATIC); the target says
# whether the program needs to be told so too.
build_xmp_for() { # platform-folder defines program-cflags
    local src; src=$(unpack $XMP_TAR libxmp-4.5.0 'libxmp-*.patch')
    local list=$CACHE/obj/xmp.list platform=""
    mkdir -p "$CACHE/obj"
    [ -n "$1" ] && platform="PLATFORM_DIR=$1\ninclude src/$1/Makefile\n"
    printf "${platform}include src/Makefile\ninclude src/loaders/Makefile\ninclude src/loaders/prowizard/Makefile\ninclude src/depackers/Makefile\nprint-objs:\n\t@echo \$(OBJS) \$(PROWIZARD_OBJS) \$(DEPACKER_OBJS)\n" \
        | make -s -C "$src" -f - print-objs | tr ' ' '\n' | sed -n 's/\.o$/.c/p' > "$list"
    [ "$(wc -l < "$list")" -gt 100 ] || fail "libxmp object list looks wrong"
    compile_all "$src" "$CACHE/obj/xmp" "$list" $LIB_CFLAGS -Iinclude -Isrc -w -DBUILDING_STATIC -DNDEBUG $2
    archive libxmp.a "$CACHE/obj/xmp"
    mkdir -p "$PREFIX/include" "$PREFIX/share/licences"
    cp "$src/include/xmp.h" "$PREFIX/include/"
    cp "$src/docs/COPYING.LIB" "$PREFIX/share/licences/libxmp.txt"
    write_pc libxmp 4.5.0 "-lxmp" "$3"
}

# libsidplay2 2.1.1 with reSID 0.16 and the reSID builder, compiled directly: their 2004
# autoconf scripts know neither wasm32 nor mingw-w64. The target gives the platform's defines,
# where reSID's headers are found from the source root, and the folder of the configuration
# headers (sidconfig.h, sidint.h) its platform define selects.
build_sidplay_for() { # defines resid-include config-folder
    local src; src=$(unpack $SID_TAR sidplay-libs-2.1.1 'sidplay-libs-*.patch')
    local list=$CACHE/obj/sidplay.list
    mkdir -p "$CACHE/obj"
    (cd "$src/libsidplay/src" && ls *.cpp *.c mos6510/mos6510.cpp mos6526/*.cpp mos656x/*.cpp \
        sid6526/*.cpp xsid/*.cpp sidtune/*.cpp) > "$list"
    compile_all "$src/libsidplay/src" "$CACHE/obj/sidplay" "$list" $LIB_CFLAGS -w $1 \
        -I../include -I../include/sidplay -I.
    archive libsidplay2.a "$CACHE/obj/sidplay"

    # The builder and the chip emulation go into one library, as in Debian's libresid-builder.
    # reSID's version.cc takes VERSION from the command line; the builder's from its config.h.
    (cd "$src" && ls resid/*.cc builders/resid-builder/src/*.cpp) > "$list"
    compile_all "$src" "$CACHE/obj/resid" "$list" $LIB_CFLAGS -w $1 -DVERSION='"0.16"' \
        -Ibuilders/resid-builder/include -Ibuilders/resid-builder/include/sidplay/builders \
        -Ilibsidplay/include -Ilibsidplay/include/sidplay "$2"
    archive libresid-builder.a "$CACHE/obj/resid"

    rm -rf "$PREFIX/include/sidplay"; mkdir -p "$PREFIX/include/sidplay/builders"
    local h
    for h in sidendian.h sidplay2.h sidtypes.h sid2types.h SidTune.h Buffer.h SmartPtr.h c64env.h \
             component.h event.h sidbuilder.h sidusage.h; do
        cp "$src/libsidplay/include/sidplay/$h" "$PREFIX/include/sidplay/"
    done
    # The in-tree sidconfig.h and sidint.h only redirect to the platform's.
    cp "$src/$3/sidconfig.h" "$src/$3/sidint.h" "$PREFIX/include/sidplay/"
    cp "$src/builders/resid-builder/include/sidplay/builders/resid.h" "$PREFIX/include/sidplay/builders/"
    write_pc libsidplay2 2.1.1 "-lsidplay2" ""
    write_pc libresid-builder 1.0.1 "-lresid-builder -lsidplay2" ""
}

build_lib() { # name tarball-sha function patch-glob
    local key; key=$(recipe_key "$2" "$3" "$4")
    if is_built "$1" "$key"; then echo "[$LABEL] $1: up to date"; return; fi
    "$3"
    mark_built "$1" "$key"
}

# The three libraries, each by the target's build_sdl2, build_xmp and build_sidplay, and each
# only when its stamp says it must be.
build_all_libraries() {
    stage "SDL2"
    build_lib sdl2 $SDL2_SHA build_sdl2 'libsdl2-*.patch'
    stage "libxmp"
    build_lib libxmp $XMP_SHA build_xmp 'libxmp-*.patch'
    stage "libsidplay2 + reSID"
    build_lib sidplay $SID_SHA build_sidplay 'sidplay-libs-*.patch'
    stage "done"
    printf '[%s] %-24s %6s s\n' "$LABEL" "total" "$(seconds_since "$script_start")"
    echo "[$LABEL] prefix: $PREFIX (PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig)"
}
