#!/usr/bin/env bash
# Builds the calculator (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake --preset release -DVERDIKON_TESTS=OFF -DVERDIKON_BENCHMARKS=OFF >/dev/null
cmake --build --preset release -j"$(nproc)"
if [ -x build/release/host/VDCalculator ]; then
  exec build/release/host/VDCalculator "$@"
fi
# Until the program exists: replay a demo key sequence through the engine.
exec build/release/tools/calc-replay/calc-replay <<'KEYS'
# 12 + 3 = , then the square root of 16
1 2 + 3 =
1 6 SQRT
KEYS
