#!/usr/bin/env bash
# The build's picture step refuses what would make pictures unlike the design, with a status
# other than 0 and a line naming what it could not use: a damaged picture (Qt's readers fill rows
# a picture does not hold with black, so a cut skin would otherwise make a black calculator, or
# with only its header a rectangular one), and a machine whose fonts do not resolve the design's
# faces to Liberation Sans. Undamaged copies on this machine go through.
#   picture-step.sh RESOURCE_DIR GENERATOR
# GENERATOR OUTPUT.cpp RESOURCE_DIR is the picture step's command line.
set -euo pipefail
readonly RESOURCES=${1:?usage: $0 RESOURCE_DIR GENERATOR}
readonly GENERATOR=${2:?usage: $0 RESOURCE_DIR GENERATOR}
readonly PICTURES=(icon-64.png logo.png logo@2x.png skin.bmp skin@2x.bmp)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Changes, the file last: keep BYTES FILE keeps the first BYTES; spoil FILE keeps the length and
# changes one byte of the compressed pixels, which the picture's checksum then does not match;
# dejavu_only DIR gives the step a font configuration with DejaVu alone.
keep() { head -c "$1" "$2" >"$2.cut" && mv "$2.cut" "$2"; }
spoil() {
  local at
  at=$(grep -obUaP 'IDAT' "$1" | head -1 | cut -d: -f1)
  printf '\x55' | dd of="$1" bs=1 seek=$((at + 40)) conv=notrunc status=none
}
quarter() { keep $(($(stat -c %s "$1") / 4)) "$1"; }
half() { keep $(($(stat -c %s "$1") / 2)) "$1"; }
dejavu_only() {
  cat >"$1/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$1/font-cache</cachedir>
</fontconfig>
EOF
  step_env+=("FONTCONFIG_FILE=$1/fonts.conf")
}

# name | what it is done to (in the case's copy of resources/) | what the refusal names (empty:
# the damaged file; none for the undamaged case)
readonly CASES=(
  "undamaged||"
  "skin cut to a quarter|quarter skin.bmp|"
  "skin cut to its headers and two pixels|keep 60 skin.bmp|"
  "double skin cut to its headers|keep 54 skin@2x.bmp|"
  "logo cut in half|half logo.png|"
  "logo with a spoilt byte|spoil logo.png|"
  "icon cut to its signature|keep 8 icon-64.png|"
  "no Liberation Sans on the machine|dejavu_only .|the font \"MS Sans Serif\" (11 pixels, bold) resolves to"
)

failed=0
for case in "${CASES[@]}"; do
  IFS='|' read -r name change named <<<"$case"
  dir="$work/$name"
  mkdir -p "$dir"
  for file in "${PICTURES[@]}"; do cp "$RESOURCES/$file" "$dir/$file"; done
  step_env=(QT_QPA_PLATFORM=offscreen)
  if [ -n "$change" ]; then
    read -r -a words <<<"$change"
    last=$((${#words[@]} - 1))
    words[last]="$dir/${words[last]}"
    "${words[@]}"
    [ -n "$named" ] || named=${words[last]}
  fi
  status=0
  env "${step_env[@]}" "$GENERATOR" "$dir/out.cpp" "$dir" >/dev/null 2>"$dir/errors" || status=$?
  if [ -z "$change" ]; then
    if [ "$status" -ne 0 ]; then
      echo "FAIL $name: status $status, expected 0"
      sed 's/^/  stderr: /' "$dir/errors"
      failed=1
    fi
  elif [ "$status" -eq 0 ] || ! grep -qF "$named" "$dir/errors"; then
    echo "FAIL $name: status $status, expected a refusal naming $named"
    sed 's/^/  stderr: /' "$dir/errors"
    failed=1
  else
    echo "ok $name: $(grep -F "$named" "$dir/errors" | head -1)"
  fi
done
exit "$failed"
