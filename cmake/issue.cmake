# SPDX-License-Identifier: GPL-2.0-or-later
# The issue the build makes: its assets folder (VELLORIX_ASSETS, by default assets/ of this
# tree) and the number and title its issue file gives, for the version, the editions' names
# and the desktop entry. Read before project(), since the version comes from it.

set(VELLORIX_ASSETS ${CMAKE_SOURCE_DIR}/assets CACHE PATH "The assets folder of the issue to build")
get_filename_component(VELLORIX_ASSETS "${VELLORIX_ASSETS}" ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
set(issue_file ${VELLORIX_ASSETS}/issue.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${issue_file})

# issue_value(KEY VAR): the value of the line `KEY: value`, or a stop naming the file.
function(issue_value key var pattern)
  file(STRINGS ${issue_file} found REGEX "^${key}: ")
  string(REGEX REPLACE "^${key}: " "" value "${found}")
  if(NOT value MATCHES "${pattern}")
    message(FATAL_ERROR "${issue_file}:1: no `${key}:` line the build can read; the issue file names its ${key} as `${key}: ...`")
  endif()
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS ${issue_file})
  message(FATAL_ERROR "${issue_file}:1: no issue file; every assets folder has one (see assets/issue.txt)")
endif()
if(NOT EXISTS ${VELLORIX_ASSETS}/contents.txt)
  message(FATAL_ERROR "${VELLORIX_ASSETS}/contents.txt:1: no catalogue; every assets folder lists its sections and tunes in one (see assets/contents.txt)")
endif()
issue_value(number VELLORIX_ISSUE_NUMBER "^[0-9]+$")
issue_value(title VELLORIX_ISSUE_TITLE "^[A-Z0-9 ]+$")
