#!/usr/bin/env bash
# In a Wayland session the program runs through XWayland: started as a Wayland desktop starts it
# (WAYLAND_DISPLAY set, DISPLAY naming XWayland's display, no platform chosen), it shows one
# calculator window on XWayland's display, computes from keys typed on the compositor's keyboard,
# copies the result to XWayland's clipboard, and its display stays in sight: the compositor would
# lay the process list over the display, so the list does not open by itself; Ctrl+T opens and
# closes it.
#
# The compositor is weston with XWayland, running as a window on the desktop of this scenario:
# its x11 backend gives it the keyboard of that desktop. Keys go to weston's window there; the
# compositor hands them to the calculator through its seat.
#
# Runs on a desktop of its own (OWN_DESKTOP): weston's window takes that desktop's keyboard.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

command -v weston >/dev/null || fail "weston is missing"
command -v Xwayland >/dev/null || fail "Xwayland is missing"

readonly OUTER=$DISPLAY
weston_pid=
runtime=$work/runtime
mkdir -m 0700 "$runtime"
log=$work/weston.log

# Weston stops its XWayland with it; XWayland is stopped on its own as well should weston die
# first.
stop_weston() {
  local xwayland_pid
  xwayland_pid=$(sed -n 's/.*Spawned Xwayland server, pid \([0-9]*\).*/\1/p' "$log" 2>/dev/null)
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  [ -n "$xwayland_pid" ] && kill "$xwayland_pid" 2>/dev/null || true
}
trap 'stop_weston; cleanup' EXIT

# Weston's log says what went wrong when it or XWayland does not come up.
fail_weston() {
  [ -s "$log" ] && sed 's/^/  weston: /' "$log" >&2
  fail "$@"
}

XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=800 --height=600 \
  --xwayland --socket=wayland-verdikon --no-config --log="$log" >/dev/null 2>&1 &
weston_pid=$!

logged() { grep -q "$1" "$log" 2>/dev/null; }
wait_for_tenths 600 logged 'xserver listening on display' ||
  fail_weston "weston did not offer an X display within 60 s"
xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log")
weston_window=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$log")
[ -n "$weston_window" ] || fail_weston "weston's log names no window of its x11 output"

# XWayland starts when its first client knocks, and is up once its window manager is.
xwayland_managed() {
  DISPLAY=$xdisplay xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
wait_for_tenths 600 xwayland_managed ||
  fail_weston "XWayland at $xdisplay did not come up with its window manager within 60 s"

# The program and the X tools of the library now work on XWayland's display.
export DISPLAY=$xdisplay WAYLAND_DISPLAY=wayland-verdikon XDG_RUNTIME_DIR=$runtime
unset QT_QPA_PLATFORM
start_calculator 300

# Through XWayland: Qt's X11 platform is loaded, its Wayland platform is not.
grep -q 'libqxcb\.so' "/proc/$calc_pid/maps" || fail "the program did not load Qt's X11 platform"
grep -q 'libqwayland' "/proc/$calc_pid/maps" && fail "the program loaded Qt's Wayland platform"

calculators=$(windows_titled_exactly | wc -l)
[ "$calculators" -eq 1 ] || fail "$calculators windows titled '$TITLE' on XWayland, expected 1"

# A point of the calculator window in the outer desktop's coordinates: weston's output fills its
# window there, and XWayland's root window is the compositor's space.
outer_point() {
  local wx wy cx cy
  read -r wx wy _ _ < <(DISPLAY=$OUTER window_geometry "$weston_window")
  read -r cx cy _ _ < <(window_geometry "$CALC")
  echo "$((wx + cx + $1)) $((wy + cy + $2))"
}

# Waits (up to ~10 s) until the calculator's display, as the compositor shows it, is the display's
# own picture of TEXT.
expect_display_shown() {
  "$VERDIKON_RENDER_DISPLAY" "$1" "$work/expected.png" >/dev/null ||
    fail "render-display could not draw '$1'"
  local x y diff
  for _ in $(seq 1 100); do
    read -r x y < <(outer_point 38 50)
    DISPLAY=$OUTER import -window root -crop "210x33+$x+$y" +repage "$work/shown.png"
    diff=$(compare -metric AE -fuzz 2% "$work/shown.png" "$work/expected.png" null: 2>&1 || true)
    [ "${diff%% *}" = 0 ] && return 0
    sleep 0.1
  done
  fail "display as shown: expected '$1' ($diff pixels differ)"
}

# Keys typed on the desktop's keyboard, into weston's window.
DISPLAY=$OUTER xdotool windowactivate --sync "$weston_window" >/dev/null 2>&1 ||
  DISPLAY=$OUTER xdotool windowfocus --sync "$weston_window"
type_keys() { DISPLAY=$OUTER xdotool key --delay 50 "$@"; }
type_keys 1 2 plus 3 Return
expect_clipboard 15
list_window >/dev/null && fail "the process list opened by itself"
expect_display_shown 15

# Ctrl+T opens the list and closes it again.
list_hidden() { ! viewable "$LIST"; }
type_keys ctrl+t
wait_for_list "opened with Ctrl+T"
type_keys ctrl+t
wait_for list_hidden || fail "Ctrl+T did not close the list"
expect_display_shown 15
echo "PASS"
