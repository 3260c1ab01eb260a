#!/usr/bin/env bash
# Builds the calculator (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake --preset release -DVERDIKON_TESTS=OFF -DVERDIKON_BENCHMARKS=OFF >/dev/null
cmake --build --preset release -j"$(nproc)" --target VDCalculator
exec build/release/host/VDCalculator "$@"
