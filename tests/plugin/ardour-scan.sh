#!/usr/bin/env bash
# Scans the plug-in with Ardour's VST2 scanner and compares what it read with the identity.
set -euo pipefail

plugin="$1"
scanner=/usr/lib/ardour7/ardour-vst-scanner
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

HOME="$home" LD_LIBRARY_PATH=/usr/lib/ardour7 timeout 120 "$scanner" -f "$plugin"

cache="$(find "$home/.cache" -name '*.v2i' | head -n 1)"
if [ -z "$cache" ]; then
    echo "the scanner wrote no cache entry"
    exit 1
fi

cat "$cache"
status=0
expect() {
    if ! grep -q "$1=\"$2\"" "$cache"; then
        echo "expected $1=\"$2\""
        status=1
    fi
}

expect id 1114796907          # 'Brsk'
expect name "The Brisko"
expect creator "Plenthor"
expect category "Instrument"
expect n_inputs 2
expect n_outputs 2
expect n_midi_inputs 1
expect n_midi_outputs 0
expect is_instrument 1
expect can_process_replace 1
expect has_editor 1
exit $status
