#!/usr/bin/env bash
# Builds the tests whose code runs on worker threads with clang's thread sanitizer, in its own
# build folder, and runs them. Any data race fails the run.
#   scripts/tsan.sh
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(overlay_text_worker_tests robustness_text_worker_tests)
CC=clang-14 CXX=clang++-14 cmake -S . -B build-tsan -DTAMRIX_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_C_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build build-tsan --target "${targets[@]}" -j "$(nproc)"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/robustness/tsan.supp ${TSAN_OPTIONS:-}"
for target in "${targets[@]}"; do
  ctest --test-dir build-tsan --output-on-failure -R "^${target}\$"
done
echo "No data races."
