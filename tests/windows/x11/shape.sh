#!/usr/bin/env bash
# The window has the calculator body's shape: its shape is smaller than its rectangle, the rounded
# corners belong to whatever lies beneath (here the desktop), the body to the calculator.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../../x11/desktop-lib.sh"

start_calculator

extents=$(xwininfo -shape -id "$CALC" | sed -n 's/^ *Window shape extents: *//p')
echo "shape extents: $extents"
[ -n "$extents" ] || fail "the window has no shape"
[ "$extents" != "299x344+0+0" ] || fail "the shape is the whole rectangle"

root=$(xwininfo -root -int | sed -n 's/.*Window id: \([0-9]*\).*/\1/p')
window_under() {
  point_at "$1" "$2"
  eval "$(xdotool getmouselocation --shell)"
  echo "$WINDOW"
}
for corner in "4 4" "295 4" "4 340" "295 340"; do
  # shellcheck disable=SC2086
  [ "$(window_under $corner)" = "$root" ] || fail "corner $corner is not cut out"
done
for body in "15 150" "150 20" "284 200"; do
  # shellcheck disable=SC2086
  [ "$(window_under $body)" != "$root" ] || fail "body point $body is cut out"
done
echo "shape: ok"
