# SPDX-License-Identifier: GPL-2.0-or-later
# Writes the page's service worker once every file of the page is made: its cache's name is the
# issue's number and a digest of those files, so any change to them is a new worker.
#   cmake -DPAGE_DIR=... -DFILES="a;b;..." -DISSUE=25 -DTEMPLATE=... -P cmake/web_worker.cmake
set(digests "")
set(listed "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${PAGE_DIR}/${file})
    message(FATAL_ERROR "${PAGE_DIR}/${file}: the page's file is missing, so the worker cannot keep it")
  endif()
  file(SHA256 ${PAGE_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND listed "'${file}', ")
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING ${all} 0 12 short)
set(VELLORIX_PAGE_VERSION ${ISSUE}-${short})
string(REGEX REPLACE ", $" "" VELLORIX_PAGE_FILES "${listed}")
configure_file(${TEMPLATE} ${PAGE_DIR}/vellorix-worker.js @ONLY)
