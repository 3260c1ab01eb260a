#!/usr/bin/env bash
# Runs a command on a private virtual X desktop: Xvfb with the openbox window manager.
# The command sees DISPLAY, and VERDIKON_WINDOW_MANAGER_PID naming the window manager's process;
# the desktop goes away with it.
set -euo pipefail

for n in $(seq 91 140); do
  [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || { disp=":$n"; break; }
done
: "${disp:?no free display number}"

Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY="$disp"
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $disp" >&2; exit 1; }

# The window manager is up when it has claimed the root window's supporting-WM property. On a
# loaded machine it can take a while, or die while starting: wait, and start it again if it died.
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2 3; do
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 300); do
    wm_up && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  wm_up && break
  kill "$wm_pid" 2>/dev/null || true
  echo "openbox did not come up (attempt $attempt)" >&2
done
wm_up || { echo "openbox did not start" >&2; exit 1; }
export VERDIKON_WINDOW_MANAGER_PID=$wm_pid

"$@"
