# The keyboard map, the process list and the agent greeting (included by CMakeLists.txt).
function(verdikon_processlist_test name source)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${source} ${CMAKE_CURRENT_LIST_DIR}/KeyboardMapCases.h)
  target_link_libraries(${name} PRIVATE calcwindows Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

verdikon_processlist_test(windows_keyboard_map KeyboardMapTest.cpp)
verdikon_processlist_test(windows_process_list ProcessListTest.cpp)
verdikon_processlist_test(windows_agent_greeting AgentGreetingTest.cpp)
verdikon_processlist_test(windows_calculator_list CalculatorListTest.cpp)

# On a real desktop, beside the calculator window's own scenarios (one at a time: they share the
# pointer, the keyboard focus and the clipboard).
add_test(NAME windows_x11_processlist
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/x11/processlist.sh $<TARGET_FILE:show-calculator>)
set_tests_properties(windows_x11_processlist PROPERTIES
    LABELS x11 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 60)
