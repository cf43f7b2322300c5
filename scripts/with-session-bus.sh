#!/usr/bin/env bash
# Runs a command with a D-Bus session bus of its own, as every desktop session has one:
# with-session-bus.sh COMMAND [ARGS...]. Without a session bus, a program that connects to it
# (Qt does) makes libdbus start `dbus-launch --autolaunch` (from dbus-x11, where installed),
# which then runs with the program's environment, preloaded sanitizer runtime included.
set -euo pipefail
exec dbus-run-session -- "$@"
