#!/usr/bin/env bash
# The tape taken away on a real desktop: Ctrl+A and Ctrl+C in the tape copy its lines to the
# clipboard another program reads, Ctrl+C alone copies the whole tape, the context menu saves it
# through the file dialog as the same lines in a UTF-8 text file, the calculator's keys still work
# in the tape, and a long day's tape of 200.000 lines is copied whole without holding the keys up.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../../x11/desktop-lib.sh"

expected=$'12 + 3 = 15\n15 + 4 = 19\n19 * 5 = 95'

start_calculator
activate "$CALC"
press_keys 1 2 plus 3 Return 4 asterisk 5 Return ctrl+t
expect_display 95
wait_for_list "after Ctrl+T"

# Select all and copy.
tape=$(tape_text "$LIST")
[ "$tape" = "$expected" ] || fail "Ctrl+A Ctrl+C copied '$tape'"

# Nothing selected: a click leaves the cursor in the tape, Ctrl+C copies it all.
printf 'before' | xclip -selection clipboard
activate "$LIST"
xdotool mousemove --window "$LIST" 120 20 click 1
press_keys ctrl+c
expect_clipboard "$expected"

# The calculator's keys still work in the tape: Esc clears all, then 2 + 2 Enter.
activate "$LIST"
press_keys Escape 2 plus 2 Return
expect_display 4
tape=$(tape_text "$LIST")
[ "$tape" = "2 + 2 = 4" ] || fail "typed in the tape, the tape holds '$tape'"
press_keys 3 plus 3 Return
expect_display 10

# Save through the context menu and the file dialog: the file holds the tape's lines.
saved="$work/the day.txt"
activate "$LIST"
xdotool mousemove --window "$LIST" 120 48 click 3
sleep 0.5
press_keys Up Return  # the menu's last entry, "Farklı Kaydet…"
dialog_window() { xdotool search --onlyvisible --name "Kaydet" 2>/dev/null | head -1; }
wait_for dialog_window >/dev/null || fail "no file dialog came up"
activate "$(dialog_window)"
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
press_keys Return
wait_for test -s "$saved" || fail "no file was saved at '$saved'"
printf '2 + 2 = 4\n4 + 3 = 7\n7 + 3 = 10\n' | cmp - "$saved" >&2 ||
  fail "the saved file holds '$(cat "$saved")'"
expect_no_new_box "after saving"

kill "$calc_pid"
wait "$calc_pid" 2>/dev/null || true
calc_pid=

# A long day's tape.
lines=200000
start_calculator 100 --tape-lines "$lines"
activate "$CALC"
press_keys ctrl+t
wait_for_list "with a long tape"
seq 1 "$lines" | awk '{ print $1 " + 1 = " $1 + 1 }' >"$work/long-expected"
activate "$LIST"
xdotool mousemove --window "$LIST" 120 48 click 1
xdotool key ctrl+a ctrl+c 7
# The keys are not held up by the copy.
expect_display 7
long_copied() {
  xclip -o -selection clipboard >"$work/long-copied" 2>/dev/null &&
    printf '\n' >>"$work/long-copied" && cmp -s "$work/long-expected" "$work/long-copied"
}
wait_for long_copied ||
  fail "the long tape's copy holds $(wc -l <"$work/long-copied") lines, not $lines"
echo "tape: ok"
