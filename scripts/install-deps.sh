#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing Tamrix needs.
# Safe to run repeatedly: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  # build
  cmake g++ pkg-config ccache
  # libraries
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev libgl1-mesa-dri
  libbullet-dev libopenal-dev libsndfile1-dev libstb-dev
  fontconfig fonts-dejavu-core
  zlib1g-dev  # .x files compressed with MSZIP
  libsdl2-dev  # game controllers
  qt6-wayland  # native Wayland sessions
  qt6-l10n-tools qt6-tools-dev  # lupdate and lrelease, and their CMake functions
  qt6-translations-l10n  # Qt's own translations of its standard buttons and dialogs
  fonts-wqy-microhei  # Chinese and Japanese texts (DejaVu draws Latin and Cyrillic)
  # tests, benchmarks, fuzzers and sanitizers
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth imagemagick xdotool x11-utils python3-pil weston xwayland
  stress-ng  # scripts/stress-e2e.sh keeps the cores busy beside the end-to-end tests
  openbox pulseaudio pulseaudio-utils  # a desktop session: window manager, sound server
  dbus-daemon  # a session bus of their own for the tests of the sanitized program (dbus-run-session)
  at-spi2-core python3-pyatspi  # the accessibility bus, and the screen reader's view of it that a test reads
  # the Debian package and its checks
  dpkg-dev file gzip lintian desktop-file-utils appstream man-db
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq </dev/null
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
