#!/usr/bin/env bash
# The keyboard works on Turkish and German layouts as a real keyboard sends it, NumLock on: AltGr+Q
# types "@", the square root; the keypad's decimal key types ",", the decimal comma; Ctrl with
# the keypad's plus and minus is M+ and M-. On these and on US English, Ctrl with a digit or with
# Enter runs no key.
#
# The physical keys are pressed by their key codes, as a keyboard sends them, and the layout says
# what they mean: AltGr is the right Alt key held down, not a modifier xdotool makes up, and the
# keypad's decimal key is the one key that means Delete without NumLock and "," with it.
#
# Runs on a desktop of its own (OWN_DESKTOP): it changes the X server's keyboard layout.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

for tool in setxkbmap xkbcomp xset; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

# The key codes of the physical keys, by their names in the X server's keyboard description:
# Q, the right Alt (AltGr on these layouts), the left Ctrl and the keypad's decimal, plus and minus
# keys; for the Ctrl table the digit row, Enter, Delete, G, D and the keypad's Enter, 0
# and 3. The codes name keys, not characters: they are the same on every layout.
declare -A CODE=()
keymap=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null) || fail "xkbcomp could not read the keyboard"
for name in AD01 RALT LCTL KPDL KPAD KPSU AE01 AE02 AE03 AE04 AE05 AE06 AE07 AE08 AE10 RTRN \
  DELE AC05 AC03 KPEN KP0 KP3; do
  CODE[$name]=$(sed -n "s/^ *<$name> *= *\([0-9]*\);.*/\1/p" <<<"$keymap")
  [ -n "${CODE[$name]}" ] || fail "the keyboard has no key <$name>"
done

# Presses physical keys by name, one chord after the other; a chord is keys held together, joined
# with "+" and held in their order (RALT+AD01 is AltGr+Q). Escape, on the same key everywhere, is
# pressed by its own name: xdotool would read its key code, 9, as the digit.
press_physical() {
  local chord keys codes=() i
  for chord in "$@"; do
    IFS=+ read -ra keys <<<"$chord"
    codes=()
    for i in "${keys[@]}"; do codes+=("${CODE[$i]:-$i}"); done
    for ((i = 0; i < ${#codes[@]} - 1; i++)); do xdotool keydown "${codes[i]}"; done
    xdotool key "${codes[-1]}"
    for ((i = ${#codes[@]} - 2; i >= 0; i--)); do xdotool keyup "${codes[i]}"; done
  done
}

numlock_on() { xset q | grep -q 'Num Lock: *on'; }

# Ctrl with a key of the digit row or with Enter types nothing on a desktop, so it runs no key,
# though X11 makes control characters of the digit row (Ctrl+3 is an escape, which would clear
# all and the tape) and keeps Enter's carriage return (which would be "="). Ctrl with the keypad's
# 0, with G and D, and Delete with Ctrl keep their keys. A row: the physical keys pressed (NumLock
# on, so the keypad's plus types "+"), then the display after them and, unless "-", the tape with
# its lines joined by " / ". Rows follow on from each other.
CTRL_TABLE='
Escape AE07 KPAD AE01 RTRN AE01 AE02 LCTL+AE03 AE05 RTRN | 133 | 7 + 1 = 8 / 8 + 125 = 133
Escape AE01 LCTL+AE02 LCTL+AE04 LCTL+AE05                | 1   | -
LCTL+AE06 LCTL+AE07 LCTL+AE08 AE02                       | 12  | -
Escape AE01 LCTL+KP3 AE02                                | 12  | -
Escape AE04 KPAD AE03 LCTL+RTRN                          | 3   | -
RTRN                                                     | 7   | 4 + 3 = 7
Escape AE04 KPAD AE03 LCTL+KPEN                          | 3   | -
Escape AE05 LCTL+KP0                                     | 500 | -
AE07 LCTL+DELE                                           | 0   | -
Escape AE07 LCTL+KPAD Escape LCTL+AC05                   | 7   | -
LCTL+AC03 LCTL+AC05                                      | 0   | -
'

check_ctrl_table() {
  local keys display tape chords
  while IFS='|' read -r keys display tape; do
    [ -n "${keys// /}" ] || continue
    read -ra chords <<<"$keys"
    press_physical "${chords[@]}"
    sleep 0.3
    expect_display "${display// /}"
    tape=$(sed 's/^ *//; s/ *$//' <<<"$tape")
    [ "$tape" = - ] && continue
    [ "$(tape_text "$LIST" | awk '{ printf "%s%s", (NR > 1 ? " / " : ""), $0 }')" = "$tape" ] ||
      fail "$1: after '${keys% }': tape '$(clipboard)'"
    activate "$CALC"
  done <<<"$CTRL_TABLE"
}

for layout in us tr de; do
  echo "$layout:"
  setxkbmap "$layout" || fail "setxkbmap $layout failed"
  numlock_on || xdotool key Num_Lock
  wait_for numlock_on || fail "$layout: NumLock does not come on"

  start_calculator
  wait_for_list "$layout: at the start"
  activate "$CALC"

  check_ctrl_table "$layout"
  if [ "$layout" = us ]; then
    click_key DFWAOLButton1
    expect_clean_exit
    echo "$layout: ok"
    continue
  fi

  # AltGr+Q: the square root of 9.
  press_keys Escape 9
  press_physical RALT+AD01
  expect_display "3"

  # The keypad's decimal key: 1,5 (the sum is on the tape).
  press_keys Escape 1
  press_physical KPDL
  press_keys 5
  expect_display "1,5"
  press_keys plus 2 Return
  expect_display "3,5"
  expect_clipboard "3,5"

  # Ctrl with the keypad's plus and minus: memory 7 - 2, read back with MR (Ctrl+G).
  press_keys ctrl+d 7
  press_physical LCTL+KPAD
  press_keys 2
  press_physical LCTL+KPSU
  press_keys ctrl+g
  expect_display "5"

  # One tape line: the memory keys put none there, and Ctrl did not also type "+" or "-".
  [ "$(tape_text "$LIST")" = "1,5 + 2 = 3,5" ] || fail "$layout: tape '$(clipboard)'"

  click_key DFWAOLButton1
  expect_clean_exit
  echo "$layout: ok"
done
echo "PASS"
