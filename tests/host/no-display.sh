#!/usr/bin/env bash
# Started where there is no display to show it on, the program says so in one line of its own and
# ends with status 1, instead of Qt's abort: DISPLAY unset, DISPLAY naming an X server that is not
# there, and -display naming one.
#   no-display.sh PROGRAM
set -euo pipefail
readonly PROGRAM=${1:?usage: $0 PROGRAM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number no X server has taken.
for n in $(seq 250 400); do
  [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || { free=":$n"; break; }
done
: "${free:?no free display number}"

failed=0
# expect NAME LINE COMMAND...: COMMAND ends with status 1, prints nothing on stdout and LINE alone
# on stderr.
expect() {
  local name=$1 line=$2 status=0
  shift 2
  timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
    >"$work/stdout" 2>"$work/stderr" || status=$?
  if [ "$status" -ne 1 ] || [ -s "$work/stdout" ] || [ "$(cat "$work/stderr")" != "$line" ]; then
    echo "FAIL $name: status $status, expected 1 and the line '$line'"
    sed 's/^/  stdout: /' "$work/stdout"
    sed 's/^/  stderr: /' "$work/stderr"
    failed=1
  else
    echo "ok   $name"
  fi
}

readonly unreachable='cannot be reached or refused the connection'
expect "DISPLAY unset" \
  "VDCalculator: cannot open the display: DISPLAY is not set" \
  "$PROGRAM"
expect "DISPLAY without an X server" \
  "VDCalculator: cannot open the display: the X server at DISPLAY=$free $unreachable" \
  DISPLAY="$free" "$PROGRAM"
expect "-display without an X server" \
  "VDCalculator: cannot open the display: the X server at -display $free $unreachable" \
  "$PROGRAM" -display "$free"
exit "$failed"
