# SPDX-License-Identifier: GPL-2.0-or-later
# Removes the HTML editions of other issue numbers from the editions folder, so that after the
# issue file moves on only this issue's page is there: cmake -DDIR=... -DKEEP=vellorix-26.html -P
file(GLOB editions "${DIR}/vellorix-*.html")
foreach(edition ${editions})
  get_filename_component(name ${edition} NAME)
  if(NOT name STREQUAL KEEP)
    file(REMOVE ${edition})
  endif()
endforeach()
