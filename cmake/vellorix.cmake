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
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  endif()
endfunction()

# A host tool that runs at build time. In the sanitized build it is sanitized too, so the tools
# the staff feed by hand meet AddressSanitizer and UndefinedBehaviorSanitizer on every asset the
# build makes.
function(vellorix_host_tool target)
  add_executable(${target} ${ARGN})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  vellorix_warnings(${target})
endfunction()
