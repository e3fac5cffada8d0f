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

# A host tool that runs at build time; never sanitized, so the build stays fast.
function(vellorix_host_tool target)
  add_executable(${target} ${ARGN})
  vellorix_warnings(${target})
  target_compile_options(${target} PRIVATE -fno-sanitize=all)
  target_link_options(${target} PRIVATE -fno-sanitize=all)
endfunction()

# Adds generated .cpp files to the core library.
function(vellorix_add_core_sources)
  set_property(GLOBAL APPEND PROPERTY VELLORIX_GENERATED_SOURCES ${ARGN})
  set_source_files_properties(${ARGN} PROPERTIES GENERATED TRUE)
endfunction()

# vellorix_embed(SYMBOL FILE [CHECK tool args...]): compiles FILE into the core as
# `const uint8_t SYMBOL[]`, declared in generated/assets/SYMBOL.h. The array's length is
# the file's length, so every size the program uses comes from the embedded bytes.
function(vellorix_embed symbol file)
  set(out_h ${VELLORIX_GENERATED_DIR}/assets/${symbol}.h)
  set(out_cpp ${VELLORIX_GENERATED_DIR}/assets/${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out_h} ${out_cpp}
    COMMAND vellorix_embed_tool ${symbol} ${file} ${VELLORIX_GENERATED_DIR}/assets
    DEPENDS vellorix_embed_tool ${file}
    COMMENT "Embedding ${file}"
    VERBATIM)
  add_custom_target(embed_${symbol} DEPENDS ${out_h} ${out_cpp})
  set_property(GLOBAL APPEND PROPERTY VELLORIX_GENERATED_TARGETS embed_${symbol})
  vellorix_add_core_sources(${out_cpp})
endfunction()

# Registers a target whose outputs the core depends on.
function(vellorix_add_generated_target target)
  set_property(GLOBAL APPEND PROPERTY VELLORIX_GENERATED_TARGETS ${target})
endfunction()
