#!/usr/bin/env bash
# Runs the program on the display it was given, or under a virtual X server of its own.
set -euo pipefail

# Listing the tests needs no display.
if [ -n "${DISPLAY:-}" ] || [[ " $* " == *" --gtest_list_tests "* ]]; then
    exec "$@"
fi

exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
