#!/usr/bin/env bash
# An overflow shows the error box with the engine's message and the calculator goes on; the
# window system's close command ends the program cleanly.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

start_calculator
activate "$CALC"

# 999.999.999.999 squared nine times through the memory (MC, M+, *, MR, =) passes the largest
# extended number (about 1,19E4932) at the ninth squaring.
for _ in $(seq 1 12); do click_key DFW9; done
for _ in $(seq 1 9); do
  click_key DFWMC DFWM1 DFWCARPI DFWMR DFWTOP
done

expect_error_box 'Floating point overflow.'

# The calculator goes on.
activate "$CALC"
click_key DFWC DFW1 DFW2 DFWAARTI DFW3 DFWTOP
expect_display "15"
expect_clipboard "15"

# The window manager's close command (Alt+F4 in openbox) ends the program like the close key.
activate "$CALC"
press_keys alt+F4
expect_clean_exit
echo "PASS"
