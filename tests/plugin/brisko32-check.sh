#!/usr/bin/env bash
# The i386 library loads in the i386 render program, answers with its identity and renders.
set -euo pipefail

build="$1"
render="$build/tools/brisko-render"
plugin="$build/Brisko32_artefacts/Release/VST/Brisko32.so"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

file "$render" | grep -q "32-bit"
file "$plugin" | grep -q "32-bit"

info="$("$render" --plugin "$plugin" --info)"
echo "$info" | head -n 12
for line in "name: The Brisko" "vendor: Plenthor" "unique id: Brsk (0x4272736b)" "version: 111" \
            "category: 2" "inputs: 2" "outputs: 2" "parameters: 680" "tail samples: 220500"; do
    if ! grep -qxF "$line" <<< "$info"; then
        echo "missing: $line"
        exit 1
    fi
done

"$render" --plugin "$plugin" --seconds 1 --out "$out/brisko32.wav"
test -s "$out/brisko32.wav"
