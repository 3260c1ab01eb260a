#!/usr/bin/env bash
# Checks the project's own code: clang-format on every C++ file, clang-tidy (.clang-tidy) on the
# program's sources, using the compile commands of a configured build tree.
#   check-style.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: check-style.sh BUILD_DIR}

mapfile -t all_files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${all_files[@]}"

# The program's layers and tools; the tests follow their frameworks' naming (gtest, QtTest).
mapfile -t sources < <(git ls-files 'engine/*.cpp' 'display/*.cpp' 'widgets/*.cpp' \
                         'windows/*.cpp' 'component/*.cpp' 'host/*.cpp' 'tools/*.cpp')
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${sources[@]/#/$PWD/}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E 'error:|warning:' "$build/clang-tidy.log" | sort -u >&2
  echo "clang-tidy found problems (whole output in $build/clang-tidy.log)" >&2
  exit 1
}
echo "style: clang-format and clang-tidy clean"
