# SPDX-License-Identifier: GPL-2.0-or-later
# What the build makes of assets/: every editable source checked and turned by its tool into
# the generated sources of the library vellorix_assets, which the program embeds. Pictures and
# tunes are made from their sources every build (painted, composed, assembled); no made file
# is kept in the tree.
#
# Every tool runs in the source root, so its messages name files as `assets/...:line: message`
# (the tools show a path below their working folder relative to it). Where a generated file's
# banner names its source, the path given stays the one it has always been.

# An issue's own are its issue file, sections, ticker and desk, which are read from its assets
# folder alone. The house's fonts, pictures and tunes are taken from there too when it has them,
# and otherwise from the tree's assets/, so a small issue folder holds only what it changes.
function(house_asset var assets_dir relative)
  if(EXISTS ${assets_dir}/${relative})
    set(${var} ${assets_dir}/${relative} PARENT_SCOPE)
  else()
    set(${var} ${CMAKE_SOURCE_DIR}/assets/${relative} PARENT_SCOPE)
  endif()
endfunction()

# embed_asset(SYMBOL FILE): compiles FILE into the program as `const uint8_t SYMBOL[]`, declared
# in GENERATED_DIR/assets/SYMBOL.h. The array's length is the file's, so every size the program
# uses comes from the embedded bytes.
macro(embed_asset symbol file)
  add_custom_command(
    OUTPUT ${generated_assets}/${symbol}.h ${generated_assets}/${symbol}.cpp
    COMMAND embed_asset ${symbol} ${file} ${generated_assets}
    DEPENDS embed_asset ${file}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Embedding ${file}"
    VERBATIM)
  list(APPEND asset_sources ${generated_assets}/${symbol}.cpp)
endmacro()

