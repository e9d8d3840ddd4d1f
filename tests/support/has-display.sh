#!/usr/bin/env sh
# Passes where the editor's tests that need a display have one: the display given, or Xvfb to
# make each its own (on-screen.sh). Where there is neither it says so and is skipped (exit 77),
# or fails in CI (CI=true), where every test must run.
if [ -n "${DISPLAY:-}" ] || command -v Xvfb > /dev/null; then
    exit 0
fi

echo "THE EDITOR WAS NOT TESTED: there is no display (DISPLAY is not set) and no Xvfb to make one,"
echo "so the editor's tests that need one were skipped; install xvfb or run the tests under xvfb-run."

if [ "${CI:-}" = true ]; then
    exit 1
fi

exit 77
