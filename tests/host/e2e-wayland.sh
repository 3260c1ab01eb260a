#!/usr/bin/env bash
# In a Wayland session the program runs through XWayland, and what a person sees depends on the
# compositor. Started as a Wayland desktop starts it (WAYLAND_DISPLAY set, DISPLAY naming
# XWayland's display, no platform chosen) under the compositor VERDIKON_COMPOSITOR, it shows one
# calculator window with Qt's X11 platform, its corners showing the desktop behind them; keys
# typed and keys clicked work it; its tape is open from the start, docked above the body where
# the compositor lets the program place its windows (mutter, KWin) and inside the calculator's
# window above the body where the compositor places windows itself (weston, sway), never over the
# display or the keys, and there never a window of its own, not even for a moment at the start (as
# the X server's notifications of every window mapped tell it); dragging the body moves it (the
# docked tape with it); Ctrl+T closes and opens the tape; the "X" key ends the program with
# status 0.
#
# The compositor runs as a window on the desktop of this scenario and takes that desktop's keyboard
# and pointer: keys and clicks go to the compositor's window there, and the compositor hands them
# to the calculator through its seat. What the compositor shows is read from the desktop's screen.
#
# Runs on a desktop of its own (OWN_DESKTOP).
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

readonly COMPOSITOR=${VERDIKON_COMPOSITOR:?the compositor to run the calculator under}
case $COMPOSITOR in
  mutter | kwin) tape_inside=no ;;
  weston | sway) tape_inside=yes ;;
  *) fail "no expectations for the compositor '$COMPOSITOR'" ;;
esac

start_nested_compositor "$COMPOSITOR"
outer_shot_settled "$work/backdrop.png"
start_window_log
start_calculator 300

# Through XWayland: Qt's X11 platform is loaded, its Wayland platform is not.
grep -q 'libqxcb\.so' "/proc/$calc_pid/maps" || fail "the program did not load Qt's X11 platform"
grep -q 'libqwayland' "/proc/$calc_pid/maps" && fail "the program loaded Qt's Wayland platform"
calculators=$(windows_titled_exactly | wc -l)
[ "$calculators" -eq 1 ] || fail "$calculators windows titled '$TITLE' on XWayland, expected 1"

# Where the calculator's body begins in its window: below the tape where the tape is inside.
TOP=0
[ "$tape_inside" = yes ] && TOP=96
# Sets BX and BY to the body's top left corner on XWayland's screen.
body_position() {
  window_position
  BX=$X
  BY=$((Y + TOP))
}

tape_is_inside() {
  [ "$(window_size "$CALC")" = 299x440 ] && ! list_window >/dev/null
}
list_docked() { body_position && list_docked_above "$BX" "$BY"; }
# The tape as the compositor shows it, at the start and after Ctrl+T.
expect_tape_shown() {
  if [ "$tape_inside" = yes ]; then
    wait_for tape_is_inside || fail "$1: the tape is not inside the calculator's window" \
      "(window $(window_size "$CALC"), list window: $(list_window || echo none))"
    wait_for tape_white || fail "$1: the tape's white box is not on the screen above the body"
  else
    wait_for list_docked || fail "$1: the tape is not docked above the calculator"
  fi
}
expect_tape_hidden() {
  if [ "$tape_inside" = yes ]; then
    wait_for tape_shows_backdrop || fail "$1: the tape's place does not show the desktop behind"
  else
    list_hidden() { ! list_window >/dev/null; }
    wait_for list_hidden || fail "$1: the docked tape is still on the screen"
  fi
}

# The part of the compositor's output at a rectangle of the body ("W H DX DY", the body's
# pixels; DY may reach above the body), saved to FILE.
shot_of_body() {
  local w=$1 h=$2 dx=$3 dy=$4 x y
  body_position
  read -r x y < <(outer_point $((BX + dx)) $((BY + dy)))
  on_outer import -window root -crop "${w}x${h}+$x+$y" +repage "$5"
}
# The same rectangle of the desktop as it was before the calculator came.
backdrop_of_body() {
  body_position
  convert "$work/backdrop.png" -crop "$1x$2+$((BX + $3))+$((BY + $4))" +repage "$5"
}
# How much of a picture is white, 0 to 1.
white_share() { convert "$1" -fuzz 3% -fill black +opaque white -colorspace gray -format '%[fx:mean]' info:; }
# How far a picture is from another, 0 (the same) to 1.
distance() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p'; }

