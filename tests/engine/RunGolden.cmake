# Replays one golden key file and compares the output with its .out file, byte for byte.
# Comment lines give "# args: ..." calc-replay's options, "# exit: N" the exit status expected
# (0 when absent) and "# stderr: TEXT" a text its error output must contain. On a mismatch the
# actual output is kept in ACTUAL_DIR for a diff.
file(READ ${KEYS} keys_text)
set(args "")
if(keys_text MATCHES "# args:([^\n]*)")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
set(expected_exit 0)
if(keys_text MATCHES "# exit: *([0-9]+)")
  set(expected_exit ${CMAKE_MATCH_1})
endif()
set(expected_error "")
if(keys_text MATCHES "# stderr: *([^\n]*)")
  set(expected_error "${CMAKE_MATCH_1}")
endif()
string(REGEX REPLACE "\\.keys$" ".out" expected_file ${KEYS})
file(READ ${expected_file} expected)

execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${LOCALE} ${REPLAY} ${args}
                INPUT_FILE ${KEYS} OUTPUT_VARIABLE actual ERROR_VARIABLE errors
                RESULT_VARIABLE exit_status)

get_filename_component(name ${KEYS} NAME_WE)
if(NOT exit_status STREQUAL expected_exit)
  message(FATAL_ERROR "${name} under ${LOCALE}: exit status ${exit_status}, "
                      "expected ${expected_exit}\n${errors}")
endif()
string(FIND "${errors}" "${expected_error}" error_at)
if(error_at EQUAL -1)
  message(FATAL_ERROR "${name} under ${LOCALE}: error output lacks '${expected_error}':\n${errors}")
endif()
if(NOT actual STREQUAL expected)
  file(MAKE_DIRECTORY ${ACTUAL_DIR})
  set(actual_file ${ACTUAL_DIR}/${name}.${LOCALE}.out)
  file(WRITE ${actual_file} "${actual}")
  message(FATAL_ERROR "${name} under ${LOCALE}: output differs from ${expected_file}\n"
                      "  diff ${expected_file} ${actual_file}")
endif()
