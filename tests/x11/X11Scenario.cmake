# The X11 scenarios: shell scripts on desktop-lib.sh that drive a calculator program on the X
# display of the environment (a desktop with a window manager). They skip (77) without DISPLAY.
# They move the one mouse pointer, the keyboard focus and the clipboard, so they run one at a time.
include_guard(GLOBAL)

# verdikon_x11_scenario(NAME SCRIPT PROGRAM): runs SCRIPT PROGRAM with the helpers desktop-lib.sh
# reads the keys and the display with, and preloads the message box spy.
function(verdikon_x11_scenario name script program)
  add_test(NAME ${name} COMMAND ${script} ${program})
  set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "VERDIKON_SHOW_CALCULATOR=$<TARGET_FILE:show-calculator>;VERDIKON_RENDER_DISPLAY=$<TARGET_FILE:render-display>;VERDIKON_MESSAGEBOX_SPY=$<TARGET_FILE:messagebox-spy>"
      LABELS x11 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 120)
endfunction()
