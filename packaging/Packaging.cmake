# Installation of the program with its desktop entry and icons, and the Debian package built from
# it with `cpack -G DEB`. Included from the program's directory, where the VDCalculator target is.
include(GNUInstallDirs)

set(VERDIKON_APP_ID verdikon-calculator)
set(VERDIKON_ART_DIR ${PROJECT_SOURCE_DIR}/resources)

install(TARGETS VDCalculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VERDIKON_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${VERDIKON_ART_DIR}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VERDIKON_APP_ID}.png)
endforeach()
install(FILES ${VERDIKON_ART_DIR}/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VERDIKON_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VERDIKON_APP_ID})
set(CPACK_PACKAGE_VERSION 1.01)
set(CPACK_PACKAGE_VENDOR VERDIKON)
set(CPACK_PACKAGE_CONTACT "VERDIKON Calculator maintainers <calculator@verdikon.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Skinned pocket calculator with a Turkish interface")
set(CPACK_PACKAGE_DESCRIPTION
    "VERDIKON Calculator s1.01 computes strictly from left to right on extended-precision\n\
numbers, writes them with the decimal comma, shows a 12-cell segment display, keeps a tape of\n\
every operation in a small docked window, copies each result to the clipboard and is worked\n\
with the mouse or entirely from the keyboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links are found by dpkg-shlibdeps where it is installed; the platform
# plugin (xcb) and the faces the calculator draws with are loaded at run time, so no library scan
# finds them: they are always named.
set(VERDIKON_RUNTIME_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
find_program(VERDIKON_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VERDIKON_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VERDIKON_RUNTIME_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), ${VERDIKON_RUNTIME_DEPENDS}")
endif()
include(CPack)
