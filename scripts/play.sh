#!/usr/bin/env bash
# Installs any missing Debian packages, builds the game and its data, and starts it from the
# build folder, where its Data folder is.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target tamrix
cd build
exec ./app/tamrix
