#!/usr/bin/env bash
# Dragging the bare body moves the window with the pointer, step by step while the button is
# held; a press on a key, the caption label or the display does not move it.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../../x11/desktop-lib.sh"

start_calculator

# Presses at a window point, moves the pointer by $3,$4 in two steps and releases. Sets MIDDLE
# to the window's position after the first step, while the button is still down.
drag_from() {
  point_at "$1" "$2"
  local startx=$((X + $1)) starty=$((Y + $2))
  xdotool mousedown 1
  sleep 0.1
  xdotool mousemove --sync $((startx + $3 / 2)) $((starty + $4 / 2))
  sleep 0.2
  window_position
  MIDDLE="$X $Y"
  xdotool mousemove --sync $((startx + $3)) $((starty + $4))
  sleep 0.2
  xdotool mouseup 1
  sleep 0.2
}

window_position
before="$X $Y"
drag_from 15 150 60 40
window_position
[ "$X $Y" = "$(echo "$before" | awk '{print $1 + 60, $2 + 40}')" ] ||
  fail "dragging the body moved the window from $before to $X $Y, not by 60 40"
[ "$MIDDLE" = "$(echo "$before" | awk '{print $1 + 30, $2 + 20}')" ] ||
  fail "while the button was held the window was at $MIDDLE, not 30 20 from $before"

key_centre DFW5
for place in "$KX $KY key 5" "147 30 caption label" "140 66 display"; do
  read -r px py name <<<"$place"
  window_position
  before="$X $Y"
  drag_from "$px" "$py" 60 40
  window_position
  [ "$X $Y" = "$before" ] || fail "dragging the $name moved the window from $before to $X $Y"
done
# The press on key 5 was released outside it: no digit.
expect_display 0
echo "drag: ok"
