#!/usr/bin/env bash
# Clicking keys works the calculator: "12 + 3 =" shows 15 and leaves it on the clipboard, and a
# quick double click on a digit enters it twice.
source "$(dirname "$0")/calculator.sh"

for key in DFW1 DFW2; do click_key "$key"; done
expect_display 12
click_key DFWAARTI
click_key DFW3
expect_display 3
click_key DFWTOP
expect_display 15
clipboard=$(xclip -o -selection clipboard)
[ "$clipboard" = "15" ] || fail "the clipboard holds '$clipboard', expected '15'"

click_key DFWC
expect_display 0
# shellcheck disable=SC2086
point_at ${key_centre[DFW1]}
xdotool click --repeat 2 --delay 60 1
expect_display 11
echo "keys: ok"
