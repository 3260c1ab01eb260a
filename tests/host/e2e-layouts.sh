#!/usr/bin/env bash
# The keyboard works on Turkish and German layouts as a real keyboard sends it, NumLock on: AltGr+Q
# types "@", the square root; the keypad's decimal key types ",", the decimal comma; Ctrl with
# the keypad's plus and minus is M+ and M-.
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
# keys. The codes name keys, not characters: they are the same on every layout.
declare -A CODE=()
keymap=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null) || fail "xkbcomp could not read the keyboard"
for name in AD01 RALT LCTL KPDL KPAD KPSU; do
  CODE[$name]=$(sed -n "s/^ *<$name> *= *\([0-9]*\);.*/\1/p" <<<"$keymap")
  [ -n "${CODE[$name]}" ] || fail "the keyboard has no key <$name>"
done

# Presses physical keys by name, one chord after the other; a chord is keys held together, joined
# with "+" and held in their order (RALT+AD01 is AltGr+Q).
press_physical() {
  local chord keys codes=() i
  for chord in "$@"; do
    IFS=+ read -ra keys <<<"$chord"
    codes=()
    for i in "${keys[@]}"; do codes+=("${CODE[$i]}"); done
    for ((i = 0; i < ${#codes[@]} - 1; i++)); do xdotool keydown "${codes[i]}"; done
    xdotool key "${codes[-1]}"
    for ((i = ${#codes[@]} - 2; i >= 0; i--)); do xdotool keyup "${codes[i]}"; done
  done
}

numlock_on() { xset q | grep -q 'Num Lock: *on'; }

for layout in tr de; do
  echo "$layout:"
  setxkbmap "$layout" || fail "setxkbmap $layout failed"
  numlock_on || xdotool key Num_Lock
  wait_for numlock_on || fail "$layout: NumLock does not come on"

  start_calculator
  wait_for_list "$layout: at the start"
  activate "$CALC"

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
