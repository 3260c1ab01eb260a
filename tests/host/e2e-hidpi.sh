#!/usr/bin/env bash
# On a screen of device-pixel ratio 2 the calculator is the same design at twice the pixels: a
# window of 598 x 688 shaped like the body, the process list docked 192 pixels above and 40 in,
# every key clicked at twice its centre, and the key captions, the display and the logo drawn
# sharp from the double-size fonts and pictures, not blown up from the plain ones.
#
# Two ways to a ratio of 2: QT_SCALE_FACTOR=2, and a desktop that says 192 dpi in the X resources
# (Xft.dpi), from which Qt chooses 2 by itself.
#
# Runs on a desktop of its own (OWN_DESKTOP): it changes the X server's resources.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

command -v xrdb >/dev/null || fail "xrdb is missing"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_USE_PHYSICAL_DPI
xrdb -remove

# Where the pictures are compared, in the design's pixels: "NAME WxH+X+Y".
readonly REGIONS=(
  "caption 32x26+71+184"   # the 7 key within its frame
  "display 210x33+38+50"
  "logo 124x26+33+123"
)
# A region drawn at twice the pixels has detail finer than a pixel of the design, and so differs
# both from the plain window blown up pixel by pixel and from its own pixels taken two by two. A
# plain picture blown up by the painter differs from the first by no pixel (or, for a caption
# whose font's metrics round differently at twice the size, lies a pixel off and differs all the
# same) and from the second by none. Drawn sharp, the 7's caption differs in some 190 and 96
# device pixels, the display in 1400 and 1770, the logo in 4500 and 2700.
readonly MIN_SHARP_PIXELS=50

# Takes a picture of the calculator window once its drawing has come to rest: two pictures
# in a row the same.
shot_at_rest() {
  xdotool mousemove 0 0
  import -window "$CALC" "$1"
  settled() {
    sleep 0.3
    import -window "$CALC" "$work/again.png"
    [ "$(compare -metric AE "$1" "$work/again.png" null: 2>&1 || true)" = 0 ] ||
      { cp "$work/again.png" "$1"; return 1; }
  }
  wait_for_tenths 30 settled "$1" || fail "the window's drawing does not come to rest"
}

# The plain window, blown up to twice its size pixel by pixel.
start_calculator
wait_for_list "at 1x"
expect_display "0"
shot_at_rest "$work/plain.png"
convert "$work/plain.png" -sample 200% "$work/blown-up.png"
click_key DFWAOLButton1
expect_clean_exit

# The keys, each clicked once, and the display after each; "-" where a key shows nothing and the
# next one proves it ran.
readonly KEY_ROWS=(
  "DFWC 0" "DFW1 1" "DFW2 12" "DFW3 123" "DFWSIL 12" "DFW4 124" "DFWCE 0" "DFW5 5"
  "DFWNOKTA -" "DFW6 5,6" "DFWAARTI -" "DFW7 7" "DFWTOP 12,6" "DFWEKSI -" "DFW8 8"
  "DFWTOP 4,6" "DFWCARPI -" "DFW9 9" "DFWBOLU 41,4" "DFW2 2" "DFWTOP 20,7" "DFWC 0" "DFW1 1"
  "DFWCIFT0 100" "DFW0 1.000" "DFWAARTI -" "DFW5 5" "DFWYUZDE 50" "DFWKARE 7,0710678119"
  "DFW4 4" "DFWM1 -" "DFW9 9" "DFWMR 4" "DFW6 6" "DFWM2 -" "DFWMR -2" "DFWMC -" "DFWMR 0"
)

check_double() {
  local way=$1 x y lx ly extents region name box w h ox oy plain pairs corner body
  echo "$way:"
  start_calculator
  wait_for_list "$way: at the start"
  read -r x y w h < <(window_geometry "$CALC")
  [ "${w}x$h" = 598x688 ] || fail "$way: the window is ${w}x$h"

  # The process list docks above the calculator, 40 device pixels in.
  list_docked() {
    read -r lx ly _ _ < <(window_geometry "$LIST")
    [ "$lx $ly" = "$((x + 40)) $((y - 192))" ]
  }
  wait_for_tenths 30 list_docked ||
    fail "$way: the list is at $lx $ly, the calculator at $x $y (expected $((x + 40)) $((y - 192)))"

  # The shape follows the body at twice the size: the rounded corners are cut out.
  expect_body_shape "$way: "

  # Sharp drawing: each region differs from the plain window blown up.
  expect_display "0"
  shot_at_rest "$work/double.png"
  for region in "${REGIONS[@]}"; do
    read -r name box <<<"$region"
    IFS='x+' read -r w h ox oy <<<"$box"
    box="$((w * 2))x$((h * 2))+$((ox * 2))+$((oy * 2))"
    convert "$work/double.png" -crop "$box" +repage "$work/double-$name.png"
    convert "$work/blown-up.png" -crop "$box" +repage "$work/blown-up-$name.png"
    convert "$work/double-$name.png" -sample 50% -sample 200% "$work/pairs-$name.png"
    plain=$(compare -metric AE "$work/double-$name.png" "$work/blown-up-$name.png" null: 2>&1 || true)
    pairs=$(compare -metric AE "$work/double-$name.png" "$work/pairs-$name.png" null: 2>&1 || true)
    echo "  $name: $plain device pixels differ from the plain drawing blown up, $pairs from its own" \
      "pixels taken two by two"
    if ! [ "${plain%% *}" -ge "$MIN_SHARP_PIXELS" ] 2>/dev/null ||
      ! [ "${pairs%% *}" -ge "$MIN_SHARP_PIXELS" ] 2>/dev/null; then
      fail "$way: the $name is a plain drawing blown up ($plain pixels differ from the plain" \
        "drawing blown up, $pairs from its own pixels taken two by two)"
    fi
  done

  # Every key, clicked at twice its centre.
  local row key shown
  for row in "${KEY_ROWS[@]}"; do
    read -r key shown <<<"$row"
    click_key "$key"
    [ "$shown" = - ] || expect_display "$shown"
  done
  list_hidden() { ! viewable "$LIST"; }
  click_key DFWHISTORY
  wait_for list_hidden || fail "$way: ^ did not close the list"
  click_key DFWHISTORY
  wait_for_list "$way: opened again with ^"
  click_key DFWAOLButton1
  expect_clean_exit
}

SCALE=2
QT_SCALE_FACTOR=2 check_double "QT_SCALE_FACTOR=2"
echo "Xft.dpi: 192" | xrdb -merge
check_double "Xft.dpi 192"
echo "PASS"
