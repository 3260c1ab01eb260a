#!/usr/bin/env bash
# A screen reader works the calculator through AT-SPI, the desktop's accessibility bus: the 28 keys
# are named push buttons whose press runs what their click runs, however close together the
# presses come; each change of the display is announced with its new text, the memory mark's and
# the tape's comings and goings with their notices; the windows and the tape are named for people
# and the tape reads line by line; the error box reads and answers; the close key's press ends
# the program cleanly. atspi-client.py is the screen reader (Orca itself: e2e-orca.sh).
#
# The scenario runs on a session bus of its own, set up as a desktop session sets it up: the
# accessibility bus is launched at once (the desktop's autostart entry), and the screen reader
# says it runs before the calculator starts, as a screen reader started at login does. Qt's bridge
# reads that switch when the calculator starts.
OWN_SESSION_BUS=1
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

# The Debian bindings live in the system's own Python.
readonly PYTHON=/usr/bin/python3
readonly CLIENT=$(dirname "$0")/atspi-client.py
"$PYTHON" -c 'import pyatspi' 2>"$work/pyatspi.log" || fail "pyatspi is missing (python3-pyatspi)"

start_accessibility_bus
"$PYTHON" "$CLIENT" enable 2>"$work/enable.log" || fail "the screen reader could not say it runs"

start_calculator
wait_for_list "at the start"
"$PYTHON" "$CLIENT" check "$calc_pid" "$CALC" <<<"$key_list" 2>"$work/client.log" ||
  fail "the screen reader's checks failed"
expected_messages=$(printf '%s\t%s' "$TITLE" 'Floating point division by zero.')
expect_no_new_box "after the screen reader's checks"
expect_clean_exit
echo "PASS"
