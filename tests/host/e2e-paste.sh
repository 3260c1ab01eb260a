#!/usr/bin/env bash
# A result the calculator copied pastes back: Ctrl+V in the calculator, Shift+Insert in the
# process list. Another program's clipboard that holds no number enters nothing, and the error
# box says so in Turkish.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

xclip_pid=
end_scenario() {
  if [ -n "$xclip_pid" ]; then kill "$xclip_pid" 2>/dev/null || true; fi
  cleanup
}
trap end_scenario EXIT

start_calculator
wait_for_list "at the start"

activate "$CALC"
press_keys 1 2 plus 3 Return
expect_display "15"
expect_clipboard "15"
press_keys Escape
expect_display "0"
press_keys ctrl+v
expect_display "15"
# The pasted number is the entry: the next operation takes it on.
press_keys plus 1 Return
expect_display "16"
expect_clipboard "16"

activate "$LIST"
press_keys Escape
expect_display "0"
press_keys shift+Insert
expect_display "16"

# Another program holds the clipboard, with a text that is no number.
printf 'abc' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
xclip_pid=$!
expect_clipboard "abc"
activate "$CALC"
press_keys ctrl+v
expect_error_box 'Panodaki metin bir sayı değil.'
expect_display "16"

click_key DFWAOLButton1
expect_clean_exit
echo "PASS"
