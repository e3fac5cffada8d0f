# SPDX-License-Identifier: GPL-2.0-or-later
# Build helpers shared by the asset tools, the core and the tests.

set(VELLORIX_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${VELLORIX_GENERATED_DIR}/assets)

# Warnings are errors in our own code.
function(vellorix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
  # GCC 12 at -O3 warns of overlapping copies inside std::string concatenation that are not there.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(VELLORIX_SANITIZE)
    # The sanitizers' instrumentation makes GCC 12 see uninitialised values inside the
    # standard library (std::regex, std::function) that are not there.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

# The walls between the folders. No target has the source root on its include path: each
# folder's library shows its headers through an include root of its own, a folder of the build
# holding only a link to it (build/walls/gfx/gfx -> gfx/). A file can thus include the folders
# its library links and no others, so an include against the layers fails to compile ("fatal
# error: controls/menu.h: No such file or directory"), and a call against them fails to link.
set(VELLORIX_WALLS_DIR ${CMAKE_BINARY_DIR}/walls)

# A link at PATH (in the build) to TARGET_PATH (in the sources), made once.
function(vellorix_wall_link target_path path)
  get_filename_component(parent ${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${path})
    file(CREATE_LINK ${target_path} ${path} SYMBOLIC)
  endif()
endfunction()

# vellorix_folder_root(TARGET SCOPE FOLDER): TARGET includes FOLDER's headers as "FOLDER/name.h"
# (FOLDER relative to the source root: gfx, tools/common).
function(vellorix_folder_root target scope folder)
  string(REPLACE "/" "-" root ${folder})
  vellorix_wall_link(${CMAKE_SOURCE_DIR}/${folder} ${VELLORIX_WALLS_DIR}/${root}/${folder})
  target_include_directories(${target} ${scope} ${VELLORIX_WALLS_DIR}/${root})
endfunction()

# vellorix_headers_root(TARGET SCOPE HEADERS...): TARGET includes those headers alone of their
# folders, as "folder/name.h"; an INTERFACE library's narrow view of another's.
function(vellorix_headers_root target scope)
  foreach(header ${ARGN})
    vellorix_wall_link(${CMAKE_SOURCE_DIR}/${header} ${VELLORIX_WALLS_DIR}/${target}/${header})
  endforeach()
  target_include_directories(${target} ${scope} ${VELLORIX_WALLS_DIR}/${target})
endfunction()

# vellorix_library(NAME FOLDER SOURCES... LINKS...): the library of the program's folder FOLDER,
# on the libraries LINKS below it. Its sources are listed for the golden-frame test too, which
# builds the program once more over its own fixture issue.
function(vellorix_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LINKS")
  add_library(${name} STATIC ${arg_SOURCES})
  vellorix_folder_root(${name} PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  vellorix_warnings(${name})
  list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(GLOBAL APPEND PROPERTY vellorix_engine_sources ${arg_SOURCES})
  string(REPLACE "/" "-" root ${folder})
  set_property(GLOBAL APPEND PROPERTY vellorix_engine_roots ${VELLORIX_WALLS_DIR}/${root})
endfunction()

# A host tool that runs at build time, in the tools' folder it is listed in; never sanitized, so
# the build stays fast.
function(vellorix_host_tool target)
  add_executable(${target} ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vellorix_folder_root(${target} PRIVATE ${folder})
  vellorix_warnings(${target})
  target_compile_options(${target} PRIVATE -fno-sanitize=all)
  target_link_options(${target} PRIVATE -fno-sanitize=all)
endfunction()
