#!/usr/bin/env bash
# Orca, the desktop's screen reader, as a blind person runs it: what it says is what a listener
# hears. Typed "12 + 3" and Enter, it says the display's every number as "Gösterge" and the
# number; the memory mark's coming and going and the tape's opening and closing are said in their
# notices; "1 / 0" and Enter reads the error box, and the display is said again once the box is
# answered; Tab takes the keyboard into the tape, whose lines Orca reads one by one, and back.
#
# Orca speaks through speech-dispatcher with its dummy output module and no sound card:
# speech-dispatcher plays through libao, whose null driver takes the sound and drops it. (Orca logs
# no utterance at all unless speech-dispatcher runs.)
# Orca's debug log holds each utterance as a "SPEECH OUTPUT" line; the scenario reads them there.
# Orca, speech-dispatcher and the accessibility bus run on the scenario's own session bus, with a
# home and XDG directories of their own: a first start with Orca's defaults.
OWN_SESSION_BUS=1
# shellcheck source=tests/x11/desktop-lib.sh
source "$(dirname "$0")/../x11/desktop-lib.sh"

command -v orca >/dev/null || fail "orca is missing"
command -v speech-dispatcher >/dev/null || fail "speech-dispatcher is missing"
start_accessibility_bus

readonly SPEECH_LOG=$work/orca-debug.out
mkdir -p "$work/home/.config/speech-dispatcher" "$work/run" "$work/speech-dispatcher"
chmod 700 "$work/run"
cat >"$work/home/.config/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speech-dispatcher"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
echo "default_driver=null" >"$work/home/.libao"
# Orca's debug log goes to a terminal, where Python writes it line by line (to a file it would hold
# back whole blocks); script keeps what the terminal shows in SPEECH_LOG as it comes.
env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run" GSETTINGS_BACKEND=memory \
  script --quiet --flush --return --command "exec orca --debug-file=/dev/tty" "$SPEECH_LOG" \
  </dev/null >/dev/null 2>&1 &
readonly ORCA_TERMINAL=$!
# Orca ends first, so that script, whose child it is, sees it end and ends too; then
# speech-dispatcher, which Orca started.
stop_orca() {
  local orca speechd_pid_file=$work/run/speech-dispatcher/pid/speech-dispatcher.pid
  orca=$(ps -o pid= --ppid "$ORCA_TERMINAL" 2>/dev/null || true)
  # shellcheck disable=SC2086
  [ -z "$orca" ] || kill $orca 2>/dev/null || true
  for _ in $(seq 1 50); do
    # Ended, or a zombie until the shell takes its status.
    [[ "$(ps -o stat= -p "$ORCA_TERMINAL" 2>/dev/null)" =~ ^[^Z] ]] || break
    sleep 0.1
  done
  kill "$ORCA_TERMINAL" 2>/dev/null || true
  if [ -s "$speechd_pid_file" ]; then kill "$(cat "$speechd_pid_file")" 2>/dev/null || true; fi
  cleanup
}
trap stop_orca EXIT

# Orca's utterances so far, one a line, without the full stop it ends some with.
utterances() {
  tr -d '\r' <"$SPEECH_LOG" 2>/dev/null |
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{'established.*$/\1/p" | sed 's/[. ]*$//'
}
# How many utterances the scenario has gone past.
heard=0

# Waits until Orca says WORDS, whole words of one utterance, after those heard so far.
expect_spoken() {
  local words=$1 found
  for _ in $(seq 1 150); do
    found=$(utterances | awk -v from="$heard" -v words="$words" '
      NR > from {
        at = index($0, words)
        before = substr($0, at - 1, 1)
        after = substr($0, at + length(words), 1)
        if (at > 0 && (at == 1 || before == " ") && (after == "" || after == " ")) { print NR; exit }
      }')
    [ -n "$found" ] && { heard=$found; return 0; }
    sleep 0.1
  done
  fail "Orca did not say '$words'; after the $heard utterances heard before, it said:" \
    "$(utterances | tail -n +"$((heard + 1))" | sed "s/.*/'&'/" | paste -sd ' ')"
}

# Types KEY (an xdotool key name) and waits until Orca says WORDS.
key_says() {
  xdotool key "$1"
  expect_spoken "$2"
}

speech_began() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$SPEECH_LOG" 2>/dev/null; }
wait_for_tenths 300 speech_began || fail "Orca did not start"

start_calculator
wait_for_list "at the start"
# The display says what it is as the calculator comes up.
expect_spoken "Gösterge 0"
activate "$CALC"

key_says 1 "Gösterge 1"
key_says 2 "Gösterge 12"
xdotool key plus
key_says 3 "Gösterge 3"
key_says Return "Gösterge 15"

# M+ and MC: the memory mark comes and goes.
key_says ctrl+KP_Add "Hafızada sayı var"
key_says ctrl+d "Hafıza boş"

# The tape, open from the start, closes and opens again.
key_says ctrl+t "Tüm işlemler kapalı"
key_says ctrl+t "Tüm işlemler açık"

# "+" stays pending after "=": "1 /" adds 1 to 15.
key_says 1 "Gösterge 1"
key_says slash "Gösterge 16"
key_says 0 "Gösterge 0"
key_says Return "Floating point division by zero"
expect_error_box 'Floating point division by zero.'
expect_spoken "Gösterge 0"

# Tab takes the keyboard into the tape, at its newest line; the arrows read the others.
key_says Tab "Tüm işlemleri Göster"
expect_spoken "15 + 1 = 16"
key_says Up "12 + 3 = 15"
key_says Down "15 + 1 = 16"
key_says Tab "Gösterge 0"

click_key DFWAOLButton1
expect_clean_exit
echo "PASS"
