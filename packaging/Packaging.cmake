# Installation of the program with its desktop entry and icons, and the Debian package built from
# it with `cpack -G DEB`. Included from the program's directory, where the VDCalculator target is.
include(GNUInstallDirs)

set(VERDIKON_APP_ID verdikon-calculator)
# The AppStream id is reverse-DNS, as software centres ask; its launchable is the desktop entry.
set(VERDIKON_METAINFO_ID invalid.verdikon.calculator)
set(VERDIKON_ART_DIR ${PROJECT_SOURCE_DIR}/resources)

install(TARGETS VDCalculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VERDIKON_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VERDIKON_METAINFO_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${VERDIKON_ART_DIR}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VERDIKON_APP_ID}.png)
endforeach()
install(FILES ${VERDIKON_ART_DIR}/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VERDIKON_APP_ID}.svg)

# Debian's policy for every package: the copyright statement and the changelog in the package's
# documentation folder, and a manual page for the program; the changelog and the page compressed
# with gzip -9n, whose output carries no name or time and so is the same on every build.
set(VERDIKON_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${VERDIKON_APP_ID})
find_program(VERDIKON_GZIP gzip REQUIRED)
set(VERDIKON_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VERDIKON_GZIPPED_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(VERDIKON_GZIPPED "")
foreach(doc changelog VDCalculator.1)
  set(gzipped ${VERDIKON_GZIPPED_DIR}/${doc}.gz)
  add_custom_command(OUTPUT ${gzipped}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${VERDIKON_GZIPPED_DIR}
                     COMMAND ${CMAKE_COMMAND} -E copy ${VERDIKON_PACKAGING_DIR}/${doc}
                             ${VERDIKON_GZIPPED_DIR}/${doc}
                     COMMAND ${VERDIKON_GZIP} -9nf ${VERDIKON_GZIPPED_DIR}/${doc}
                     DEPENDS ${VERDIKON_PACKAGING_DIR}/${doc}
                     COMMENT "Compressing ${doc} for the package"
                     VERBATIM)
  list(APPEND VERDIKON_GZIPPED ${gzipped})
endforeach()
add_custom_target(package-docs ALL DEPENDS ${VERDIKON_GZIPPED})
install(FILES ${VERDIKON_PACKAGING_DIR}/copyright ${VERDIKON_GZIPPED_DIR}/changelog.gz
        DESTINATION ${VERDIKON_DOC_DIR})
install(FILES ${VERDIKON_GZIPPED_DIR}/VDCalculator.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VERDIKON_APP_ID})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR VERDIKON)
set(CPACK_PACKAGE_CONTACT "VERDIKON Calculator maintainers <calculator@verdikon.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Skinned pocket calculator with a Turkish interface")
# The long description's lines stay within the 80 columns Debian's tools show.
set(CPACK_PACKAGE_DESCRIPTION
    "VERDIKON Calculator s${PROJECT_VERSION} computes strictly from left to right on\n\
extended-precision numbers, writes them with the decimal comma, shows a\n\
12-cell segment display, keeps a tape of every operation in a small docked\n\
window, copies each result to the clipboard and is worked with the mouse or\n\
entirely from the keyboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links are found by dpkg-shlibdeps where it is installed; the platform
# plugin (xcb), the faces the calculator draws with and Qt's translations of its own words are
# loaded at run time, so no library scan finds them: they are always named.
set(VERDIKON_RUNTIME_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
find_program(VERDIKON_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VERDIKON_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VERDIKON_RUNTIME_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), ${VERDIKON_RUNTIME_DEPENDS}")
endif()
include(CPack)
