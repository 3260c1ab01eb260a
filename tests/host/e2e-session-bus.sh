#!/usr/bin/env bash
# Whatever the session bus does, the calculator comes up. A bus that takes the connection and
# does not finish it in time, whatever the kind of address, is left after a limit of about a
# second: the program starts without the accessibility bridge and says so in one line on stderr.
# A bus that answers, slowly or at once, is connected once and not mentioned.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

for tool in python3 dbus-daemon; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done
readonly NOTICE='VDCalculator: the session bus does not answer; starting without accessibility'
FAKE_BUS=$(dirname "$0")/fake-bus.py
readonly FAKE_BUS
# A runtime directory of the test's own, so that Qt finds one and has nothing to say about it.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts `fake-bus.py MODE TARGET ARGS...` and waits until TARGET, the socket it listens on (the
# file naming its port for a tcp bus), exists.
start_fake_bus() {
  python3 "$FAKE_BUS" "$@" 2>>"$work/fake-bus.log" &
  helper_pids+=($!)
  wait_for test -e "$2" || fail "the fake bus ($1) did not come up"
}

dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address >"$work/bus-address" \
  2>"$work/dbus-daemon.log" &
helper_pids+=($!)
wait_for test -s "$work/bus-address" || fail "dbus-daemon did not come up"
for mode in silent ok-then-silent noise; do
  start_fake_bus "$mode" "$work/$mode"
done
start_fake_bus full-tcp "$work/tcp-port"
start_fake_bus slow "$work/slow" "$work/bus" 0.6 "$work/slow-connections"

# expect_start NAME ADDRESS SAYS: with DBUS_SESSION_BUS_ADDRESS=ADDRESS the calculator comes up
# with its process list and ends cleanly; stderr then holds the notice alone when SAYS is
# "notice", nothing when it is "nothing".
expect_start() {
  local name=$1 address=$2 says=$3 expected=
  [ "$says" = notice ] && expected=$NOTICE
  DBUS_SESSION_BUS_ADDRESS=$address start_calculator 100
  wait_for_list "$name"
  [ "$(cat "$work/stderr")" = "$expected" ] || fail "$name: stderr is not '$expected'"
  click_key DFWAOLButton1
  expect_clean_exit
  echo "ok   $name"
}

expect_start "takes the connection and is silent" "unix:path=$work/silent" notice
expect_start "authenticates and never answers Hello" "unix:path=$work/ok-then-silent" notice
expect_start "sends 4 KiB of random bytes" "unix:path=$work/noise" notice
expect_start "a silent bus second in the list" "unix:path=$work/missing;unix:path=$work/silent" notice
expect_start "a tcp bus that never accepts" "tcp:host=127.0.0.1,port=$(cat "$work/tcp-port")" notice
expect_start "a program that never answers" "unixexec:path=/bin/sleep,argv0=sleep,argv1=20" notice
expect_start "a bus that answers" "$(head -1 "$work/bus-address")" nothing
expect_start "a bus that answers slowly" "unix:path=$work/slow" nothing
# Waiting for a slow bus once: the program connects to it once.
connections=$(wc -l <"$work/slow-connections")
[ "$connections" = 1 ] || fail "the slow bus was connected to $connections times"
echo "PASS"
