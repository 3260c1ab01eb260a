#!/usr/bin/env bash
# Redraws the calculator's pictures (skin, logo, icon) with tools/make-art into resources/, and the
# preview of the finished look into docs/. The build never runs the generator: commit the result.
#   resources/regenerate.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/make-art}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERDIKON_ART=ON -DVERDIKON_TESTS=OFF -DVERDIKON_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target make-art -j"$(nproc)"
QT_QPA_PLATFORM=offscreen "$build/resources/make-art/make-art" resources docs
