# shellcheck shell=bash
# The X11 scenarios' shared steps (sourced): start a calculator program on the X display of the
# environment (a desktop with a window manager), find its windows, click, drag and type at points
# of the calculator window, and read its display, the clipboard and the tape.
#
# CTest runs each scenario as SCRIPT PROGRAM (show-calculator or VDCalculator: the same window),
# with these in the environment (verdikon_x11_scenario in the top CMakeLists.txt):
#   VERDIKON_SHOW_CALCULATOR  show-calculator, whose --print-keys names each key and its centre
#   VERDIKON_RENDER_DISPLAY   render-display, which draws the display's picture of a text
#   VERDIKON_MESSAGEBOX_SPY   preloaded into PROGRAM to log the texts of its message boxes
#
# A scenario that sets OWN_SESSION_BUS=1 before sourcing the library runs on a session bus of its
# own, as a desktop session sets one up: the library starts the script again under
# dbus-run-session, and start_accessibility_bus brings up the desktop's accessibility bus on it.
set -euo pipefail

[ -n "${DISPLAY:-}" ] || { echo "SKIP: no X display"; exit 77; }

if [ "${OWN_SESSION_BUS:-}" = 1 ] && [ -z "${VERDIKON_OWN_SESSION_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing" >&2; exit 1; }
  VERDIKON_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

readonly TITLE='VERDIKON Calculator s1.01'
readonly PROGRAM=${1:?usage: $0 PROGRAM}
work=$(mktemp -d)
calc_pid=
# Processes a scenario started beside the program (buses, a screen reader), ended with it.
helper_pids=()
# Device pixels to a pixel of the calculator's design: a scenario on a screen of device-pixel
# ratio 2 sets 2, and the windows' sizes, the keys' centres and the display's picture follow.
SCALE=1

