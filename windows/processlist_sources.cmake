# The process list, the keyboard map, the docking rule, the calculator window's keys and life
# cycle and the agent greeting, built into calcwindows (included by windows/CMakeLists.txt before
# the library is defined).
list(APPEND CALCWINDOWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MainKeys.cpp ${CMAKE_CURRENT_LIST_DIR}/MainLifeCycle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyboardMap.h ${CMAKE_CURRENT_LIST_DIR}/KeyboardMap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Docking.h ${CMAKE_CURRENT_LIST_DIR}/Docking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskBarHint.h ${CMAKE_CURRENT_LIST_DIR}/TaskBarHint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HesapIsU.h ${CMAKE_CURRENT_LIST_DIR}/HesapIsU.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AgentGreeting.h ${CMAKE_CURRENT_LIST_DIR}/AgentGreeting.cpp
)

# Keeping the process list out of the task bar takes one X11 window property, set through xcb.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(VERDIKON_XCB QUIET IMPORTED_TARGET xcb)
endif()
if(VERDIKON_XCB_FOUND)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/TaskBarHint.cpp
      PROPERTIES COMPILE_DEFINITIONS VERDIKON_HAVE_XCB)
  # The library is defined after this file is read; link it once the directory is done.
  cmake_language(DEFER CALL target_link_libraries calcwindows PRIVATE PkgConfig::VERDIKON_XCB)
else()
  message(STATUS "xcb not found: the process list may show in the task bar")
endif()
