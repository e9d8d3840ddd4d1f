#!/usr/bin/env bash
# The library exports the VST entry points and the seven AAX component entry points, nothing else.
set -euo pipefail

expected="ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent ACFRegisterPlugin ACFShutdown ACFStartup VSTPluginMain main"
actual="$(nm -D --defined-only "$1" | awk '{ print $3 }' | sort | tr '\n' ' ' | sed 's/ $//')"

if [ "$actual" != "$expected" ]; then
    echo "expected: $expected"
    echo "actual:   $actual"
    exit 1
fi