# Reports a failure with what the program had on the screen and had said.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$calc_pid" ]; then
    local w
    for w in $(xdotool search --onlyvisible --pid "$calc_pid" 2>/dev/null); do
      echo "  window $w: $(xprop -id "$w" _NET_WM_NAME 2>/dev/null | cut -d= -f2-)," \
        "$(window_geometry "$w" 2>/dev/null | awk '{ print $3 "x" $4 "+" $1 "+" $2 }')" >&2
    done
  fi
  [ -s "$work/messages" ] && sed 's/^/  message box: /' "$work/messages" >&2
  [ -s "$work/stderr" ] && sed 's/^/  stderr: /' "$work/stderr" >&2
  # What helper programs a scenario started have said, each in $work/NAME.log.
  local log
  for log in "$work"/*.log; do
    [ -s "$log" ] && sed "s/^/  $(basename "$log" .log): /" "$log" >&2
  done
  exit 1
}

cleanup() {
  [ -n "$calc_pid" ] && kill "$calc_pid" 2>/dev/null || true
  local pid
  for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

for tool in xdotool xprop xwininfo xclip import compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done
for helper in VERDIKON_SHOW_CALCULATOR VERDIKON_RENDER_DISPLAY VERDIKON_MESSAGEBOX_SPY; do
  [ -f "${!helper:-}" ] || fail "$helper does not name a built file ('${!helper:-}')"
done

# The keys' centres in window pixels by object name, from the window's own layout table. Read with
# the display hidden from the tool: listing the keys is reading a table and must stay so.
declare -A KEY_CENTRE=()
key_list=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$VERDIKON_SHOW_CALCULATOR" --print-keys 2>"$work/print-keys.err") ||
  fail "show-calculator --print-keys: $(cat "$work/print-keys.err")"
while read -r name x y; do
  KEY_CENTRE[$name]="$x $y"
done <<<"$key_list"

# Waits (up to ~10 s) until COMMAND succeeds.
wait_for() { wait_for_tenths 100 "$@"; }
wait_for_tenths() {
  local tenths=$1
  shift
  for _ in $(seq 1 "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}

# Brings up the desktop's accessibility bus on the scenario's own session bus (OWN_SESSION_BUS), as
# the desktop's autostart entry does at login, and waits until it answers.
start_accessibility_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || fail "$launcher is missing (at-spi2-core)"
  [ -n "${VERDIKON_OWN_SESSION_BUS:-}" ] || fail "the scenario has no session bus of its own"
  "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
  helper_pids+=($!)
  accessibility_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1
  }
  wait_for accessibility_bus_up || fail "the accessibility bus did not come up"
}

# Starts PROGRAM and sets CALC to its calculator window once that is on the screen, which it must
# be within TENTHS tenths of a second (default 100). The texts of the program's message boxes go to
# $work/messages, their buttons to $work/buttons. ARGS after TENTHS go to the program.
start_calculator() {
  local tenths=${1:-100}
  shift || true
  LD_PRELOAD=$VERDIKON_MESSAGEBOX_SPY VERDIKON_MESSAGEBOX_LOG=$work/messages \
    VERDIKON_MESSAGEBOX_BUTTONS_LOG=$work/buttons "$PROGRAM" "$@" >"$work/stdout" 2>"$work/stderr" &
  calc_pid=$!
  wait_for_tenths "$tenths" calculator_window >/dev/null ||
    fail "the calculator window did not appear within $((tenths / 10)) s"
  CALC=$(calculator_window)
  wait_for viewable "$CALC" || fail "the calculator window is not on the screen"
}

# The program's viewable windows whose title (_NET_WM_NAME) is exactly TITLE, one id a line.
# (xdotool's --name also matches other name properties, such as the process list's.)
windows_titled_exactly() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$calc_pid" 2>/dev/null); do
    [ "$(xprop -id "$w" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$TITLE\"" ] &&
      echo "$w"
  done
  return 0
}

# The calculator: the program's window titled exactly TITLE with the calculator's size, or 96
# pixels taller with the tape inside it, where the compositor places windows itself (the message
# boxes carry the same title).
calculator_window() {
  local w size
  for w in $(windows_titled_exactly); do
    size=$(window_size "$w")
    [ "$size" = "$((299 * SCALE))x$((344 * SCALE))" ] || [ "$size" = "$((299 * SCALE))x$((440 * SCALE))" ] &&
      { echo "$w"; return 0; }
  done
  return 1
}

# A message box: a window titled exactly TITLE that is not the calculator.
message_box() {
  local w
  for w in $(windows_titled_exactly); do
    [ "$w" != "$CALC" ] && { echo "$w"; return 0; }
  done
  return 1
}

# The texts of the message boxes the program has put up so far, as expect_error_box expects them.
expected_messages=

# Waits for the program's error box saying TEXT, checks that it is the only box besides those
# expected before, and closes it with OK from the keyboard.
expect_error_box() {
  local box
  expected_messages+=${expected_messages:+$'\n'}$(printf '%s\t%s' "$TITLE" "$1")
  wait_for message_box >/dev/null || fail "no error box appeared (expected '$1')"
  box=$(message_box)
  [ "$(cat "$work/messages")" = "$expected_messages" ] ||
    fail "message boxes: '$(cat "$work/messages")'"
  # A key that came while the box was still being set up is sent again.
  box_gone() { ! viewable "$box"; }
  for _ in 1 2 3; do
    sleep 0.5
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
    wait_for_tenths 30 box_gone && break
  done
  box_gone || fail "the error box stayed"
}

# Checks that the program has put up no message box beyond those expected so far.
expect_no_new_box() {
  [ "$(cat "$work/messages" 2>/dev/null)" = "$expected_messages" ] ||
    fail "$1: message boxes: '$(cat "$work/messages" 2>/dev/null)'"
}

# The process list: the program's viewable window with the list's size.
list_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$calc_pid" 2>/dev/null); do
    [ "$(window_size "$w")" = "$((244 * SCALE))x$((96 * SCALE))" ] && { echo "$w"; return 0; }
  done
  return 1
}

# A window's title as window lists read it (_NET_WM_NAME), in UTF-8.
window_title() {
  LC_ALL=C.UTF-8 xprop -id "$1" _NET_WM_NAME 2>/dev/null |
    sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Waits for the process list to be on the screen and sets LIST to it.
wait_for_list() {
  wait_for list_window >/dev/null || fail "$1: the process list is not on the screen"
  LIST=$(list_window)
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Absolute position and size of a window: "X Y W H".
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }'
}
window_size() { window_geometry "$1" | awk '{ print $3 "x" $4 }'; }

# Sets X and Y to the calculator's top left corner on the screen.
window_position() { read -r X Y _ _ < <(window_geometry "$CALC"); }

# Whether the process list is on the screen docked above a calculator body whose top left corner
# is at BX BY: 20 pixels in, its height above. Sets LIST to it.
list_docked_above() {  # BX BY
  local shown lx ly
  shown=$(list_window) || return 1
  LIST=$shown
  read -r lx ly _ _ < <(window_geometry "$LIST")
  [ "$lx $ly" = "$(($1 + 20)) $(($2 - 96))" ]
}

# Gives the keyboard to a window.
activate() {
  xdotool windowactivate --sync "$1"
  sleep 0.15
}

# Sets KX and KY to the centre of a key, named by its object name (DFW7, DFWTOP, ...), in window
# pixels (device pixels: the design's centre times SCALE).
key_centre() {
  [ -n "${KEY_CENTRE[$1]:-}" ] || fail "no key named $1"
  read -r KX KY <<<"${KEY_CENTRE[$1]}"
  KX=$((KX * SCALE))
  KY=$((KY * SCALE))
}

pointer_at() { [ "$(xdotool getmouselocation | cut -d' ' -f1,2)" = "x:$1 y:$2" ]; }

# Moves the pointer to a point of the calculator window, and sets X and Y to the window's corner.
# (xdotool's own --sync waits for the pointer to move: for ever when it is there already.)
point_at() {
  window_position
  xdotool mousemove $((X + $1)) $((Y + $2))
  wait_for pointer_at $((X + $1)) $((Y + $2)) || fail "the pointer did not come to $1 $2"
}

# Clicks keys named by their object names, one after the other. The X server takes each move and
# click in turn, so no waiting between them is needed.
click_key() {
  local name
  for name in "$@"; do
    key_centre "$name"
    xdotool mousemove --window "$CALC" "$KX" "$KY" click 1
  done
}

# Types keys into the active window (xdotool key names: 1, plus, Return, ctrl+t, ...).
press_keys() {
  xdotool key --delay 30 "$@"
  sleep 0.3
}

# Checks that the calculator window has the body's shape: its shape is smaller than its rectangle,
# the rounded corners belong to whatever lies beneath (the desktop), the body to the calculator.
# Points are the design's, times SCALE. WHAT names the case in a failure.
expect_body_shape() {
  local what=$1 extents root corner body
  extents=$(xwininfo -shape -id "$CALC" | sed -n 's/^ *Window shape extents: *//p')
  [ -n "$extents" ] || fail "${what}the window has no shape"
  [ "$extents" != "$((299 * SCALE))x$((344 * SCALE))+0+0" ] ||
    fail "${what}the shape is the whole rectangle"
  root=$(xwininfo -root -int | sed -n 's/.*Window id: \([0-9]*\).*/\1/p')
  for corner in "4 4" "295 4" "4 340" "295 340"; do
    # shellcheck disable=SC2086
    [ "$(window_under_design_point $corner)" = "$root" ] || fail "${what}corner $corner is not cut out"
  done
  for body in "15 150" "150 20" "284 200"; do
    # shellcheck disable=SC2086
    [ "$(window_under_design_point $body)" != "$root" ] || fail "${what}body point $body is cut out"
  done
}
window_under_design_point() {
  point_at $(($1 * SCALE)) $(($2 * SCALE))
  eval "$(xdotool getmouselocation --shell)"
  echo "$WINDOW"
}

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

