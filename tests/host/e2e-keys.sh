#!/usr/bin/env bash
# Mouse and keyboard drive the calculator: the display, the clipboard and the tape follow, a quick
# double click on a digit enters it twice, and the keyboard works from the process list as well
# as from the calculator.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

start_calculator
wait_for_list "at the start"

# The mouse: 12 + 3 = gives 15 on the display and in the clipboard, and one tape line.
click_key DFW1 DFW2
expect_display "12"
click_key DFWAARTI DFW3
expect_display "3"
click_key DFWTOP
expect_display "15"
expect_clipboard "15"
[ "$(tape_text "$LIST")" = "12 + 3 = 15" ] || fail "tape after the mouse: '$(clipboard)'"

# C clears all; two clicks on 1 within the double-click time are two digits, not one.
click_key DFWC
expect_display "0"
key_centre DFW1
point_at "$KX" "$KY"
xdotool click --repeat 2 --delay 60 1
expect_display "11"

# The keyboard on the calculator: Esc clears all (and the tape), then 1,5 * 4 Enter.
activate "$CALC"
press_keys Escape 1 comma 5 asterisk 4 Return
expect_display "6"
expect_clipboard "6"

# The keyboard on the process list is handed to the calculator: + takes the result on, and the
# display groups the larger sum.
activate "$LIST"
press_keys plus 1 2 3 4 5 Return
expect_display "12.351"
expect_clipboard "12351"
[ "$(tape_text "$LIST")" = $'1,5 * 4 = 6\n6 + 12.345 = 12.351' ] ||
  fail "tape after the keyboard: '$(clipboard)'"

# Ctrl+T from the list closes it and the calculator keeps the keyboard.
activate "$LIST"
press_keys ctrl+t
list_hidden() { ! viewable "$LIST"; }
wait_for list_hidden || fail "Ctrl+T did not close the list"
press_keys 9 Escape
expect_display "0"

click_key DFWAOLButton1
expect_clean_exit
echo "PASS"
