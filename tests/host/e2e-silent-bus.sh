#!/usr/bin/env bash
# A session bus that takes the connection and never answers does not keep the calculator off the
# screen: after a short wait the program starts without the accessibility bridge, says so in one
# line on stderr, and still ends cleanly. A bus that answers changes nothing and is not mentioned.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

for tool in python3 dbus-daemon; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done
readonly NOTICE='VDCalculator: the session bus does not answer; starting without accessibility'
listener=
bus=
trap 'kill $listener $bus 2>/dev/null || true; cleanup' EXIT

# A listener that accepts every connection and reads what comes without ever answering.
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    peer, _ = server.accept()
    held.append(peer)
    peer.recv(4096)
' "$work/silent-bus" &
listener=$!
wait_for test -S "$work/silent-bus" || fail "the silent bus did not come up"

DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent-bus" start_calculator 50
wait_for_list "with the silent bus"
[ "$(grep -cxF "$NOTICE" "$work/stderr")" = 1 ] || fail "no notice of the silent bus on stderr"
click_key DFWAOLButton1
expect_clean_exit

# A bus that answers.
dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address >"$work/bus-address" &
bus=$!
wait_for test -s "$work/bus-address" || fail "dbus-daemon did not come up"
DBUS_SESSION_BUS_ADDRESS="$(head -1 "$work/bus-address")" start_calculator
wait_for_list "with a bus that answers"
grep -q 'session bus' "$work/stderr" && fail "the bus that answers was reported"
click_key DFWAOLButton1
expect_clean_exit
echo "PASS"