clipboard_is() { [ "$(clipboard)" = "$1" ]; }
expect_clipboard() {
  wait_for_tenths 30 clipboard_is "$1" || fail "clipboard: expected '$1', got '$(clipboard)'"
}

# Waits (up to ~3 s) until the display area of the screen is the display's own picture of TEXT:
# the same pixels (a single differing segment is some twenty pixels).
expect_display() {
  "$VERDIKON_RENDER_DISPLAY" --scale "$SCALE" "$1" "$work/expected.png" >/dev/null ||
    fail "render-display could not draw '$1'"
  local x y diff
  for _ in $(seq 1 30); do
    read -r x y _ _ < <(window_geometry "$CALC")
    import -window root -crop "$((210 * SCALE))x$((33 * SCALE))+$((x + 38 * SCALE))+$((y + 50 * SCALE))" \
      +repage "$work/shown.png"
    diff=$(compare -metric AE -fuzz 2% "$work/shown.png" "$work/expected.png" null: 2>&1 || true)
    [ "${diff%% *}" = 0 ] && return 0
    sleep 0.1
  done
  fail "display: expected '$1' ($diff pixels differ)"
}

# The tape: select all in the list's memo and copy it, then read the clipboard.
tape_text() {
  activate "$1"
  xdotool mousemove --window "$1" $((120 * SCALE)) $((48 * SCALE)) click 1
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  clipboard
}

