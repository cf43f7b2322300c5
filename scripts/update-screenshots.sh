#!/usr/bin/env bash
# Makes the software-centre listing's screenshots anew with the game as it is and puts them in
# packaging/screenshots/ for the commit: the desktop session test's listing case runs the real
# program (launcher, full screen, the ghost race, a replay) and writes BUILD/screenshots/*.png.
# Usage: scripts/update-screenshots.sh [BUILD_FOLDER] (default build, already built).
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$source/build}")
pictures=$build/screenshots

rm -rf "$pictures"
GTEST_FILTER='ListingScreenshotsTest.*' ctest --test-dir "$build" -R '^app_desktop_tests$' --output-on-failure
shopt -s nullglob
made=("$pictures"/*.png)
(( ${#made[@]} > 0 )) || { echo "no screenshots in $pictures" >&2; exit 1; }
cp "${made[@]}" "$source/packaging/screenshots/"
for picture in "${made[@]}"; do
  echo "packaging/screenshots/$(basename "$picture"): $(identify -format '%wx%h' "$picture")"
done
