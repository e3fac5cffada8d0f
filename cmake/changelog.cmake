# SPDX-License-Identifier: GPL-2.0-or-later
# The package's changelog follows the issue file: docs/changelog as it stands when its top entry
# is this issue's version, and otherwise with an entry for this issue put on top (its date the
# issue's release), so a package never names another issue's version. Run as
#   cmake -DCHANGELOG=docs/changelog -DISSUE_FILE=.../issue.txt -DOUT=.../changelog -P changelog.cmake
file(STRINGS ${ISSUE_FILE} number REGEX "^number: ")
file(STRINGS ${ISSUE_FILE} month REGEX "^month: ")
file(STRINGS ${ISSUE_FILE} released REGEX "^released: ")
string(REGEX REPLACE "^number: " "" number "${number}")
string(REGEX REPLACE "^month: ([0-9]+)-([0-9]+)$" "\\1;\\2" month "${month}")
string(REGEX REPLACE "^released: " "" released "${released}")
file(READ ${CHANGELOG} entries)
if(entries MATCHES "^vellorix \\(${number}\\.0\\)")
  file(WRITE ${OUT} "${entries}")
  return()
endif()
list(GET month 0 year)
list(GET month 1 month_number)
math(EXPR month_index "${month_number} - 1")
set(month_names January February March April May June July August September October November December)
list(GET month_names ${month_index} month_name)
execute_process(COMMAND date -R -u -d "${released} 12:00:00" OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${ISSUE_FILE}:1: the release date '${released}' cannot date the changelog's entry")
endif()
file(WRITE ${OUT} "vellorix (${number}.0) unstable; urgency=low

  * Issue ${number}: the charts of ${month_name} ${year}.

 -- THE VELLORIX staff <staff@vellorix.example.org>  ${date}

${entries}")