# Starves a process (a window manager, a compositor) of CPU time, as on a loaded machine, for the
# rest of the scenario: the lowest priority, all its threads on one CPU with a busy process.
starve() {
  local cpu
  cpu=$(taskset -cp $$ | sed 's/.*: *//; s/[-,].*//')
  taskset -a -cp "$cpu" "$1" >/dev/null
  renice -n 19 -p "$1" >/dev/null
  taskset -c "$cpu" sh -c 'while :; do :; done' &
  helper_pids+=($!)
}

# Waits for the program to end and checks its exit status and that no window of it is left.
expect_clean_exit() {
  local status=0
  for _ in $(seq 1 100); do kill -0 "$calc_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$calc_pid" 2>/dev/null && fail "the program did not end"
  wait "$calc_pid" || status=$?
  calc_pid=
  [ "$status" -eq 0 ] || fail "exit status $status"
}

# Logs what the X server tells of every window on the screen from now on to $work/windows.log
# (VERDIKON_WINDOW_LOG names the tool, tests/host/window-log.cpp, which says what it logs).
start_window_log() {
  [ -f "${VERDIKON_WINDOW_LOG:-}" ] || fail "VERDIKON_WINDOW_LOG does not name a built file ('${VERDIKON_WINDOW_LOG:-}')"
  "$VERDIKON_WINDOW_LOG" >"$work/windows.log" 2>"$work/window-log.log" &
  helper_pids+=($!)
  log_ready() { grep -qx ready "$work/windows.log"; }
  wait_for log_ready || fail "the window log did not start"
}

# The log's lines of the windows the X server mapped at the process list's size, each line of
# such a window from its making to its map: empty while no list window was ever on the screen.
mapped_list_windows() {
  awk -v size="$((244 * SCALE))x$((96 * SCALE))" '
    $2 == "create" { size_of[$3] = $7 "x" $8 }
    $2 == "configure" { size_of[$3] = $6 "x" $7 }
    { seen[$3] = seen[$3] "  " $0 "\n" }
    $2 == "map" && size_of[$3] == size { printf "%s", seen[$3]; seen[$3] = "" }
  ' "$work/windows.log"
}

