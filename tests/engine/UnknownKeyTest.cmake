# calc-replay's error for a token that names no key. Whatever the input holds, the error is one
# short line that a terminal shows as plain text: the token in quotes, a longer one cut to its first
# 32 bytes and "..." with its length in bytes after the quotes; every byte outside printable ASCII
# written as \xNN and "\" as "\\", so that control sequences reach the terminal as text and the
# line still tells the bytes apart. The replay stops there with status 2.
#   cmake -DREPLAY=calc-replay -DWORK_DIR=DIR -P UnknownKeyTest.cmake
string(ASCII 27 esc)
string(ASCII 7 bel)
string(ASCII 127 del)
string(ASCII 194 155 csi)  # the one-character control sequence introducer, in UTF-8
string(ASCII 196 159 g_breve)  # "ğ" in UTF-8

file(MAKE_DIRECTORY ${WORK_DIR})

# Replays the line "1 TOKEN 2" and expects the error output to be exactly
# "calc-replay: unknown key SHOWN on line 1".
function(check_token case token shown)
  set(input ${WORK_DIR}/${case}.keys)
  file(WRITE ${input} "1 ${token} 2\n")
  execute_process(COMMAND ${REPLAY} INPUT_FILE ${input} OUTPUT_QUIET ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  set(expected "calc-replay: unknown key ${shown} on line 1\n")
  if(NOT status STREQUAL "2" OR NOT errors STREQUAL expected)
    string(LENGTH "${errors}" length)
    # The error output of a faulty replay may be megabytes long: its start is enough to see why,
    string(SUBSTRING "${errors}" 0 300 start)
    # and shown without the escape byte, which would otherwise act on the terminal reading the log.
    string(REPLACE "${esc}" "<ESC>" start "${start}")
    # SEND_ERROR fails the script but goes on, so that every case is reported.
    message(SEND_ERROR "${case}: exit status ${status}, error output (${length} bytes):\n"
                       "${start}\nexpected (exit status 2):\n${expected}")
  endif()
endfunction()

set(letters 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ)
string(REPEAT "A" 10485760 huge)
string(REPEAT "A" 32 thirty_two)
string(REPEAT "${esc}" 40 escapes)
string(REPEAT "\\x1b" 32 escapes_shown)

check_token(short X "'X'")
check_token(exactly-32 ${thirty_two} "'${thirty_two}'")
check_token(33-bytes "${thirty_two}B" "'${thirty_two}...' (33 bytes)")
check_token(36-bytes ${letters} "'0123456789ABCDEFGHIJKLMNOPQRSTUV...' (36 bytes)")
check_token(10-MiB "${huge}" "'${thirty_two}...' (10485760 bytes)")
check_token(clear-screen "${esc}[2J${esc}[H" "'\\x1b[2J\\x1b[H'")
check_token(window-title "${esc}]0;pwned${bel}" "'\\x1b]0;pwned\\x07'")
check_token(c1-introducer "${csi}31m" "'\\xc2\\x9b31m'")
check_token(delete "A${del}B" "'A\\x7fB'")
check_token(utf8-letter "${g_breve}" "'\\xc4\\x9f'")
check_token(backslash "\\x1b" "'\\\\x1b'")
check_token(escapes-past-32 "${escapes}" "'${escapes_shown}...' (40 bytes)")
