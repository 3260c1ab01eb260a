#!/usr/bin/env bash
# Qt's own words speak the desktop's language: under a Turkish locale the error box's button reads
# "Tamam", under a Spanish one "Aceptar", under C Qt's own "OK", and the calculator's own texts
# stay as they are in all.
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

locale -a | grep -qix tr_TR.utf8 || fail "the Turkish locale is not generated"
# (Qt takes the language from the environment, generated or not.)
for case in "tr_TR.UTF-8 Tamam" "es_ES.UTF-8 Aceptar" "C.UTF-8 OK"; do
  read -r locale button <<<"$case"
  LANG=$locale LC_ALL=$locale start_calculator
  activate "$CALC"
  press_keys 1 plus 1 slash 0 Return
  expect_error_box 'Floating point division by zero.'
  buttons=$(cat "$work/buttons")
  [ "$buttons" = "$TITLE"$'\t'"$button" ] || fail "$locale: the error box's buttons read '$buttons'"
  # The program's own texts: the title of the tape window, which opens by itself.
  wait_for_list "$locale"
  [ "$(window_title "$LIST")" = "Tüm işlemleri Göster" ] ||
    fail "$locale: the tape window is titled '$(window_title "$LIST")'"
  kill "$calc_pid"
  wait "$calc_pid" 2>/dev/null || true
  calc_pid=
  rm -f "$work/buttons" "$work/messages"
  expected_messages=
done
echo "locale: ok"
