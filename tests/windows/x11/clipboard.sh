#!/usr/bin/env bash
# Every result goes to the clipboard. When another client has taken the clipboard so that the
# copy does not go through, the calculator says so in its error box and goes on: the display
# still shows the result. Without that client no box comes up.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../../x11/desktop-lib.sh"

[ -f "${VERDIKON_CLIPBOARD_THIEF:-}" ] ||
  fail "VERDIKON_CLIPBOARD_THIEF does not name a built file ('${VERDIKON_CLIPBOARD_THIEF:-}')"
readonly THIEF_LOG=$work/clipboard-thief.log
thief_pid=

# The calculator may be stopped when a step fails; it is continued so that it can end.
end_scenario() {
  [ -n "$calc_pid" ] && kill -CONT "$calc_pid" 2>/dev/null || true
  [ -n "$thief_pid" ] && kill "$thief_pid" 2>/dev/null || true
  cleanup
}
trap end_scenario EXIT

thief_said() { [ "$(grep -c "^$1\$" "$THIEF_LOG")" -ge "$2" ]; }

start_thief() {
  "$VERDIKON_CLIPBOARD_THIEF" >"$THIEF_LOG" 2>&1 &
  thief_pid=$!
  wait_for thief_said ready 1 || fail "the clipboard thief did not start"
}

# Clicks a key whose copy the thief then beats. A copy carries the time of the last event the
# calculator has seen, and the X server refuses it when the clipboard has changed hands later. The
# calculator is stopped for the click and continued only once the thief holds the X server, so it
# handles the click and asks for the clipboard while the server serves the thief alone; the thief
# takes the clipboard before it lets the server go. (Had the thief taken it before the calculator
# handled the click, the calculator would have heard of the new owner first, X tells every
# client, and copied with that later time.)
click_during_theft() {
  local takings
  takings=$(grep -c '^took the clipboard$' "$THIEF_LOG" || true)
  kill -STOP "$calc_pid"
  click_key "$1"
  kill -USR1 "$thief_pid"
  wait_for thief_said 'holding the server' $((takings + 1)) ||
    fail "$1: the thief did not take the X server"
  kill -CONT "$calc_pid"
  wait_for thief_said 'took the clipboard' $((takings + 1)) ||
    fail "$1: the thief did not take the clipboard"
}

start_calculator
activate "$CALC"

# Nobody else at the clipboard: both copies go through and no box comes up.
click_key DFW1 DFW2 DFWAARTI DFW3 DFWTOP
expect_display "15"
expect_clipboard "15"
expect_no_new_box "without the thief"

# The thief takes the clipboard at "+" and at "=": each copy is reported, and the sum still comes.
start_thief
click_key DFWC DFW1 DFW2
expect_display "12"
click_during_theft DFWAARTI
expect_error_box 'Cannot open clipboard.'
activate "$CALC"
click_key DFW3
expect_display "3"
click_during_theft DFWTOP
expect_error_box 'Cannot open clipboard.'
expect_display "15"

# The thief gone, the next result reaches the clipboard again without a box.
kill "$thief_pid"
wait "$thief_pid" 2>/dev/null || true
thief_pid=
activate "$CALC"
click_key DFWCARPI DFW2 DFWTOP
expect_display "30"
expect_clipboard "30"
expect_no_new_box "after the thief"

click_key DFWAOLButton1
expect_clean_exit
echo "PASS"
