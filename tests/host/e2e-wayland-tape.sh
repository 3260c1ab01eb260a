#!/usr/bin/env bash
# Under a Wayland compositor that lets the program place its windows (VERDIKON_COMPOSITOR), the
# tape is docked above the calculator, a window of its own, each time Ctrl+T opens it while the
# compositor is short of CPU time, as on a loaded machine; the calculator stays as and where it was.
#
# KWin takes a window it maps into a new frame of 1 x 1 pixels in the screen's corner, maps that
# frame and sizes and places it a few steps later. Starved, it takes long over those steps, and the
# program may find the tape's window in the corner in between: no place the compositor chose, so
# no reason to take the tape inside the calculator's window.
#
# Runs on a desktop of its own (OWN_DESKTOP): the compositor is slowed down for good.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

readonly ROUNDS=6
start_nested_compositor "${VERDIKON_COMPOSITOR:?the compositor to run the calculator under}"
starve "$compositor_pid"
start_calculator 300
window_position
readonly AT="$X $Y"

list_docked() { window_position && list_docked_above "$X" "$Y"; }
list_hidden() { ! list_window >/dev/null; }
# The tape docked, and still so a moment later (the program would take it inside only after it
# was shown), the calculator as it was.
expect_docked() {
  wait_for list_docked || fail "$1: the tape is not docked above the calculator"
  sleep 1
  list_docked || fail "$1: the tape did not stay docked above the calculator"
  window_position
  [ "$(window_size "$CALC") $X $Y" = "299x344 $AT" ] ||
    fail "$1: the calculator is $(window_size "$CALC") at $X $Y, was 299x344 at $AT"
}

expect_docked "at the start"
# The compositor's window keeps the desktop's keyboard once it has it (the starved compositor
# takes long to answer each new activation).
outer_focus
for round in $(seq 1 "$ROUNDS"); do
  on_outer xdotool key ctrl+t
  wait_for list_hidden || fail "round $round: Ctrl+T did not close the tape"
  on_outer xdotool key ctrl+t
  expect_docked "round $round, opened again"
done

# The "X" key ends the program.
key_centre DFWAOLButton1
window_position
outer_click $((X + KX)) $((Y + KY))
expect_clean_exit
echo "PASS"
