#!/usr/bin/env bash
# Mouse and keyboard drive the calculator: the display, the clipboard and the tape follow, and the
# keyboard works from the process list as well as from the calculator.
source "$(dirname "$0")/e2e-lib.sh"

start_calculator
wait_for list_open || fail "the process list did not open"
list=$(other_windows | head -1)

# The mouse: 12 + 3 = gives 15 on the display and in the clipboard, and one tape line.
click_keys 1 2
expect_display "12"
click_keys + 3 =
expect_display "15"
expect_clipboard "15"
[ "$(tape_text "$list")" = "12 + 3 = 15" ] || fail "tape after the mouse: '$(clipboard)'"

# The keyboard on the calculator: Esc clears all (and the tape), then 1,5 * 4 Enter.
xdotool windowactivate --sync "$CALC"
press_keys Escape 1 comma 5 asterisk 4 Return
expect_display "6"
expect_clipboard "6"

# The keyboard on the process list is handed to the calculator: + takes the result on, and the
# display groups the larger sum.
xdotool windowactivate --sync "$list"
press_keys plus 1 2 3 4 5 Return
expect_display "12.351"
expect_clipboard "12351"
[ "$(tape_text "$list")" = $'1,5 * 4 = 6\n6 + 12.345 = 12.351' ] ||
  fail "tape after the keyboard: '$(clipboard)'"

# Ctrl+T from the list closes it and the calculator keeps the keyboard.
xdotool windowactivate --sync "$list"
press_keys ctrl+t
list_hidden() { ! viewable "$list"; }
wait_for list_hidden || fail "Ctrl+T did not close the list"
press_keys 9 Escape
expect_display "0"

click_keys close
expect_clean_exit
echo "PASS"
