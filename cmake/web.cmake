# SPDX-License-Identifier: GPL-2.0-or-later
# The web edition: the desktop's core and assets over the browser's platform files, linked by
# emscripten into one page (vellorix.html, .js and .wasm in VELLORIX_PAGE_DIR) with its sound
# engine, contents, icons, manifest and service worker beside it, loading nothing else. The
# libraries come from tools/web/build_libraries.sh, found through pkg-config.

set(VELLORIX_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page and what it loads are written")

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(XMP REQUIRED IMPORTED_TARGET libxmp)
pkg_check_modules(SIDPLAY2 REQUIRED IMPORTED_TARGET libresid-builder)

# The platform bindings for the browser: the desktop's where they hold there, platform/web/
# where the page differs (the window, the waits, the music kits, which hand their images to the
# page's sound engine).
add_library(vellorix_platform STATIC
  platform/sdl_keys.cpp
  platform/system_services.cpp
  platform/window_input.cpp
  platform/web/kept_state.cpp
  platform/web/music_kits.cpp
  platform/web/window_kit.cpp)
vellorix_folder_root(vellorix_platform PUBLIC platform)
target_link_libraries(vellorix_platform PUBLIC PkgConfig::SDL2)
vellorix_warnings(vellorix_platform)

# The sound engine: libxmp and libsidplay2 in a WebAssembly module of its own, without
# emscripten's runtime, for the page's audio worklet (vellorix-sound.js) to run off the main
# thread, mixing and fading as the desktop's kits do (the same mixer and fades, without their
# device). The worklet supplies the few system calls the libraries name; none does anything.
add_executable(vellorix_sound platform/web/sound_engine.cpp platform/audio_fade.cpp platform/xm_mixer.cpp)
vellorix_folder_root(vellorix_sound PRIVATE platform)
target_link_libraries(vellorix_sound PRIVATE PkgConfig::XMP PkgConfig::SIDPLAY2)
vellorix_warnings(vellorix_sound)
set_target_properties(vellorix_sound PROPERTIES OUTPUT_NAME vellorix-sound SUFFIX .wasm
                                                RUNTIME_OUTPUT_DIRECTORY ${VELLORIX_PAGE_DIR})
target_link_options(vellorix_sound PRIVATE
  -O2 -sSTANDALONE_WASM --no-entry -sALLOW_MEMORY_GROWTH=1)
add_custom_command(TARGET vellorix_sound POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/web/sound_worklet.js ${VELLORIX_PAGE_DIR}/vellorix-sound.js
  COMMAND gzip -9nkf ${VELLORIX_PAGE_DIR}/vellorix-sound.wasm
  COMMENT "The sound engine's worklet and its code gzipped"
  VERBATIM)
set_property(TARGET vellorix_sound APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/sound_worklet.js)

# What a native build makes for the editions and the page shares (tools/build_web.sh names them):
# the exporter, whose text edition gives every section's anchor, name and lines for the page's
# address, title and text layer, so the page's anchors are the editions' own; and the desktop
# entry's icon, the page's icon too.
set(VELLORIX_EXPORTER "" CACHE FILEPATH "vellorix-export of a native build")
set(VELLORIX_ICON "" CACHE FILEPATH "the desktop entry's icon, made by a native build")
foreach(made VELLORIX_EXPORTER VELLORIX_ICON)
  if(NOT EXISTS "${${made}}")
    message(FATAL_ERROR "${made} must name what a native build made (tools/build_web.sh sets it)")
  endif()
endforeach()
find_program(NODE node REQUIRED)
set(page_contents ${VELLORIX_PAGE_DIR}/vellorix-text.json)
add_custom_command(
  OUTPUT ${page_contents} ${page_contents}.gz
  COMMAND ${VELLORIX_EXPORTER} --text ${CMAKE_BINARY_DIR}/text
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/web/page_contents.js ${CMAKE_BINARY_DIR}/text ${VELLORIX_ISSUE_TITLE} ${page_contents}
  COMMAND gzip -9nkf ${page_contents}
  DEPENDS ${VELLORIX_EXPORTER} ${CMAKE_SOURCE_DIR}/tools/web/page_contents.js
  COMMENT "The page's contents from the text edition"
  VERBATIM)

# The icon as the desktop has it, and at three and eight times its size for the browsers that
# install a page; the manifest that lets them, described as the desktop entry describes it.
set(page_icons ${VELLORIX_PAGE_DIR}/vellorix.png ${VELLORIX_PAGE_DIR}/vellorix-192.png ${VELLORIX_PAGE_DIR}/vellorix-512.png)
add_custom_command(
  OUTPUT ${page_icons}
  COMMAND ${CMAKE_COMMAND} -E copy ${VELLORIX_ICON} ${VELLORIX_PAGE_DIR}/vellorix.png
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/web/scale_icon.js ${VELLORIX_ICON} 3 ${VELLORIX_PAGE_DIR}/vellorix-192.png
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/web/scale_icon.js ${VELLORIX_ICON} 8 ${VELLORIX_PAGE_DIR}/vellorix-512.png
  DEPENDS ${VELLORIX_ICON} ${CMAKE_SOURCE_DIR}/tools/web/scale_icon.js
  COMMENT "The page's icons"
  VERBATIM)
file(STRINGS ${CMAKE_SOURCE_DIR}/tools/export/vellorix.desktop.in desktop_comment REGEX "^Comment=")
string(REGEX REPLACE "^Comment=" "" desktop_comment "${desktop_comment}")
string(CONFIGURE "${desktop_comment}" VELLORIX_DESCRIPTION @ONLY)
configure_file(platform/web/manifest.json ${VELLORIX_PAGE_DIR}/vellorix.webmanifest @ONLY)
add_custom_target(vellorix_page_files DEPENDS ${page_contents} ${page_icons})

# The page names the issue as its issue file does, and loads the code under its name.
set(page_code vellorix.wasm)
configure_file(platform/web/shell.html ${CMAKE_BINARY_DIR}/shell.html @ONLY)

add_executable(vellorix program/main.cpp)
target_link_libraries(vellorix PRIVATE vellorix_program)
set_target_properties(vellorix PROPERTIES vellorix_platform_binding vellorix_platform)
vellorix_warnings(vellorix)
set_target_properties(vellorix PROPERTIES SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${VELLORIX_PAGE_DIR})
set_property(TARGET vellorix APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/shell.html
                                                         ${CMAKE_SOURCE_DIR}/platform/web/page_sound.js
                                                         ${CMAKE_SOURCE_DIR}/platform/web/page_reader.js)
add_dependencies(vellorix vellorix_sound vellorix_page_files)
# Asyncify lets the loops wait as they are written: each wait unwinds to the browser and comes
# back. Every wait is reached by direct calls from main, so indirect calls are left
# uninstrumented, which keeps the code smaller and faster. The page starts
# main itself (noInitialRun), through ccall, after the start gesture. -sMINIFY_HTML=0: this
# emscripten's HTML minifier call fails.
target_link_options(vellorix PRIVATE
  -O2
  -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT=1 -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=ccall,stringToUTF8
  -sMINIFY_HTML=0 --shell-file ${CMAKE_BINARY_DIR}/shell.html
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/page_sound.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/page_reader.js")
# The code's gzipped twin, which the page loads where the browser can unpack it; then, every
# file of the page made, the service worker that keeps them for reading offline.
set(page_files vellorix.html vellorix.js ${page_code}.gz vellorix-sound.js vellorix-sound.wasm.gz vellorix-text.json.gz
               vellorix.webmanifest vellorix.png vellorix-192.png vellorix-512.png)
add_custom_command(TARGET vellorix POST_BUILD
  COMMAND gzip -9nkf ${VELLORIX_PAGE_DIR}/${page_code}
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${VELLORIX_PAGE_DIR} "-DFILES=${page_files}" -DISSUE=${VELLORIX_ISSUE_NUMBER}
          -DTEMPLATE=${CMAKE_SOURCE_DIR}/platform/web/service_worker.js -P ${CMAKE_SOURCE_DIR}/cmake/web_worker.cmake
  COMMENT "Compressing ${page_code}; the page's service worker"
  VERBATIM)
set_property(TARGET vellorix APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/service_worker.js)
