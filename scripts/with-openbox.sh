#!/usr/bin/env bash
# Runs a command under the openbox window manager on $DISPLAY (start it inside
# scripts/with-xvfb.sh): with-openbox.sh COMMAND [ARGS...]. openbox runs with Debian's default
# configuration from a private home, so the user's own never matters. When openbox cannot
# start, the command still runs, with TAMRIX_NO_WINDOW_MANAGER saying why.
set -euo pipefail
home=$(mktemp -d)
manager=
trap '[ -n "$manager" ] && { kill "$manager" 2> /dev/null; wait "$manager" 2> /dev/null || true; }; rm -rf "$home"' EXIT

managing() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'
}

if ! command -v openbox > /dev/null; then
    export TAMRIX_NO_WINDOW_MANAGER="openbox is not installed (scripts/install-deps.sh installs it)"
elif [ -z "${DISPLAY:-}" ]; then
    export TAMRIX_NO_WINDOW_MANAGER="no X display to run openbox on"
elif managing; then
    export TAMRIX_NO_WINDOW_MANAGER="another window manager already runs on $DISPLAY"
else
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_HOME=$home/data \
        openbox --sm-disable > "$home/openbox.log" 2>&1 &
    manager=$!
    for _ in $(seq 100); do
        managing && break
        kill -0 "$manager" 2> /dev/null || break
        sleep 0.1
    done
    if ! managing; then
        export TAMRIX_NO_WINDOW_MANAGER="openbox did not start: $(tail -n 1 "$home/openbox.log")"
    fi
fi
status=0
"$@" || status=$?
exit "$status"
