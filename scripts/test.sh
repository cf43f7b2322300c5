#!/usr/bin/env bash
# Builds everything and runs every test: the normal build (warnings are errors), then the unit
# tests again with address and undefined-behaviour sanitizers (with a soak of the sanitized
# program under Xvfb, label soak), then short runs of the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

cmake -S . -B build -DTAMRIX_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --timeout 900

cmake -S . -B build-sanitize -DTAMRIX_WERROR=ON -DTAMRIX_SANITIZE=ON -DTAMRIX_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize -j "$jobs" --timeout 900 -LE gl

if [[ -f fuzz/CMakeLists.txt ]]; then
  ./scripts/fuzz.sh --smoke
fi
echo "All tests passed."
