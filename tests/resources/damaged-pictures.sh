#!/usr/bin/env bash
# A damaged picture fails the build: the picture step, run on copies of the calculator's pictures
# with one of them damaged, ends with a status other than 0 and names the damaged file. Qt's
# readers fill rows a picture does not hold with black, so a cut skin would otherwise make a
# black calculator, or with only its header a rectangular one. The undamaged copies go through.
#   damaged-pictures.sh RESOURCE_DIR GENERATOR [ARG...]
# GENERATOR ARG... OUTPUT.cpp PICTURE... is the picture step's command line.
set -euo pipefail
readonly RESOURCES=${1:?usage: $0 RESOURCE_DIR GENERATOR [ARG...]}
shift
readonly PICTURES=(icon-64.png logo.png logo@2x.png skin.bmp skin@2x.bmp)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Damages, the file last: keep BYTES FILE keeps the first BYTES; spoil FILE keeps the length and
# changes one byte of the compressed pixels, which the picture's checksum then does not match.
keep() { head -c "$1" "$2" >"$2.cut" && mv "$2.cut" "$2"; }
spoil() {
  local at
  at=$(grep -obUaP 'IDAT' "$1" | head -1 | cut -d: -f1)
  printf '\x55' | dd of="$1" bs=1 seek=$((at + 40)) conv=notrunc status=none
}
quarter() { keep $(($(stat -c %s "$1") / 4)) "$1"; }
half() { keep $(($(stat -c %s "$1") / 2)) "$1"; }

# name | picture | damage ("" for none)
readonly CASES=(
  "undamaged||"
  "skin cut to a quarter|skin.bmp|quarter"
  "skin cut to its headers and two pixels|skin.bmp|keep 60"
  "double skin cut to its headers|skin@2x.bmp|keep 54"
  "logo cut in half|logo.png|half"
  "logo with a spoilt byte|logo.png|spoil"
  "icon cut to its signature|icon-64.png|keep 8"
)

failed=0
for case in "${CASES[@]}"; do
  IFS='|' read -r name picture damage <<<"$case"
  dir="$work/$name"
  mkdir -p "$dir"
  paths=()
  for file in "${PICTURES[@]}"; do
    cp "$RESOURCES/$file" "$dir/$file"
    paths+=("$dir/$file")
  done
  [ -z "$damage" ] || $damage "$dir/$picture"
  status=0
  QT_QPA_PLATFORM=offscreen "$@" "$dir/out.cpp" "${paths[@]}" >/dev/null 2>"$dir/errors" ||
    status=$?
  if [ -z "$damage" ]; then
    if [ "$status" -ne 0 ]; then
      echo "FAIL $name: status $status, expected 0"
      sed 's/^/  stderr: /' "$dir/errors"
      failed=1
    fi
  elif [ "$status" -eq 0 ] || ! grep -qF "$dir/$picture" "$dir/errors"; then
    echo "FAIL $name: status $status, expected a failure naming $dir/$picture"
    sed 's/^/  stderr: /' "$dir/errors"
    failed=1
  else
    echo "ok $name: $(grep -F "$dir/$picture" "$dir/errors" | head -1)"
  fi
done
exit "$failed"
