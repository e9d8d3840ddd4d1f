#!/usr/bin/env bash
# Runs a test program as ctest asks. A test of a suite whose name ends in "OnScreen" puts windows
# on the screen and uses the pointer, the keyboard focus, menus or dialogs there: it gets a virtual
# X server of its own, so no other test's windows, pointer or focus can reach it. Everything else
# (listing the tests, the other suites) runs on the display it was given.
set -euo pipefail

on_screen=false
for argument in "$@"; do
    case "$argument" in
        --gtest_filter=*OnScreen.*) on_screen=true ;;
    esac
done

if [ "$on_screen" = false ]; then
    exec "$@"
fi

if ! command -v Xvfb > /dev/null; then
    if [ -z "${DISPLAY:-}" ]; then
        echo "on-screen.sh: no display and no Xvfb to make one" >&2
        exit 1
    fi

    exec "$@"
fi

# A display number well away from the low ones that programs without a DISPLAY fall back on: a
# free one, tried until a server starts on it (Xvfb refuses a number another server holds, and
# writes the number to the descriptor it is given once it is ready).
work="$(mktemp -d)"
server=""
trap '[ -z "$server" ] || kill "$server" 2> /dev/null; wait 2> /dev/null; rm -rf "$work"' EXIT

number=""
for attempt in $(seq 1 20); do
    candidate=$(( RANDOM % 800 + 200 ))
    [ -e "/tmp/.X$candidate-lock" ] && continue

    rm -f "$work/ready"
    mkfifo "$work/ready"
    Xvfb ":$candidate" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/ready" 2> "$work/server.log" &
    server=$!

    if read -r number < "$work/ready" && [ -n "$number" ]; then
        break
    fi

    wait "$server" 2> /dev/null || true
    server=""
    number=""
done

if [ -z "$number" ]; then
    cat "$work/server.log" >&2 || true
    echo "on-screen.sh: no X server of its own would start" >&2
    exit 1
fi

status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
