#!/usr/bin/env bash
# Measures how fast the calculator is on the screen, side by side with a minimal skinned Qt 6
# window (frameless, shaped by a mask, one label): each program is started RUNS times on a private
# Xvfb desktop with a window manager, round after round, and the time until its window is mapped,
# the time until it is completely drawn (the X server's map and damage notifications) and its
# resident memory once it has been idle for a second are reported as medians and ratios.
#
#   bench/startup/measure-startup.sh [-n RUNS] [-b CALCULATOR_BUILD_DIR] [-v NAME=BUILD_DIR]... [-x]
#
# Without -b the calculator is built in Release in build/startup. Each -v adds another build of
# the calculator to the same run (a variant without one start-up technique, say). As on a desktop,
# the programs get a session bus (dbus-run-session); -x measures without one, where Qt's
# accessibility bridge first tries to launch a bus. Nothing here asserts a figure.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
runs=21
calc_build=
variants=()
session_bus=yes
while getopts "n:b:v:x" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    b) calc_build=$(realpath "$OPTARG") ;;
    v) variants+=("${OPTARG%%=*}=$(realpath "${OPTARG#*=}")/host/VDCalculator") ;;
    x) session_bus=no ;;
    *) echo "usage: $0 [-n RUNS] [-b CALCULATOR_BUILD_DIR] [-v NAME=BUILD_DIR]... [-x]" >&2; exit 2 ;;
  esac
done

bench_build=$root/build/startup-tools
if [ -z "$calc_build" ]; then
  calc_build=$root/build/startup
  cmake -S "$root" -B "$calc_build" -DCMAKE_BUILD_TYPE=Release -DVERDIKON_TESTS=OFF \
    -DVERDIKON_BENCHMARKS=OFF >/dev/null
  cmake --build "$calc_build" --target VDCalculator -j2 >/dev/null
fi
cmake -S "$root/bench/startup" -B "$bench_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bench_build" -j2 >/dev/null

export STARTUP_RUNS=$runs
export STARTUP_WATCH=$bench_build/start-watch
series=(bash "$root/bench/startup/run-startup-series.sh" "$bench_build/minimal-qt-window"
        "VDCalculator=$calc_build/host/VDCalculator" "${variants[@]}")
if [ "$session_bus" = yes ] && command -v dbus-run-session >/dev/null; then
  echo "Xvfb + openbox, with a session bus"
  exec scripts/with-desktop.sh dbus-run-session -- "${series[@]}"
fi
echo "Xvfb + openbox, no session bus"
exec scripts/with-desktop.sh "${series[@]}"
