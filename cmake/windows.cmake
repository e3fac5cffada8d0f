# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows program: the desktop's core and assets over the desktop's SDL platform files, the
# libsidplay2 kit and platform/windows/, cross-built with mingw-w64 into one
# self-contained vellorix.exe (no DLL beside it) and the console exporter vellorix-export.exe,
# both written to VELLORIX_WINDOWS_DIR. The libraries come from tools/windows/build_libraries.sh.

set(VELLORIX_WINDOWS_DIR ${CMAKE_BINARY_DIR}/programs CACHE PATH "Where vellorix.exe and vellorix-export.exe are written")

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(XMP REQUIRED IMPORTED_TARGET libxmp)
pkg_check_modules(SIDPLAY2 REQUIRED IMPORTED_TARGET libresid-builder)

add_library(vellorix_platform STATIC
  platform/audio_fade.cpp
  platform/audio_output.cpp
  platform/frame_pace.cpp
  platform/frame_scale.cpp
  platform/free_memory.cpp
  platform/presentation.cpp
  platform/sdl_keys.cpp
  platform/sharp_scale.cpp
  platform/windows/sid_kit.cpp
  platform/window_input.cpp
  platform/window_kit.cpp
  platform/windows/kept_state.cpp
  platform/windows/system_services.cpp
  platform/xm_kit.cpp
  platform/xm_mixer.cpp)
vellorix_folder_root(vellorix_platform PUBLIC platform)
target_link_libraries(vellorix_platform PUBLIC PkgConfig::SDL2 PkgConfig::XMP PkgConfig::SIDPLAY2)
set_source_files_properties(platform/sharp_scale.cpp PROPERTIES COMPILE_OPTIONS -O3)  # as on the desktop
vellorix_warnings(vellorix_platform)

# Everything linked in, the C and C++ runtimes and the threads library too, and stripped: the
# reader unpacks two programs and runs one. No link time in the header, so the same sources
# make the same programs.
set(windows_link_options -static -s -Wl,--no-insert-timestamp)

# What Explorer and the task bar show of the program (the desktop's icon, cut from the logo by
# the native build and put in an .ico by tools/build_windows.sh; the issue's name and version)
# and its manifest, kept apart from the C++ and its warning flags.
set(VELLORIX_WINDOWS_ICON "" CACHE FILEPATH "The program's icon, an .ico (tools/build_windows.sh makes it)")
if(NOT EXISTS "${VELLORIX_WINDOWS_ICON}")
  message(FATAL_ERROR "VELLORIX_WINDOWS_ICON must name the program's .ico (tools/build_windows.sh sets it)")
endif()
enable_language(RC)
set(windows_icon ${VELLORIX_WINDOWS_ICON})
set(windows_manifest ${CMAKE_BINARY_DIR}/vellorix.manifest)
configure_file(platform/windows/vellorix.manifest ${windows_manifest} @ONLY)
configure_file(platform/windows/vellorix.rc.in ${CMAKE_BINARY_DIR}/vellorix.rc @ONLY)
add_library(vellorix_resources OBJECT ${CMAKE_BINARY_DIR}/vellorix.rc)
set_property(SOURCE ${CMAKE_BINARY_DIR}/vellorix.rc APPEND PROPERTY OBJECT_DEPENDS ${windows_icon} ${windows_manifest})

# A windowed program (WIN32: no console of its own); console.cpp sits in the executable itself,
# as nothing calls it: it runs before main.
add_executable(vellorix WIN32 program/main.cpp platform/windows/console.cpp $<TARGET_OBJECTS:vellorix_resources>)
target_link_libraries(vellorix PRIVATE vellorix_program)
set_target_properties(vellorix PROPERTIES vellorix_platform_binding vellorix_platform)
target_link_options(vellorix PRIVATE ${windows_link_options})
vellorix_warnings(vellorix)

# The exporter: the content core and the editions, a console program on no platform. Its files
# are put in place the Windows way (edition_output_windows.cpp).
add_executable(vellorix-export
  tools/export/editions.cpp
  tools/export/edition_output_windows.cpp
  tools/export/export_main.cpp
  tools/export/html_edition.cpp
  tools/export/text_edition.cpp)
vellorix_folder_root(vellorix-export PRIVATE tools/export)
target_link_libraries(vellorix-export PRIVATE vellorix_reader vellorix_music vellorix_gfx)
target_link_options(vellorix-export PRIVATE ${windows_link_options})
vellorix_warnings(vellorix-export)

set_target_properties(vellorix vellorix-export PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELLORIX_WINDOWS_DIR})
