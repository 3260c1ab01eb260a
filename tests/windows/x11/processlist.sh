#!/usr/bin/env bash
# The process list on a real desktop: Ctrl+T opens it docked above the calculator, out of the task
# bar and titled in words a person understands, keys typed in either window work the calculator
# and reach the tape, Ctrl+T in the list closes it, and dragging the calculator brings the list
# along.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../../x11/desktop-lib.sh"

start_calculator

expect_docked() {
  window_position
  list_docked_above "$X" "$Y" ||
    fail "$1: the list is at $(window_geometry "$LIST" | cut -d' ' -f1,2), the calculator at $X $Y" \
      "(expected $((X + 20)) $((Y - 96)))"
}

expect_calculator_active() {
  [ "$(xdotool getactivewindow)" = "$CALC" ] || fail "$1: the calculator does not have the keyboard"
}

activate "$CALC"
xdotool key ctrl+t
wait_for_list "after Ctrl+T"
sleep 0.3
expect_docked "after Ctrl+T"
expect_calculator_active "after Ctrl+T"
xprop -id "$LIST" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
  fail "the list is not kept out of the task bar"
# Named as the history key's hint names it, without anything the window system adds.
[ "$(window_title "$LIST")" = "Tüm işlemleri Göster" ] ||
  fail "window lists read the list's title as '$(window_title "$LIST")'"

# Typed in the calculator.
activate "$CALC"
xdotool key 1 2 plus 3 Return
expect_display 15
tape=$(tape_text "$LIST")
[ "$tape" = "12 + 3 = 15" ] || fail "typed in the calculator, the tape holds '$tape'"

# Typed in the list: Esc clears all, then each key goes to the list while it is active.
for key in Escape 1 2 plus 3 Return; do
  activate "$LIST"
  xdotool key "$key"
done
expect_display 15
tape=$(tape_text "$LIST")
[ "$tape" = "12 + 3 = 15" ] || fail "typed in the list, the tape holds '$tape'"

# Ctrl+T in the list closes it and the calculator has the keyboard again.
activate "$LIST"
xdotool key ctrl+t
sleep 0.3
viewable "$LIST" && fail "Ctrl+T in the list did not close it"
expect_calculator_active "after Ctrl+T in the list"
xdotool key 7
expect_display 7

# Dragging the calculator's body brings the open list along, also while the button is held.
activate "$CALC"
xdotool key ctrl+t
sleep 0.3
viewable "$LIST" || fail "Ctrl+T did not open the list again"
point_at 15 150
xdotool mousedown 1
sleep 0.1
xdotool mousemove_relative --sync 30 20
sleep 0.3
expect_docked "while dragging"
xdotool mousemove_relative --sync 30 20
sleep 0.3
xdotool mouseup 1
sleep 0.3
expect_docked "after dragging"
echo "processlist: ok"
