#!/usr/bin/env sh
# Passes where there is a display for the editor's tests; where there is none it says so and is
# skipped (exit 77), or fails in CI (CI=true), where every test must run.
if [ -n "${DISPLAY:-}" ]; then
    exit 0
fi

echo "THE EDITOR WAS NOT TESTED: there is no display (DISPLAY is not set), so the editor's tests"
echo "that need one were skipped; run the tests under xvfb-run."

if [ "${CI:-}" = true ]; then
    exit 1
fi

exit 77
