#!/usr/bin/env bash
# Runs a command beside a PulseAudio server of its own: with-pulseaudio.sh COMMAND [ARGS...].
# The server lives in a private runtime folder, loads nothing but a null sink and its socket, and
# reads no system or user configuration. The command gets PULSE_SERVER and, in
# TAMRIX_PULSE_MONITOR, the source that records everything played. When the server cannot
# start, the command runs anyway with the reason in TAMRIX_PULSE_UNAVAILABLE.
set -euo pipefail
runtime=$(mktemp -d)
server=
# shellcheck disable=SC2317  # called by the trap
stop() {
    if [ -n "$server" ]; then
        kill "$server" 2> /dev/null || true
        wait "$server" 2> /dev/null || true
    fi
    rm -rf "$runtime"
}
trap stop EXIT

sink=tamrix_test
socket=$runtime/native
# The server and its clients keep state, cookies and runtime files here, not in the user's home.
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config HOME=$runtime
export PULSE_RUNTIME_PATH=$runtime/pulse PULSE_STATE_PATH=$runtime/state
# Clients never start a server of their own when this one is missing.
printf 'autospawn = no\n' > "$runtime/client.conf"
export PULSE_CLIENTCONFIG=$runtime/client.conf

reason=
answering() {
    PULSE_SERVER=unix:$socket pactl info > /dev/null 2>&1
}

if ! command -v pulseaudio > /dev/null; then
    reason="pulseaudio is not installed"
else
    pulseaudio -n --daemonize=no --system=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit \
        --log-target=file:"$runtime/server.log" \
        -L "module-null-sink sink_name=$sink" \
        -L "module-native-protocol-unix socket=$socket auth-anonymous=1" 2> /dev/null &
    server=$!
    for _ in $(seq 100); do
        if answering; then
            break
        fi
        if ! kill -0 "$server" 2> /dev/null; then
            break
        fi
        sleep 0.1
    done
    if ! answering; then
        if kill -0 "$server" 2> /dev/null; then
            reason="the PulseAudio server did not answer within 10 s"
        else
            code=0
            wait "$server" || code=$?
            server=
            reason="the PulseAudio server ended at start with status $code"
        fi
        last=$(tail -n 1 "$runtime/server.log" 2> /dev/null || true)
        if [ -n "$last" ]; then
            reason="$reason: $last"
        fi
    fi
fi

if [ -n "$reason" ]; then
    export TAMRIX_PULSE_UNAVAILABLE=$reason
else
    export PULSE_SERVER=unix:$socket TAMRIX_PULSE_MONITOR=$sink.monitor
fi
status=0
"$@" || status=$?
exit "$status"
