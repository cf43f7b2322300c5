#!/usr/bin/env bash
# Runs a command on an Xvfb server of its own: with-xvfb.sh "SERVER OPTIONS" COMMAND [ARGS...].
# The server picks a free display itself (-displayfd), so tests run side by side never share
# one, as two `xvfb-run -a` started together can.
set -euo pipefail
options=$1
shift
pipe=$(mktemp -u)
mkfifo "$pipe"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -nolisten tcp -noreset $options 3> "$pipe" 2> /dev/null &
server=$!
trap 'kill "$server" 2> /dev/null; wait "$server" 2> /dev/null || true; rm -f "$pipe"' EXIT
read -r -t 30 number < "$pipe"
export DISPLAY=":$number"
status=0
"$@" || status=$?
exit "$status"
