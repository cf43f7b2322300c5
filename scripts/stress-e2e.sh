#!/usr/bin/env bash
# Runs the end-to-end test programs (the real program driven on an X server, a Wayland desktop
# and a desktop session with sound) N times each while two CPU hogs keep both cores busy, and
# prints how many runs of each passed: stress-e2e.sh [N] [BUILD_FOLDER] [TEST...], N 20, build and
# every end-to-end test by default. The build must be made first; a failing run's output lands
# in BUILD_FOLDER/stress-e2e/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${2:-build}
tests=("${@:3}")
if [[ ${#tests[@]} -eq 0 ]]; then
  tests=(app_program_tests app_display_lost_tests app_screens_tests app_high_dpi_tests app_wayland_tests
         app_desktop_tests)
fi
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [RUNS] [BUILD_FOLDER]" >&2; exit 2; }
[[ -f "$build/CTestTestfile.cmake" ]] || { echo "no build in $build: build it first" >&2; exit 2; }
command -v stress-ng > /dev/null || { echo "stress-ng is missing: run scripts/install-deps.sh" >&2; exit 2; }

logs=$build/stress-e2e
mkdir -p "$logs"
stress-ng --cpu 2 --quiet &
hogs=$!
trap 'kill "$hogs" 2> /dev/null; wait "$hogs" 2> /dev/null || true' EXIT

declare -A passed
failures=0
for test in "${tests[@]}"; do
  passed[$test]=0
  for run in $(seq "$runs"); do
    if ctest --test-dir "$build" -R "^${test}\$" --output-on-failure --timeout 900 > "$logs/$test.$run.log" 2>&1; then
      passed[$test]=$((passed[$test] + 1))
      rm -f "$logs/$test.$run.log"
    else
      failures=$((failures + 1))
      echo "$test run $run failed: $logs/$test.$run.log"
    fi
  done
  echo "$test: ${passed[$test]} of $runs passed (load average $(cut -d' ' -f1 /proc/loadavg))"
done
echo "== passes under stress-ng --cpu 2, $runs runs each"
for test in "${tests[@]}"; do printf '%-24s %d/%d\n' "$test" "${passed[$test]}" "$runs"; done
(( failures == 0 ))
