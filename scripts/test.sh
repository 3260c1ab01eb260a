#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test:
# the optimised build with warnings as errors, with the window tests on a virtual X desktop,
# and the engine tests again under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)

cmake --preset ci >/dev/null
cmake --build --preset ci -j"$jobs"
scripts/with-desktop.sh ctest --preset ci -j"$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
