# Shared by the X11 scenarios (sourced): starts the calculator program given as $1, finds its
# window, and offers clicks and drags at points of the window in its own pixels.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  echo "no DISPLAY: skipped"
  exit 77
fi
for tool in xdotool xwininfo xclip; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

calculator=$1
workdir=$(mktemp -d)
trace="$workdir/display.log"
VERDIKON_TRACE_DISPLAY=1 "$calculator" >"$trace" 2>"$workdir/stderr.log" &
calculator_pid=$!
trap 'kill "$calculator_pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$workdir"' EXIT

wid=$(timeout 15 xdotool search --sync --onlyvisible --name '^VERDIKON Calculator s1\.01$' | head -1)
[ -n "$wid" ] || { echo "the calculator window did not appear" >&2; exit 1; }
sleep 0.5

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Sets X and Y to the window's top left corner on the screen.
window_position() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}

# The centres of the keys the scenarios use, in window pixels.
declare -A key_centre=(
  [DFW1]="87 270" [DFW2]="125 270" [DFW3]="164 270" [DFW5]="125 233"
  [DFWAARTI]="207 288" [DFWTOP]="248 306" [DFWC]="50 288"
)

# Moves the pointer to a point of the window.
point_at() {
  window_position
  xdotool mousemove --sync $((X + $1)) $((Y + $2))
}

click_key() {
  # shellcheck disable=SC2086
  point_at ${key_centre[$1]}
  xdotool click 1
  sleep 0.15
}

# Waits until the display shows $1 (the program reports every text it takes).
expect_display() {
  local shown=""
  for _ in $(seq 1 50); do
    shown=$(sed -n 's/^display: //p' "$trace" | tail -1)
    [ "$shown" = "$1" ] && return 0
    sleep 0.1
  done
  fail "display shows '$shown', expected '$1'"
}
