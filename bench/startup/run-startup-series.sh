#!/usr/bin/env bash
# The measuring half of measure-startup.sh, run inside the virtual desktop:
#   run-startup-series.sh YARDSTICK_PROGRAM NAME=PROGRAM...
# Starts the programs in turn, round after round, so that all see the same machine load, then
# prints for each the medians and fastest of the two moments and its resident memory, its ratios
# to the yardstick, and the median of its differences to the yardstick (and a variant's to the
# first calculator) round by round: the programs of a round ran one after the other, on the same
# load, so the paired differences see a gain that a drifting load hides in the medians. A program
# whose name starts with "minimal" is another yardstick, whose window has any title; the others
# are calculators, timed to the map of the calculator window.
set -euo pipefail
: "${STARTUP_RUNS:?}" "${STARTUP_WATCH:?}"
readonly TITLE='VERDIKON Calculator s1.01'
yardstick=$1
shift

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
minimum() { sort -g | head -1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

names=(minimal)
programs=("$yardstick")
for arg in "$@"; do
  names+=("${arg%%=*}")
  programs+=("${arg#*=}")
done

watch() {  # index [record]
  local i=$1 title=()
  [[ ${names[$i]} == minimal* ]] || title=(--title "$TITLE")
  "$STARTUP_WATCH" "${title[@]}" -- "${programs[$i]}" 2>"$tmp/stderr"
}
measure() {  # index
  local line name=${names[$1]}
  # The programs' own warnings go to a log, shown only when a run fails.
  line=$(watch "$1") || { cat "$tmp/stderr" >&2; exit 1; }
  set -- $line
  echo "${1#map_ms=}" >>"$tmp/$name.map"
  echo "${2#frame_ms=}" >>"$tmp/$name.frame"
  echo "${3#rss_kb=}" >>"$tmp/$name.kb"
}

# One run of each first, not counted: it brings the libraries and fonts into the page cache.
for i in "${!programs[@]}"; do watch "$i" >/dev/null || true; done
# Every other round runs the programs in the opposite order, so that a program's place in the
# round, and the program that ran just before it, weigh on every program alike.
order=("${!programs[@]}")
for _ in $(seq 1 "$STARTUP_RUNS"); do
  for i in "${order[@]}"; do measure "$i"; done
  mapfile -t order < <(printf '%s\n' "${order[@]}" | tac)
done

# The fastest run is shown too: on a shared machine other work only ever adds time.
printf '%-22s %23s %23s %9s\n' "$STARTUP_RUNS runs each" "mapped: median, fastest" \
  "drawn: median, fastest" "RSS MiB"
for name in "${names[@]}"; do
  printf '%-22s %11.1f %8.1f ms %11.1f %8.1f ms %9.1f\n' "$name" \
    "$(median <"$tmp/$name.map")" "$(minimum <"$tmp/$name.map")" \
    "$(median <"$tmp/$name.frame")" "$(minimum <"$tmp/$name.frame")" \
    "$(median <"$tmp/$name.kb" | awk '{ print $1 / 1024 }')"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
paired() {  # NAME OTHER MOMENT: the median of NAME's differences to OTHER, round by round
  paste "$tmp/$1.$3" "$tmp/$2.$3" | awk '{ print $1 - $2 }' | median
}
for name in "${names[@]:1}"; do
  printf '%s / minimal: mapped %s, drawn %s (fastest %s), resident %s\n' "$name" \
    "$(ratio "$(median <"$tmp/$name.map")" "$(median <"$tmp/minimal.map")")" \
    "$(ratio "$(median <"$tmp/$name.frame")" "$(median <"$tmp/minimal.frame")")" \
    "$(ratio "$(minimum <"$tmp/$name.frame")" "$(minimum <"$tmp/minimal.frame")")" \
    "$(ratio "$(median <"$tmp/$name.kb")" "$(median <"$tmp/minimal.kb")")"
done
for i in "${!names[@]}"; do
  ((i > 0)) || continue
  other=minimal
  ((i == 1)) || other=${names[1]}
  printf '%s - %s, median of the paired differences: mapped %+.1f ms, drawn %+.1f ms\n' \
    "${names[$i]}" "$other" "$(paired "${names[$i]}" "$other" map)" \
    "$(paired "${names[$i]}" "$other" frame)"
done