# issue_assets(TARGET ASSETS_DIR GENERATED_DIR): the library TARGET of everything the program
# embeds, made from the issue in ASSETS_DIR into GENERATED_DIR/assets. The build makes it for
# its issue (vellorix_assets); the golden-frame test makes one of its own fixture issue.
function(issue_assets target assets_dir generated_dir)
  house_asset(reader_font_source ${assets_dir} fonts/reader_font.txt)
  house_asset(block_letters_source ${assets_dir} fonts/block_letters.txt)
  house_asset(logo_source ${assets_dir} intro/logo.txt)
  house_asset(intro_font_source ${assets_dir} intro/font.txt)
  house_asset(intro_texts_source ${assets_dir} intro/texts.txt)
  house_asset(layout_source ${assets_dir} background/layout.txt)
  house_asset(label_font_source ${assets_dir} background/label_font.txt)
  house_asset(intro_tune_source ${assets_dir} music/intro_tune.a)
  get_filename_component(intro_tune_dir ${intro_tune_source} DIRECTORY)
  set(generated_assets ${generated_dir}/assets)
  file(MAKE_DIRECTORY ${generated_assets})
  set(asset_sources)

  # The issue file, the chart desk's files, the thirteen sections and the ticker message. Listing
  # the folders makes a new or removed source file re-run the configuration, and the listings,
  # rewritten only when they change, make the content compile again: a deleted section or desk file
  # is seen like an edited one.
  file(GLOB section_sources CONFIGURE_DEPENDS ${assets_dir}/sections/*)
  list(SORT section_sources)
  string(REPLACE ";" "\n" section_listing "${section_sources}")
  file(CONFIGURE OUTPUT ${generated_assets}/section_files.txt CONTENT "${section_listing}\n")
  file(GLOB desk_sources CONFIGURE_DEPENDS ${assets_dir}/desk/*)
  list(SORT desk_sources)
  string(REPLACE ";" "\n" desk_listing "${desk_sources}")
  file(CONFIGURE OUTPUT ${generated_assets}/desk_files.txt CONTENT "${desk_listing}\n")
  add_custom_command(
    OUTPUT ${generated_assets}/content_data.cpp
    # The header stays untouched while it is the same, so the code that includes it is not
    # compiled again for an edit of the text.
    BYPRODUCTS ${generated_assets}/content_data.h
    COMMAND compile_content ${assets_dir} ${generated_assets} ${block_letters_source}
    DEPENDS compile_content ${section_sources} ${generated_assets}/section_files.txt ${desk_sources}
            ${block_letters_source}
            ${generated_assets}/desk_files.txt ${assets_dir}/ticker.txt ${assets_dir}/issue.txt
            ${assets_dir}/contents.txt ${CMAKE_SOURCE_DIR}/gfx/screen_layout.h
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Compiling the issue, its sections and ticker message"
    VERBATIM)
  list(APPEND asset_sources ${generated_assets}/content_data.cpp)

  # The reader font and its palette.
  add_custom_command(
    OUTPUT ${generated_assets}/reader_font.h ${generated_assets}/reader_font.cpp
    COMMAND compile_reader_font ${reader_font_source} ${generated_assets}
    DEPENDS compile_reader_font ${reader_font_source}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Compiling the reader font"
    VERBATIM)
  list(APPEND asset_sources ${generated_assets}/reader_font.cpp)

  # The intro's font, and its logo painted from its description.
  add_custom_command(
    OUTPUT ${generated_assets}/intro_logo.bmp
    COMMAND paint_intro_logo ${logo_source} ${generated_assets}/intro_logo.bmp
    DEPENDS paint_intro_logo ${logo_source}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Painting the intro logo from intro/logo.txt"
    VERBATIM)
  foreach(art font logo)
    set(art_source ${intro_font_source})
    if(art STREQUAL "logo")
      set(art_source ${generated_assets}/intro_logo.bmp)
    endif()
    add_custom_command(
      OUTPUT ${generated_assets}/intro_${art}.bin
      COMMAND compile_intro_${art} ${art_source} ${generated_assets}/intro_${art}.bin
      DEPENDS compile_intro_${art} ${art_source}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMENT "Checking and converting the intro ${art}"
      VERBATIM)
    embed_asset(intro_${art}_asset ${generated_assets}/intro_${art}.bin)
  endforeach()
  add_custom_command(
    OUTPUT ${generated_assets}/intro_texts.h ${generated_assets}/intro_texts.cpp
    COMMAND compile_intro_texts ${intro_texts_source} ${assets_dir}/issue.txt ${generated_assets}
    DEPENDS compile_intro_texts ${intro_texts_source} ${assets_dir}/issue.txt
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Compiling ${intro_texts_source}"
    VERBATIM)
  list(APPEND asset_sources ${generated_assets}/intro_texts.cpp)

  # The reader background, painted from its layout under the places of the screen layout table,
  # then checked: the decoder relies on its geometry without reading the header.
  add_custom_command(
    OUTPUT ${generated_assets}/background.bmp
    COMMAND paint_background ${layout_source} ${label_font_source}
            ${assets_dir}/issue.txt ${assets_dir}/contents.txt ${generated_assets}/background.bmp
    DEPENDS paint_background ${layout_source} ${label_font_source}
            ${assets_dir}/issue.txt ${assets_dir}/contents.txt ${CMAKE_SOURCE_DIR}/gfx/screen_layout.h
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Painting the reader background from background/layout.txt"
    VERBATIM)
  add_custom_command(
    OUTPUT ${generated_assets}/background_checked.stamp
    COMMAND check_background ${generated_assets}/background.bmp ${generated_assets}/background_checked.stamp
    DEPENDS check_background ${generated_assets}/background.bmp
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking the reader background"
    VERBATIM)
  embed_asset(background_bitmap ${generated_assets}/background.bmp)
  list(APPEND asset_sources ${generated_assets}/background_checked.stamp)

  # The intro tune, assembled by acme from music/intro_tune*.a, then its PSID header checked.
  file(GLOB intro_tune_sources CONFIGURE_DEPENDS ${intro_tune_dir}/intro_tune*.a)
  add_custom_command(
    OUTPUT ${generated_assets}/intro.sid
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/sid/assemble.sh ${generated_assets}/intro.sid ${intro_tune_dir}
    DEPENDS ${intro_tune_sources} ${CMAKE_SOURCE_DIR}/tools/sid/assemble.sh
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Assembling the intro tune from music/intro_tune.a"
    VERBATIM)
  add_custom_command(
    OUTPUT ${generated_assets}/intro_sid.checked
    COMMAND check_sid ${generated_assets}/intro.sid ${generated_assets}/intro_sid.checked
    DEPENDS check_sid ${generated_assets}/intro.sid
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking the intro tune's PSID header"
    VERBATIM)
  embed_asset(psid_tune ${generated_assets}/intro.sid)
  list(APPEND asset_sources ${generated_assets}/intro_sid.checked)

  # The reader's tunes, each composed from the score the catalogue names for it (the issue's own
  # in music/, else the house's), and their table, which the tune table points at.
  set(catalogue ${assets_dir}/contents.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
  file(STRINGS ${catalogue} tune_lines REGEX "^[ ]*tune[ ]+[0-9]+[ ]+[^ ]+")
  set(music_out ${generated_dir}/music)
  file(MAKE_DIRECTORY ${music_out})
  set(tune_includes "")
  set(tune_images "nullptr")
  set(tune_sizes "0")
  set(tune_total 0)
  foreach(line IN LISTS tune_lines)
    string(REGEX REPLACE "^[ ]*tune[ ]+([0-9]+)[ ]+([^ ]+).*$" "\\1" n "${line}")
    string(REGEX REPLACE "^[ ]*tune[ ]+([0-9]+)[ ]+([^ ]+).*$" "\\2" score_name "${line}")
    house_asset(score ${assets_dir} music/${score_name})
    if(NOT EXISTS ${score})
      message(FATAL_ERROR "${catalogue}: tune ${n}'s score music/${score_name} is in neither ${assets_dir}/music "
                          "nor the house's assets/music; add it, or name another score")
    endif()
    add_custom_command(
      OUTPUT ${music_out}/tune${n}.xm
      COMMAND compose_module ${score} ${music_out}/tune${n}.xm
      DEPENDS compose_module ${score}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMENT "Composing tune${n}.xm from its score"
      VERBATIM)
    # Heard within its first second: the reader who chooses a tune knows at once that it plays.
    add_custom_command(
      OUTPUT ${music_out}/tune${n}.checked
      COMMAND check_module ${score} ${music_out}/tune${n}.xm ${music_out}/tune${n}.checked
      DEPENDS check_module ${music_out}/tune${n}.xm
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMENT "Checking how tune${n}.xm opens"
      VERBATIM)
    embed_asset(tune${n}_xm ${music_out}/tune${n}.xm)
    list(APPEND asset_sources ${music_out}/tune${n}.checked)
    string(APPEND tune_includes "#include \"assets/tune${n}_xm.h\"\n")
    string(APPEND tune_images ", tune${n}_xm")
    string(APPEND tune_sizes ", sizeof tune${n}_xm")
    math(EXPR tune_total "${tune_total} + 1")
  endforeach()
  set(banner "// Generated by the build from the tunes of ${catalogue}; edit that.\n")
  file(CONFIGURE OUTPUT ${generated_assets}/tune_modules.h CONTENT "${banner}#pragma once
#include <cstdint>

constexpr int32_t tune_module_count = ${tune_total};
extern const uint8_t* const tune_module_images[tune_module_count + 1];  // complete XM images, 1..count
extern const int32_t tune_module_sizes[tune_module_count + 1];          // the bytes compiled in
")
  file(CONFIGURE OUTPUT ${generated_assets}/tune_modules.cpp CONTENT "${banner}#include \"assets/tune_modules.h\"
${tune_includes}
const uint8_t* const tune_module_images[tune_module_count + 1] = {${tune_images}};
const int32_t tune_module_sizes[tune_module_count + 1] = {${tune_sizes}};
")
  list(APPEND asset_sources ${generated_assets}/tune_modules.cpp)

  # The checks' stamps are listed too, so a failed check stops the build.
  add_library(${target} STATIC ${asset_sources})
  target_include_directories(${target} PUBLIC ${generated_dir})
endfunction()

issue_assets(vellorix_assets ${VELLORIX_ASSETS} ${VELLORIX_GENERATED_DIR})
