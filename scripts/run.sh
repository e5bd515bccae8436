#!/usr/bin/env bash
# Builds the program into build/ and runs its main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
echo "Built into build/bin. The terminal player and the desktop program are not part of this build yet."
