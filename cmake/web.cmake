# SPDX-License-Identifier: GPL-2.0-or-later
# The web edition: the desktop's core and assets over the browser's platform files, linked by
# emscripten into one page (vellorix.html, .js and .wasm in VELLORIX_PAGE_DIR) that loads nothing
# else. The libraries come from tools/web/build_libraries.sh, found through pkg-config.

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
  platform/web/music_kits.cpp
  platform/web/window_kit.cpp)
target_include_directories(vellorix_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vellorix_platform PUBLIC PkgConfig::SDL2)
vellorix_warnings(vellorix_platform)

# The sound engine: libxmp and libsidplay2 in a WebAssembly module of its own, without
# emscripten's runtime, for the page's audio worklet (vellorix-sound.js) to run off the main
# thread. The worklet supplies the few system calls the libraries name; none does anything.
add_executable(vellorix_sound platform/web/sound_engine.cpp)
target_link_libraries(vellorix_sound PRIVATE PkgConfig::XMP PkgConfig::SIDPLAY2)
vellorix_warnings(vellorix_sound)
set_target_properties(vellorix_sound PROPERTIES OUTPUT_NAME vellorix-sound SUFFIX .wasm
                                                RUNTIME_OUTPUT_DIRECTORY ${VELLORIX_PAGE_DIR})
target_link_options(vellorix_sound PRIVATE
  -O2 -sSTANDALONE_WASM --no-entry -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_sound_image_room,_sound_play_module,_sound_load_tune,_sound_resume_tune,_sound_stop,_sound_render,_sound_block_stride)
add_custom_command(TARGET vellorix_sound POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/web/sound_worklet.js ${VELLORIX_PAGE_DIR}/vellorix-sound.js
  COMMAND gzip -9nkf ${VELLORIX_PAGE_DIR}/vellorix-sound.wasm
  COMMENT "The sound engine's worklet and its code gzipped"
  VERBATIM)
set_property(TARGET vellorix_sound APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/sound_worklet.js)

# The page names the issue as its issue file does, and loads the code under its name.
set(page_code vellorix.wasm)
configure_file(platform/web/shell.html ${CMAKE_BINARY_DIR}/shell.html @ONLY)

add_executable(vellorix program/main.cpp)
target_link_libraries(vellorix PRIVATE vellorix_program vellorix_core vellorix_platform)
vellorix_warnings(vellorix)
set_target_properties(vellorix PROPERTIES SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${VELLORIX_PAGE_DIR})
set_property(TARGET vellorix APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/shell.html
                                                         ${CMAKE_SOURCE_DIR}/platform/web/page_sound.js)
add_dependencies(vellorix vellorix_sound)
# Asyncify lets the loops wait as they are written: each wait unwinds to the browser and comes
# back. Every wait is reached by direct calls from main, so indirect calls are left
# uninstrumented, which keeps the code smaller and the audio callbacks faster. The page starts
# main itself (noInitialRun), through ccall, after the start gesture. -sMINIFY_HTML=0: this
# emscripten's HTML minifier call fails.
target_link_options(vellorix PRIVATE
  -O2
  -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT=1 -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=ccall
  -sMINIFY_HTML=0 --shell-file ${CMAKE_BINARY_DIR}/shell.html
  --pre-js ${CMAKE_SOURCE_DIR}/platform/web/page_sound.js)
# The code's gzipped twin, which the page loads where the browser can unpack it.
add_custom_command(TARGET vellorix POST_BUILD
  COMMAND gzip -9nkf ${VELLORIX_PAGE_DIR}/${page_code}
  COMMENT "Compressing ${page_code}"
  VERBATIM)
