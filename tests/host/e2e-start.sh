#!/usr/bin/env bash
# The program starts with the calculator centred and shaped and the process list open above it,
# shows one task-bar entry titled with the application title and with its icon, is a plain
# top-level window to the window manager, and the close key ends it cleanly.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

start_calculator

read -r sw sh < <(xwininfo -root | awk '/^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print w, h }')
read -r x y w h < <(window_geometry "$CALC")
[ "$x $y" = "$(((sw - w) / 2)) $(((sh - h) / 2))" ] ||
  fail "the calculator is at $x,$y, not centred on ${sw}x${sh}"

# Shaped after the skin: the window's bounding shape is not its plain rectangle.
extents=$(xwininfo -shape -id "$CALC" | sed -n 's/^ *Window shape extents: *//p')
[ -n "$extents" ] && [ "$extents" != "${w}x${h}+0+0" ] ||
  fail "the calculator window is not shaped (extents '${extents:-none}')"
import -window root -crop "1x1+$x+$y" +repage "$work/corner.txt"
grep -qi 'white\|#FFFFFF' "$work/corner.txt" && fail "the skin's white corner is on the screen"

# The process list is open, docked on the calculator's upper edge 20 pixels in.
wait_for_list "at the start"
[ "$(window_geometry "$LIST")" = "$((x + 20)) $((y - 96)) 244 96" ] ||
  fail "the process list is at $(window_geometry "$LIST"), not docked above the calculator"

# The task bar: the calculator's title, and the program's only entry.
name=$(xprop -id "$CALC" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$name" = "$TITLE" ] || fail "task-bar title is '$name'"
icon=$(xprop -id "$CALC" -notype -f _NET_WM_ICON 32c ' $0 $1' _NET_WM_ICON)
[ "$icon" = "_NET_WM_ICON 64 64" ] || fail "task-bar icon: '$icon', not the calculator's 64 x 64"
listed=()
for client in $(xprop -root _NET_CLIENT_LIST | sed 's/.*#//; s/,/ /g'); do
  pid=$(xprop -id "$client" _NET_WM_PID 2>/dev/null | awk '{ print $3 }')
  [ "$pid" = "$calc_pid" ] || continue
  xprop -id "$client" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
  listed+=("$((client))")
done
[ "${listed[*]}" = "$((CALC))" ] || fail "task-bar entries: ${listed[*]:-none}, expected $((CALC))"

# The window manager sees a plain top-level window, as it is listed: of the normal type, neither
# marked modal nor transient for another window.
xprop -id "$CALC" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_NORMAL ||
  fail "the calculator's window type is $(xprop -id "$CALC" _NET_WM_WINDOW_TYPE)"
xprop -id "$CALC" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL &&
  fail "the calculator is marked modal: $(xprop -id "$CALC" _NET_WM_STATE)"
xprop -id "$CALC" WM_TRANSIENT_FOR | grep -q 'window id' &&
  fail "the calculator is transient for another window: $(xprop -id "$CALC" WM_TRANSIENT_FOR)"

click_key DFWAOLButton1
expect_clean_exit
echo "PASS"
