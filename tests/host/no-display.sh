#!/usr/bin/env bash
# Started where it cannot show its window, the program says why in one line of its own and ends
# with status 1, in about a second at most, instead of Qt's abort or a wait without end: no
# display at all, an X server that is not there, that never answers or answers with garbage, a
# screen the server does not have, a Wayland session without Qt's Wayland platform. A display
# name is shown cut short and with its control characters escaped. A platform the user names and
# Qt cannot load keeps Qt's own message, but ends with status 1 too, not with an abort.
#   no-display.sh PROGRAM
set -euo pipefail
readonly PROGRAM=${1:?usage: $0 PROGRAM}
HERE=$(dirname "$0")
readonly HERE
work=$(mktemp -d)
servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

# A display number no X server has taken.
for n in $(seq 250 299); do
  [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || { free=":$n"; break; }
done
: "${free:?no free display number}"

# Starts a fake X server of the given MODE and sets FAKE to its display, ":N".
start_fake_x() {
  python3 "$HERE/fake-x-server.py" "$1" "$work/$1.number" &
  servers+=($!)
  for _ in $(seq 1 100); do [ -s "$work/$1.number" ] && break; sleep 0.1; done
  [ -s "$work/$1.number" ] || { echo "FAIL: the fake X server ($1) did not start"; exit 1; }
  FAKE=":$(cat "$work/$1.number")"
}

failed=0
# run COMMAND...: runs COMMAND with neither display set, at most 10 seconds; sets STATUS.
run() {
  STATUS=0
  timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
    >"$work/stdout" 2>"$work/stderr" || STATUS=$?
}
report() {
  if [ "$1" = ok ]; then
    echo "ok   $2"
    return
  fi
  echo "FAIL $2: status $STATUS, expected 1 and $3"
  sed 's/^/  stdout: /' "$work/stdout"
  head -c 2000 "$work/stderr" | sed 's/^/  stderr: /'
  failed=1
}

# expect NAME LINE COMMAND...: COMMAND ends with status 1, prints nothing on stdout and LINE alone
# on stderr.
expect() {
  local name=$1 line=$2
  shift 2
  run "$@"
  if [ "$STATUS" -eq 1 ] && [ ! -s "$work/stdout" ] && [ "$(cat "$work/stderr")" = "$line" ]; then
    report ok "$name"
  else
    report fail "$name" "the line '$line'"
  fi
}

# expect_qt_message NAME TEXT COMMAND...: COMMAND ends with status 1 and Qt's message on stderr
# contains TEXT.
expect_qt_message() {
  local name=$1 text=$2
  shift 2
  run "$@"
  if [ "$STATUS" -eq 1 ] && grep -qF "$text" "$work/stderr"; then
    report ok "$name"
  else
    report fail "$name" "Qt's message naming '$text'"
  fi
}

readonly say='VDCalculator: cannot open the display:'
readonly unreachable='cannot be reached or refused the connection'
start_fake_x silent
silent=$FAKE
start_fake_x garbage
garbage=$FAKE
start_fake_x one-screen
one_screen=$FAKE

escapes=$'\e]0;title\a\e[2J'
long=:$(printf 'x%.0s' $(seq 1 100000))

expect "DISPLAY unset" "$say DISPLAY is not set" "$PROGRAM"
expect "DISPLAY without an X server" "$say the X server at DISPLAY=$free $unreachable" \
  DISPLAY="$free" "$PROGRAM"
expect "-display without an X server" "$say the X server at -display $free $unreachable" \
  "$PROGRAM" -display "$free"
expect "an X server that never answers" "$say the X server at DISPLAY=$silent does not answer" \
  DISPLAY="$silent" "$PROGRAM"
expect "an X server that answers with garbage" \
  "$say the X server at DISPLAY=$garbage does not answer" DISPLAY="$garbage" "$PROGRAM"
expect "a screen the X server does not have" \
  "$say the X server at DISPLAY=$one_screen.7 has no such screen" DISPLAY="$one_screen.7" "$PROGRAM"
expect "-display with a screen the X server does not have" \
  "$say the X server at -display $one_screen.3 has no such screen" "$PROGRAM" -display "$one_screen.3"
expect "terminal escapes in DISPLAY" \
  "$say DISPLAY=:\\x1b]0;title\\x07\\x1b[2J is not an X display name" DISPLAY=":$escapes" "$PROGRAM"
expect "a DISPLAY of 100,000 characters" \
  "$say DISPLAY=:$(printf 'x%.0s' $(seq 1 39))... (100001 bytes) is not an X display name" \
  DISPLAY="$long" "$PROGRAM"
expect "terminal escapes in -display" \
  "$say -display \\\\x\\x1b]0;title\\x07\\x1b[2J is not an X display name" \
  "$PROGRAM" -display "\\x$escapes"
expect "-platform without a value" "$say DISPLAY is not set" "$PROGRAM" -platform

# Without Qt's Wayland platform a Wayland session offers the program nothing to show on; with it,
# Qt tries the Wayland display and fails in its own words.
if compgen -G "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland*" >/dev/null; then
  expect_qt_message "WAYLAND_DISPLAY without a compositor" "wayland" \
    WAYLAND_DISPLAY=verdikon-no-compositor "$PROGRAM"
else
  expect "WAYLAND_DISPLAY without Qt's Wayland platform" \
    "$say WAYLAND_DISPLAY is set, but Qt's Wayland platform is not installed and DISPLAY is not set" \
    WAYLAND_DISPLAY=wayland-0 "$PROGRAM"
fi
expect_qt_message "QT_QPA_PLATFORM naming no platform" '"verdikon-none"' \
  QT_QPA_PLATFORM=verdikon-none "$PROGRAM"
expect_qt_message "-platform naming no platform" '"verdikon-none"' \
  "$PROGRAM" -platform verdikon-none
exit "$failed"
