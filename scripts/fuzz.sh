#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one.
#   scripts/fuzz.sh --smoke           every target for 20 seconds (part of the test command)
#   scripts/fuzz.sh SECONDS [NAME]    every target (or fuzz_NAME) for SECONDS
# FUZZ_TIMEOUT (seconds, default 10) is how long one input may run before it counts as a hang.
# Each target starts from its seed corpus in fuzz/corpus/NAME; new inputs go to a scratch
# copy, so the committed corpus only changes by hand (regression inputs for fixed findings).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
only=""
if [[ "${1:-}" == "--smoke" ]]; then
  shift
elif [[ -n "${1:-}" ]]; then
  seconds=$1
  only=${2:-}
fi

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DTAMRIX_FUZZ=ON -DTAMRIX_TESTS=OFF -DTAMRIX_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzzers -j "$(nproc)"

mkdir -p build-fuzz/artifacts
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for binary in build-fuzz/fuzz/*/fuzz_*; do
  [[ -x "$binary" ]] || continue
  name=$(basename "$binary")
  name=${name#fuzz_}
  [[ -z "$only" || "$only" == "$name" ]] || continue
  mkdir -p "$scratch/$name"
  [[ -d "fuzz/corpus/$name" ]] && cp -r "fuzz/corpus/$name/." "$scratch/$name/"
  echo "fuzzing $name for ${seconds}s"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout="${FUZZ_TIMEOUT:-10}" \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$name-" "$scratch/$name" >"$scratch/$name.log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|==|SUMMARY|Done)' "$scratch/$name.log" || true
  if [[ $status -ne 0 ]]; then
    tail -n 40 "$scratch/$name.log"
    echo "fuzz_$name found a failure"
    exit 1
  fi
done
