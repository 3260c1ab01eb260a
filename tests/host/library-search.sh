#!/usr/bin/env bash
# The program loads its shared libraries from the system's directories only: started from a
# directory that holds a file named like each library it needs, it starts as it does anywhere
# (here, with no display, it says so and ends with status 1) instead of reading those files.
#   library-search.sh PROGRAM
set -euo pipefail
readonly PROGRAM=${1:?usage: $0 PROGRAM}
program=$(realpath "$PROGRAM")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

libraries=$(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }')
[ -n "$libraries" ] || { echo "FAIL: $program names no shared library"; exit 1; }
for library in $libraries; do echo "not a library" >"$work/$library"; done

status=0
(cd "$work" && timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program") \
  >"$work/stdout" 2>"$work/stderr" || status=$?
expected="VDCalculator: cannot open the display: DISPLAY is not set"
if [ "$status" -ne 1 ] || [ "$(cat "$work/stderr")" != "$expected" ]; then
  echo "FAIL: started among files named like its libraries: status $status"
  sed 's/^/  stderr: /' "$work/stderr"
  exit 1
fi
echo PASS