# The inside of the tape's memo, above the body.
tape_white() {
  shot_of_body 230 80 27 -90 "$work/tape.png"
  awk -v w="$(white_share "$work/tape.png")" 'BEGIN { exit !(w > 0.95) }'
}
tape_shows_backdrop() {
  shot_of_body 230 80 27 -90 "$work/tape.png"
  backdrop_of_body 230 80 27 -90 "$work/tape-backdrop.png"
  awk -v d="$(distance "$work/tape.png" "$work/tape-backdrop.png")" 'BEGIN { exit !(d < 0.05) }'
}

# Waits (up to ~10 s) until the display, as the compositor shows it, is the display's own picture
# of TEXT.
expect_display_shown() {
  "$VERDIKON_RENDER_DISPLAY" "$1" "$work/expected.png" >/dev/null ||
    fail "render-display could not draw '$1'"
  local diff
  for _ in $(seq 1 100); do
    shot_of_body 210 33 38 50 "$work/shown.png"
    diff=$(compare -metric AE -fuzz 2% "$work/shown.png" "$work/expected.png" null: 2>&1 || true)
    [ "${diff%% *}" = 0 ] && return 0
    sleep 0.1
  done
  fail "$2: display as shown: expected '$1' ($diff pixels differ)"
}

# The body's rounded corners show the desktop behind them, as it was before the calculator came.
expect_corners_show_backdrop() {
  local corner d
  for corner in "4 4" "295 4" "4 340" "295 340"; do
    read -r cx cy <<<"$corner"
    shot_of_body 1 1 "$cx" "$cy" "$work/corner.png"
    backdrop_of_body 1 1 "$cx" "$cy" "$work/corner-backdrop.png"
    d=$(distance "$work/corner.png" "$work/corner-backdrop.png")
    awk -v d="$d" 'BEGIN { exit !(d < 0.03) }' ||
      fail "corner $corner shows $(convert "$work/corner.png" -format '%[pixel:p{0,0}]' info:)," \
        "the desktop behind it $(convert "$work/corner-backdrop.png" -format '%[pixel:p{0,0}]' info:)"
  done
}

# Clicks keys named by their object names through the compositor.
click_keys() {
  local name
  for name in "$@"; do
    key_centre "$name"
    body_position
    outer_click $((BX + KX)) $((BY + KY))
  done
}

# Where the compositor places windows itself, the tape is never a window of its own: no window of
# the list's size was ever mapped, as the X server tells it, not even for a moment before the
# tape went inside.
expect_list_never_mapped() {
  [ "$tape_inside" = yes ] || return 0
  local mapped
  mapped=$(mapped_list_windows)
  [ -z "$mapped" ] || fail "$1: the tape's own window was mapped:"$'\n'"$mapped"
}

# At the start: the tape open, docked or inside, the display in sight, the corners see-through.
expect_tape_shown "at the start"
expect_list_never_mapped "at the start"
expect_display_shown 0 "at the start"

# Keys typed on the desktop's keyboard and keys clicked with its pointer.
outer_keys 1 2 plus 3 Return
expect_clipboard 15
expect_display_shown 15 "after 12 + 3 typed"
click_keys DFWC DFW7
expect_display_shown 7 "after C and 7 clicked"

# Dragging the body moves the calculator by as much as the pointer, here to the upper left of the
# compositor's screen, where all of it is in sight.
body_position
from_x=$((BX + 15)) from_y=$((BY + 150))
to_x=$((40 + 15)) to_y=$((120 + 150))
outer_pointer_to "$from_x" "$from_y"
on_outer xdotool mousedown 1
sleep 0.2
for step in 1 2 3 4; do
  read -r px py < <(outer_point $((from_x + (to_x - from_x) * step / 4)) $((from_y + (to_y - from_y) * step / 4)))
  on_outer xdotool mousemove "$px" "$py"
  sleep 0.2
done
on_outer xdotool mouseup 1
dragged() { body_position; [ "$BX $BY" = "40 120" ]; }
wait_for dragged || fail "dragging the body from $from_x,$from_y to $to_x,$to_y left the body at $BX,$BY"
expect_tape_shown "after the drag"
expect_display_shown 7 "after the drag"
expect_corners_show_backdrop

# Ctrl+T closes the tape and opens it again.
outer_keys ctrl+t
expect_tape_hidden "after Ctrl+T"
expect_display_shown 7 "after Ctrl+T"
outer_keys ctrl+t
expect_tape_shown "after Ctrl+T twice"
expect_display_shown 7 "after Ctrl+T twice"
expect_list_never_mapped "after Ctrl+T twice"

# The "X" key ends the program.
click_keys DFWAOLButton1
expect_clean_exit
echo "PASS"
