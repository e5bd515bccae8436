#!/usr/bin/env bash
# Builds the program into build/ and plays the sample game in the terminal player.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# Until the desktop program exists, its main job is playing the sample game in the terminal.
exec build/bin/fablewright-play "$@" examples/sample
