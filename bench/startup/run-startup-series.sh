#!/usr/bin/env bash
# The measuring half of measure-startup.sh, run inside the virtual desktop: alternates the two
# programs so that both see the same machine load, then prints the medians.
set -euo pipefail
: "${STARTUP_RUNS:?}" "${STARTUP_WAIT:?}" "${STARTUP_MINIMAL:?}" "${STARTUP_CALC:?}"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
measure() {  # name, then the waiter's arguments
  local name=$1; shift
  local line
  # The programs' own warnings go to a log, shown only when a run fails.
  line=$("$STARTUP_WAIT" "$@" 2>"$tmp/stderr") || { cat "$tmp/stderr" >&2; exit 1; }
  echo "${line#map_ms=}" | awk '{ print $1 }' >>"$tmp/$name.ms"
  echo "${line#*rss_kb=}" >>"$tmp/$name.kb"
}

# One run of each first, not counted: it brings the libraries and fonts into the page cache.
"$STARTUP_WAIT" -- "$STARTUP_MINIMAL" >/dev/null 2>&1
"$STARTUP_WAIT" --title "VERDIKON Calculator s1.01" -- "$STARTUP_CALC" >/dev/null 2>&1
for _ in $(seq 1 "$STARTUP_RUNS"); do
  measure minimal -- "$STARTUP_MINIMAL"
  measure calculator --title "VERDIKON Calculator s1.01" -- "$STARTUP_CALC"
done

minimum() { sort -g | head -1; }
min_ms=$(median <"$tmp/minimal.ms")
calc_ms=$(median <"$tmp/calculator.ms")
min_best=$(minimum <"$tmp/minimal.ms")
calc_best=$(minimum <"$tmp/calculator.ms")
min_kb=$(median <"$tmp/minimal.kb")
calc_kb=$(median <"$tmp/calculator.kb")
# The fastest run is shown too: on a shared machine other work only ever adds time.
awk -v runs="$STARTUP_RUNS" -v mm="$min_ms" -v cm="$calc_ms" -v mb="$min_best" -v cb="$calc_best" \
    -v mk="$min_kb" -v ck="$calc_kb" 'BEGIN {
  printf "%-20s %18s %14s %16s\n", runs " runs each", "mapped, median", "fastest", "resident (MiB)"
  printf "%-20s %15.1f ms %11.1f ms %16.1f\n", "minimal Qt window", mm, mb, mk / 1024
  printf "%-20s %15.1f ms %11.1f ms %16.1f\n", "VDCalculator", cm, cb, ck / 1024
  printf "calculator / minimal: median %.2f, fastest %.2f\n", cm / mm, cb / mb
}'
