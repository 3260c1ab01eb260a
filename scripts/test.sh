#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test: the optimised build with
# warnings as errors, with the window tests on a virtual X desktop; the formatting and clang-tidy
# check of the project's code; and every layer's offscreen tests again under AddressSanitizer +
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)

cmake --preset ci >/dev/null
cmake --build --preset ci -j"$jobs"
scripts/with-desktop.sh ctest --preset ci -j"$jobs"

scripts/check-style.sh build/ci

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
