#!/usr/bin/env bash
# The process list on a real desktop: Ctrl+T opens it docked above the calculator and out of the
# task bar, keys typed in either window work the calculator and reach the tape, Ctrl+T in the list
# closes it, and dragging the calculator brings the list along.
source "$(dirname "$0")/calculator.sh"

# Sets LX and LY to the list's top left corner on the screen.
list_position() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$lid")
  LX=$(sed -n 's/^X=//p' <<<"$geometry")
  LY=$(sed -n 's/^Y=//p' <<<"$geometry")
}

list_is_viewable() {
  xwininfo -id "$lid" | grep -q 'Map State: IsViewable'
}

expect_docked() {
  window_position
  list_position
  [ "$LX $LY" = "$((X + 20)) $((Y - 96))" ] ||
    fail "$1: the list is at $LX $LY, the calculator at $X $Y (expected $((X + 20)) $((Y - 96)))"
}

expect_calculator_active() {
  [ "$(xdotool getactivewindow)" = "$wid" ] || fail "$1: the calculator does not have the keyboard"
}

activate() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  sleep 0.15
}

# The memo's whole text, selected and copied in the list with its own keys.
copy_tape() {
  activate "$lid"
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard
}

activate "$wid"
xdotool key ctrl+t
lid=$(timeout 10 xdotool search --sync --onlyvisible --name '^HesapIsF$' | head -1)
[ -n "$lid" ] || fail "Ctrl+T did not open the process list"
sleep 0.3
expect_docked "after Ctrl+T"
expect_calculator_active "after Ctrl+T"
xprop -id "$lid" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
  fail "the list is not kept out of the task bar"

# Typed in the calculator.
activate "$wid"
xdotool key 1 2 plus 3 Return
expect_display 15
tape=$(copy_tape)
[ "$tape" = "12 + 3 = 15" ] || fail "typed in the calculator, the tape holds '$tape'"

# Typed in the list: Esc clears all, then each key goes to the list while it is active.
for key in Escape 1 2 plus 3 Return; do
  activate "$lid"
  xdotool key "$key"
done
expect_display 15
tape=$(copy_tape)
[ "$tape" = "12 + 3 = 15" ] || fail "typed in the list, the tape holds '$tape'"

# Ctrl+T in the list closes it and the calculator has the keyboard again.
activate "$lid"
xdotool key ctrl+t
sleep 0.3
list_is_viewable && fail "Ctrl+T in the list did not close it"
expect_calculator_active "after Ctrl+T in the list"
xdotool key 7
expect_display 7

# Dragging the calculator's body brings the open list along, also while the button is held.
activate "$wid"
xdotool key ctrl+t
sleep 0.3
list_is_viewable || fail "Ctrl+T did not open the list again"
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
