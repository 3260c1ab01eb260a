# shellcheck shell=bash
# Shared steps of the end-to-end tests: start the built calculator on the X display of the
# environment (a desktop with a window manager), find its windows, work its keys and read what it
# shows. Sourced by the e2e-*.sh scripts; each is run by CTest as: SCRIPT PROGRAM [RENDER_DISPLAY].
set -euo pipefail

[ -n "${DISPLAY:-}" ] || { echo "SKIP: no X display"; exit 77; }
for tool in xdotool xprop xwininfo xclip import compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

readonly TITLE='VERDIKON Calculator s1.01'
readonly PROGRAM=${1:?usage: $0 PROGRAM [RENDER_DISPLAY]}
readonly RENDER_DISPLAY=${2:-}
work=$(mktemp -d)
calc_pid=

# Reports a failure with what the program had on the screen and had said.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$calc_pid" ]; then
    local w
    for w in $(xdotool search --onlyvisible --pid "$calc_pid" 2>/dev/null); do
      echo "  window $w: $(xprop -id "$w" _NET_WM_NAME 2>/dev/null | cut -d= -f2-)" >&2
    done
  fi
  [ -s "$work/messages" ] && sed 's/^/  message box: /' "$work/messages" >&2
  [ -s "$work/stderr" ] && sed 's/^/  stderr: /' "$work/stderr" >&2
  exit 1
}

cleanup() {
  [ -n "$calc_pid" ] && kill "$calc_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits (up to ~10 s) until COMMAND succeeds.
wait_for() { wait_for_tenths 100 "$@"; }
wait_for_tenths() {
  local tenths=$1
  shift
  for _ in $(seq 1 "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}

# With VERDIKON_MESSAGEBOX_SPY naming the spy library, the texts of the program's message boxes
# are written to $work/messages.
start_calculator() {
  if [ -n "${VERDIKON_MESSAGEBOX_SPY:-}" ]; then
    LD_PRELOAD=$VERDIKON_MESSAGEBOX_SPY VERDIKON_MESSAGEBOX_LOG=$work/messages \
      "$PROGRAM" >"$work/stdout" 2>"$work/stderr" &
  else
    "$PROGRAM" >"$work/stdout" 2>"$work/stderr" &
  fi
  calc_pid=$!
  wait_for calculator_window >/dev/null || fail "the calculator window did not appear"
  CALC=$(calculator_window)
  wait_for viewable "$CALC" || fail "the calculator window is not on the screen"
}

# The program's viewable windows whose title (_NET_WM_NAME) is exactly TITLE, one id a line.
# (xdotool's --name also matches other name properties, such as the process list's.)
windows_titled_exactly() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$calc_pid" 2>/dev/null); do
    [ "$(xprop -id "$w" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$TITLE\"" ] &&
      echo "$w"
  done
  return 0
}

# The calculator: the program's window titled exactly TITLE with the calculator's size (the
# message boxes carry the same title).
calculator_window() {
  local w
  for w in $(windows_titled_exactly); do
    [ "$(window_size "$w")" = "299x344" ] && { echo "$w"; return 0; }
  done
  return 1
}

# A message box: a window titled exactly TITLE that is not the calculator.
message_box() {
  local w
  for w in $(windows_titled_exactly); do
    [ "$w" != "$CALC" ] && { echo "$w"; return 0; }
  done
  return 1
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Absolute position and size of a window: "X Y W H".
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }'
}
window_size() { window_geometry "$1" | awk '{ print $3 "x" $4 }'; }

# The program's viewable windows other than the calculator, one id a line.
other_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$calc_pid" 2>/dev/null); do
    [ "$w" != "$CALC" ] && echo "$w"
  done
  return 0
}

list_open() { [ -n "$(other_windows)" ]; }

# Key centres in the calculator window's coordinates, from its key layout.
declare -A KEY=(
  [7]="87 197" [8]="125 197" [9]="164 197" [4]="87 233" [5]="125 233" [6]="164 233"
  [1]="87 270" [2]="125 270" [3]="164 270" [0]="87 307" [00]="125 307" [,]="164 307"
  [%]="207 197" [sqrt]="248 197" [/]="248 233" [*]="248 270" [=]="248 306" [-]="207 233"
  [+]="207 288" [BS]="68 163" [MC]="125 163" [MR]="164 163" [M-]="207 163" [M+]="248 163"
  [C]="50 288" [CE]="50 215" [history]="17 25" [close]="271 27"
)

click_keys() {
  local k
  for k in "$@"; do
    [ -n "${KEY[$k]:-}" ] || fail "no key $k"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$CALC" ${KEY[$k]} click 1
  done
  sleep 0.3
}

# Types keys into the active window (xdotool key names: 1, plus, Return, ctrl+t, ...).
press_keys() {
  xdotool key --delay 30 "$@"
  sleep 0.3
}

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

expect_clipboard() {
  local got
  got=$(clipboard)
  [ "$got" = "$1" ] || fail "clipboard: expected '$1', got '$got'"
}

# Compares the display area of the screen with the display's own picture of TEXT: they must be
# the same pixels (a single differing segment is some twenty pixels).
expect_display() {
  [ -n "$RENDER_DISPLAY" ] || return 0
  local x y
  read -r x y _ _ < <(window_geometry "$CALC")
  import -window root -crop "210x33+$((x + 38))+$((y + 50))" +repage "$work/shown.png"
  "$RENDER_DISPLAY" "$1" "$work/expected.png" >/dev/null
  local diff
  diff=$(compare -metric AE -fuzz 2% "$work/shown.png" "$work/expected.png" null: 2>&1 || true)
  [ "${diff%% *}" = 0 ] ||
    fail "display: expected '$1' ($diff pixels differ)"
}

# The tape: select all in the list's memo and copy it, then read the clipboard.
tape_text() {
  local list=$1
  xdotool mousemove --window "$list" 120 48 click 1
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  clipboard
}

# Waits for the program to end and checks its exit status and that no window of it is left.
expect_clean_exit() {
  local status=0
  for _ in $(seq 1 100); do kill -0 "$calc_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$calc_pid" 2>/dev/null && fail "the program did not end"
  wait "$calc_pid" || status=$?
  calc_pid=
  [ "$status" -eq 0 ] || fail "exit status $status"
}
