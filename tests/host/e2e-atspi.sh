#!/usr/bin/env bash
# A screen reader works the calculator through AT-SPI, the desktop's accessibility bus: the 28 keys
# are named push buttons whose press runs what their click runs, however close together the
# presses come; the display's and the memory label's changes are announced; the windows and the
# tape are named for people and the tape reads line by line; the error box reads and answers; the
# close key's press ends the program cleanly. atspi-client.py is the screen reader.
#
# The scenario runs on a session bus of its own, set up as a desktop session sets it up: the
# accessibility bus is launched at once (the desktop's autostart entry), and the screen reader
# says it runs before the calculator starts, as a screen reader started at login does. Qt's bridge
# reads that switch when the calculator starts.
if [ -z "${VERDIKON_ATSPI_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing" >&2; exit 1; }
  VERDIKON_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

# The Debian bindings live in the system's own Python.
readonly PYTHON=/usr/bin/python3
readonly LAUNCHER=/usr/libexec/at-spi-bus-launcher
readonly CLIENT=$(dirname "$0")/atspi-client.py
[ -x "$LAUNCHER" ] || fail "$LAUNCHER is missing (at-spi2-core)"
"$PYTHON" -c 'import pyatspi' 2>"$work/pyatspi.log" || fail "pyatspi is missing (python3-pyatspi)"

"$LAUNCHER" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null || true; cleanup' EXIT
accessibility_bus_up() {
  "$PYTHON" "$CLIENT" enable 2>"$work/enable.log"
}
wait_for accessibility_bus_up || fail "the accessibility bus did not come up"

start_calculator
wait_for_list "at the start"
"$PYTHON" "$CLIENT" check "$calc_pid" "$CALC" <<<"$key_list" 2>"$work/client.log" ||
  fail "the screen reader's checks failed"
expected_messages=$(printf '%s\t%s' "$TITLE" 'Floating point division by zero.')
expect_no_new_box "after the screen reader's checks"
expect_clean_exit
echo "PASS"