# A Wayland compositor with XWayland, nested as a window on this scenario's desktop (a desktop of
# its own: OWN_DESKTOP), so that the desktop's keyboard and pointer reach the calculator through
# the compositor's seat, as a person's do. start_nested_compositor NAME starts weston, sway,
# mutter or kwin and waits for XWayland and its window manager; then the program and the X tools
# of this library work on XWayland's display (DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and, for
# mutter, XAUTHORITY are set), OUTER names the desktop, COMPOSITOR_WINDOW the compositor's window
# on it, and the compositor ends with the scenario.
readonly NESTED_SIZE=1024x768
compositor_pid=
xwayland_display=
stop_compositor() {
  if [ -n "$compositor_pid" ]; then
    kill "$compositor_pid" 2>/dev/null || true
    wait "$compositor_pid" 2>/dev/null || true
  fi
  # XWayland goes with its compositor; should the compositor have died first, it is ended by the
  # process its display's lock file names.
  local lock=/tmp/.X${xwayland_display#:}-lock
  [ -n "$xwayland_display" ] && [ -f "$lock" ] && kill "$(tr -d ' ' <"$lock")" 2>/dev/null || true
}

start_nested_compositor() {
  local name=$1 runtime=$work/runtime log=$work/$1.log owner=()
  OUTER=$DISPLAY
  command -v Xwayland >/dev/null || fail "Xwayland is missing"
  local program=$name
  [ "$name" = kwin ] && program=kwin_wayland
  command -v "$program" >/dev/null || fail "$program is missing"
  mkdir -m 0700 "$runtime"
  trap 'stop_compositor; cleanup' EXIT
  case $name in
    weston)
      # A plain backdrop without a panel, and no idle screen lock.
      printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff204060\npanel-position=none\nlocking=false\n' \
        >"$work/weston.ini"
      XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman \
        --width="${NESTED_SIZE%x*}" --height="${NESTED_SIZE#*x}" --xwayland \
        --socket=wayland-verdikon --config="$work/weston.ini" --log="$log" >/dev/null 2>&1 &
      compositor_pid=$!
      ;;
    sway)
      # Sway refuses to run as root; it then runs as nobody, and lets root use its XWayland.
      # Its X11 output is of wlroots' size, 1024 x 768.
      if [ "$(id -u)" -eq 0 ]; then
        chown nobody "$runtime"
        owner=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$runtime")
      fi
      printf '%s\n' 'xwayland force' 'output * bg #204060 solid_color' \
        "exec sh -c 'xhost +si:localuser:$(id -un) >/dev/null; echo \"\$DISPLAY\" >$runtime/xwayland'" \
        >"$work/sway.config"
      chmod a+r "$work/sway.config"
      chmod a+x "$work"
      XDG_RUNTIME_DIR=$runtime WLR_BACKENDS=x11 WLR_RENDERER=pixman WAYLAND_DISPLAY='' \
        "${owner[@]}" sway --config "$work/sway.config" >"$log" 2>&1 &
      compositor_pid=$!
      ;;
    mutter)
      # Mutter wants a session bus of its own.
      # shellcheck disable=SC2016 # the inner shell expands $$ and $1
      XDG_RUNTIME_DIR=$runtime MUTTER_DEBUG_DUMMY_MODE_SPECS=$NESTED_SIZE dbus-run-session -- \
        sh -c 'echo $$ >"$1/mutter.pid"; exec mutter --wayland --nested --wayland-display=wayland-verdikon' \
        sh "$runtime" >"$log" 2>&1 &
      wait_for_tenths 100 test -s "$runtime/mutter.pid" || fail "mutter did not start"
      compositor_pid=$(cat "$runtime/mutter.pid")
      ;;
    kwin)
      # The installed kwin_wayland carries a file capability (cap_sys_resource) that a container
      # whose bounding set lacks it is not allowed to start; a copy carries none, and KWin runs
      # without it. OpenGL cannot take XWayland's pixmaps here: KWin draws with QPainter, as it
      # would after trying OpenGL. Once XWayland is up, KWin starts the application it is given
      # in its environment: a script that writes down XWayland's display.
      cp "$(command -v "$program")" "$work/kwin_wayland"
      # shellcheck disable=SC2016 # the script expands $DISPLAY
      printf '#!/bin/sh\necho "$DISPLAY" >%s/xwayland\n' "$runtime" >"$work/kwin-started"
      chmod +x "$work/kwin-started"
      # shellcheck disable=SC2016 # the inner shell expands $$ and $1
      XDG_RUNTIME_DIR=$runtime KWIN_COMPOSE=Q dbus-run-session -- \
        sh -c 'echo $$ >"$1/kwin.pid"; shift; exec "$@"' sh "$runtime" \
        "$work/kwin_wayland" --x11-display="$OUTER" --width="${NESTED_SIZE%x*}" \
        --height="${NESTED_SIZE#*x}" --xwayland --socket=wayland-verdikon --no-lockscreen \
        "$work/kwin-started" >"$log" 2>&1 &
      wait_for_tenths 100 test -s "$runtime/kwin.pid" || fail "kwin did not start"
      compositor_pid=$(cat "$runtime/kwin.pid")
      ;;
    *) fail "no nested compositor named '$name'" ;;
  esac

  nested_display() {
    case $name in
      weston) sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" 2>/dev/null ;;
      mutter) sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" ;;
      sway | kwin) cat "$runtime/xwayland" 2>/dev/null ;;
    esac
  }
  have_display() { [ -n "$(nested_display)" ]; }
  wait_for_tenths 600 have_display || fail "$name did not offer an X display within 60 s"
  xwayland_display=$(nested_display)

  # The compositor's output is a window of the output's size on the desktop (the innermost one:
  # the window manager's frame may hold a window of the same size around it).
  output_window() {
    xwininfo -root -tree | awk -v size="$NESTED_SIZE" '$0 ~ " " size "[+]" { id = $1 } END { print id }'
  }
  have_output_window() { [ -n "$(output_window)" ]; }
  wait_for have_output_window || fail "$name has no window on the desktop"
  COMPOSITOR_WINDOW=$(output_window)
  [ "$name" = kwin ] && lay_wallpaper "$runtime"

  export DISPLAY=$xwayland_display WAYLAND_DISPLAY=wayland-verdikon XDG_RUNTIME_DIR=$runtime
  local file
  for file in "$runtime"/* "$runtime"/.mutter-Xwaylandauth.*; do
    # Sway names its socket itself; mutter's XWayland asks for the key in its own file.
    [ -e "$file" ] || continue
    case $file in
      */wayland-[0-9]) [ "$name" = sway ] && WAYLAND_DISPLAY=${file##*/} ;;
      */.mutter-Xwaylandauth.*) export XAUTHORITY=$file ;;
    esac
  done
  unset QT_QPA_PLATFORM
  # XWayland starts when its first client knocks, and is up once its window manager is.
  xwayland_managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for_tenths 600 xwayland_managed ||
    fail "XWayland at $DISPLAY did not come up with its window manager within 60 s"
}

