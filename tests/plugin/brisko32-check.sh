#!/usr/bin/env bash
# The i386 library loads in the i386 render program, answers with its identity, and renders
# what the 64-bit library renders, to within -100 dB.
set -euo pipefail

build="$1"
render64="$2"
plugin64="$3"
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

# The default phrase through dense, swung, panned, transposed grains and a resonant filter.
settings=(--set "s1 Grain rate=0.01" --set "s1 Swing=0.3" --set "s1 Pan=0.4" --set "s1 Pitch ratio=1.5"
          --set "s1 Grain length multiply=2" --set "s1 Filter cutoff=3000" --set "s1 Filter resonance=0.7")
"$render" --plugin "$plugin" "${settings[@]}" --out "$out/brisko32.wav"
"$render64" --plugin "$plugin64" "${settings[@]}" --out "$out/brisko64.wav"

# The level of the difference against the 64-bit render's, from sox's overall RMS levels.
rmsDb() { sox "$@" -n stats 2>&1 | awk '/^RMS lev dB/ { print ($4 == "-inf" ? -1000 : $4) }'; }
signal="$(rmsDb "$out/brisko64.wav")"
difference="$(rmsDb -m -v 1 "$out/brisko64.wav" -v -1 "$out/brisko32.wav")"
echo "Brisko32 against Brisko64: $(awk -v d="$difference" -v s="$signal" 'BEGIN { printf "%.1f dB", d - s }')"
awk -v d="$difference" -v s="$signal" 'BEGIN { exit ! (s > -60 && d - s < -100) }'
