#!/usr/bin/env bash
# The process list stays docked above the calculator while the window manager is short of CPU
# time, as on a loaded machine: when it is reopened after being worked in, while the calculator
# is dragged, and when it is reopened after the calculator moved without it.
#
# Openbox takes a window it maps into a new frame of 1 x 1 pixels and only sizes the frame and
# publishes the frame extents a few steps later. A program that asks for its window's frame in
# between is told the frame is 1 x 1. Starved, openbox takes long over those steps, and the list's
# first map at the program's start often lands there; the list must be docked by its own height
# all the same. Each round is a fresh start of the program, since that first map is the moment.
#
# Runs on a desktop of its own (OWN_DESKTOP): the window manager is slowed down for good.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

readonly ROUNDS=15
wm_pid=${VERDIKON_WINDOW_MANAGER_PID:?the window manager of this desktop is not named (run under scripts/with-desktop.sh)}
kill -0 "$wm_pid" 2>/dev/null || fail "the window manager ($wm_pid) is not running"

starve "$wm_pid"

docked() { window_position && list_docked_above "$X" "$Y"; }

expect_docked() {
  wait_for_tenths 30 docked && return 0
  window_position
  fail "round $round, $1: the list is at $(window_geometry "$LIST" | cut -d' ' -f1,2)," \
    "the calculator at $X $Y (expected $((X + 20)) $((Y - 96)))"
}

calculator_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$CALC" ]; }
list_hidden() { ! viewable "$LIST"; }

# Ctrl+T for the calculator: once it has the keyboard, so that the key is not lost while the slow
# window manager is still handing the keyboard back after the list was closed.
toggle_list() {
  wait_for calculator_active || fail "round $round: the calculator does not get the keyboard"
  xdotool key ctrl+t
}

# Drags the calculator's body by 30,20 and leaves the button down, once the calculator is there:
# the starved window manager may move it long after the pointer, and a list docked on a window
# that has not moved yet proves nothing, as a click aimed at the window's old place would miss.
drag_start() {
  local from
  point_at 15 150
  from="$X $Y"
  xdotool mousedown 1
  sleep 0.1
  xdotool mousemove_relative --sync 30 20
  moved() { window_position; [ "$X $Y" = "$(awk '{ print $1 + 30, $2 + 20 }' <<<"$from")" ]; }
  wait_for_tenths 50 moved || fail "round $round: the calculator did not follow the drag from $from"
}

for round in $(seq 1 "$ROUNDS"); do
  start_calculator
  wait_for_list "round $round, at the start"
  expect_docked "at the start"
  case $((round % 3)) in
    1)
      # As the report had it: typed in the list, closed and opened with Ctrl+T.
      xdotool mousemove --window "$LIST" 120 48 click 1
      xdotool key 5
      sleep 0.2
      xdotool key ctrl+t
      wait_for list_hidden || fail "round $round: Ctrl+T did not close the list"
      sleep 0.3
      toggle_list
      wait_for_list "round $round, opened again"
      expect_docked "opened again"
      ;;
    2)
      drag_start
      expect_docked "while the calculator is dragged"
      xdotool mouseup 1
      ;;
    0)
      toggle_list
      wait_for list_hidden || fail "round $round: Ctrl+T did not close the list"
      drag_start
      xdotool mouseup 1
      toggle_list
      wait_for_list "round $round, opened after the calculator moved"
      expect_docked "opened after the calculator moved"
      ;;
  esac
  click_key DFWAOLButton1
  expect_clean_exit
done
echo "PASS"