# KWin alone draws no wallpaper, its screen is black where the desktop's shell would draw one:
# swaybg lays a plain one on the background layer, so that a corner of the calculator drawn black
# does not pass for the desktop showing through.
readonly WALLPAPER=204060
lay_wallpaper() {
  command -v swaybg >/dev/null || fail "swaybg is missing"
  XDG_RUNTIME_DIR=$1 WAYLAND_DISPLAY=wayland-verdikon swaybg --color "#$WALLPAPER" \
    >"$work/swaybg.log" 2>&1 &
  helper_pids+=($!)
  wallpaper_shown() {
    local x y
    read -r x y < <(outer_point 10 10)
    [ "$(on_outer import -window root -crop "1x1+$x+$y" -depth 8 -format '%[hex:p{0,0}]' info:)" \
      = "$WALLPAPER" ]
  }
  wait_for wallpaper_shown || fail "the wallpaper did not come on KWin's screen"
}

# A point of XWayland's screen on the desktop: the compositor's output fills its window there.
outer_point() {
  local wx wy
  read -r wx wy _ _ < <(on_outer window_geometry "$COMPOSITOR_WINDOW")
  echo "$((wx + $1)) $((wy + $2))"
}

on_outer() { DISPLAY=$OUTER XAUTHORITY='' "$@"; }

# Moves the desktop's pointer to a point of XWayland's screen. It comes in from outside the
# compositor's window (the desktop's far corner): weston's output takes the pointer's moves as
# steps from where it entered.
outer_pointer_to() {
  local x y far
  read -r x y < <(outer_point "$1" "$2")
  far=$(on_outer xdotool getdisplaygeometry | awk '{ print $1 - 1, $2 - 1 }')
  # shellcheck disable=SC2086
  on_outer xdotool mousemove $far
  sleep 0.1
  on_outer xdotool mousemove "$x" "$y"
  sleep 0.2
}

# Clicks at a point of XWayland's screen.
outer_click() {
  outer_pointer_to "$1" "$2"
  on_outer xdotool click 1
  sleep 0.2
}

# Gives the desktop's keyboard to the compositor's window.
outer_focus() {
  on_outer xdotool windowactivate --sync "$COMPOSITOR_WINDOW" >/dev/null 2>&1 ||
    on_outer xdotool windowfocus --sync "$COMPOSITOR_WINDOW"
}

# Types keys into the compositor's window on the desktop.
outer_keys() {
  outer_focus
  on_outer xdotool key --delay 50 "$@"
  sleep 0.3
}

# Saves the compositor's output, as the desktop shows it, to FILE.
outer_shot() {
  local x y
  read -r x y < <(outer_point 0 0)
  on_outer import -window root -crop "${NESTED_SIZE}+$x+$y" +repage "$1"
}

# Saves the compositor's output to FILE once it stands still (a compositor may fade its screen
# in as it starts).
outer_shot_settled() {
  local diff
  outer_shot "$1"
  for _ in $(seq 1 50); do
    sleep 0.3
    outer_shot "$work/settling.png"
    diff=$(compare -metric AE "$1" "$work/settling.png" null: 2>&1 || true)
    [ "${diff%% *}" = 0 ] && return 0
    mv "$work/settling.png" "$1"
  done
  fail "the compositor's screen did not settle"
}
