# SPDX-License-Identifier: GPL-2.0-or-later
# What `cmake --install` puts where, and the Debian package made of the same: the programs in
# games/, the desktop entry and its icon, the manual pages, the editions, the licence and the
# copyright statement in doc/vellorix/.
include(GNUInstallDirs)

set(VELLORIX_GAMES_DIR games CACHE STRING "Where the programs install, below the prefix")
set(editions_dir ${CMAKE_BINARY_DIR}/editions)

# Manual pages go compressed, as Debian keeps them.
set(man_pages)
foreach(page vellorix vellorix-export)
  add_custom_command(
    OUTPUT ${editions_dir}/man/${page}.6.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${editions_dir}/man
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/docs/${page}.6 > ${editions_dir}/man/${page}.6.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/${page}.6
    COMMENT "Compressing the manual page ${page}(6)")
  list(APPEND man_pages ${editions_dir}/man/${page}.6.gz)
endforeach()
# The changelog of the issue built: docs/changelog, with this issue's entry on top when it lacks one.
add_custom_command(
  OUTPUT ${editions_dir}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${CMAKE_SOURCE_DIR}/docs/changelog -DISSUE_FILE=${VELLORIX_ASSETS}/issue.txt
          -DOUT=${editions_dir}/changelog -P ${CMAKE_SOURCE_DIR}/cmake/changelog.cmake
  COMMAND gzip -9nf ${editions_dir}/changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/changelog ${VELLORIX_ASSETS}/issue.txt ${CMAKE_SOURCE_DIR}/cmake/changelog.cmake
  COMMENT "Writing the changelog")
add_custom_target(vellorix_install_files ALL DEPENDS ${man_pages} ${editions_dir}/changelog.gz)

install(TARGETS vellorix vellorix-export RUNTIME DESTINATION ${VELLORIX_GAMES_DIR})
# The SID engine module in a folder of the magazine's own among the games' (no library of the
# system's, so nothing runs ldconfig for it); the program finds it by the path from its own
# folder, so the installed tree can move as a whole.
set(sid_module_dir ${CMAKE_INSTALL_LIBDIR}/games/vellorix)
install(TARGETS vellorix_sid LIBRARY DESTINATION ${sid_module_dir})
file(RELATIVE_PATH sid_module_from_program /prefix/${VELLORIX_GAMES_DIR} /prefix/${sid_module_dir})
target_compile_definitions(vellorix_platform PRIVATE VELLORIX_SID_MODULE_DIR="${sid_module_from_program}")
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${editions_dir}/vellorix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${editions_dir}/vellorix.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
install(FILES ${editions_dir}/vellorix-${VELLORIX_ISSUE_NUMBER}.html DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${editions_dir}/text/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/text FILES_MATCHING PATTERN "*.txt")
install(FILES ${CMAKE_SOURCE_DIR}/docs/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${editions_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cmake --build BUILD --target package: vellorix_VERSION_amd64.deb, its Depends found from the
# shared libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellorix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "THE VELLORIX staff <staff@vellorix.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chart magazine for the screen, issue ${VELLORIX_ISSUE_NUMBER}, with intro and music")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "An electronic magazine in the manner of the scene diskmags: an intro with
its logo, swinging raster bars, a rippling scroll text and a C64 SID tune,
then the reader, with thirteen sections of charts, portraits, an interview,
help and rules in coloured text, a mouse menu, a search across the issue, a
status panel with the clock, a colour ticker and four tracker tunes.

The issue's text also comes as a plain-text and an HTML edition, which
vellorix-export writes again from the program's own content.")
include(CPack)
