#!/usr/bin/env bash
# Opens the desktop program on a working copy of the sample game, building what it needs into
# build/. Without a display, plays the sample in the terminal player instead (its options, see
# build/bin/fablewright-play --help, are passed on).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
echo "Configuring build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The program writes its project back when it closes, so it works on a copy outside the
# checkout; an existing copy is the author's work and is kept.
copy="${FABLEWRIGHT_SAMPLE_COPY:-$HOME/Fablewright-sample}"
if [ ! -e "$copy" ]; then
  mkdir -p "$copy"
  cp examples/sample/* "$copy"/
  echo "Copied the sample game to $copy"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Building the desktop program (the first build takes a few minutes)"
  cmake --build build -j"$(nproc)" --target fablewright
  echo "Opening the desktop program on $copy"
  exec build/bin/fablewright "$copy"
fi
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): playing the sample in the terminal."
echo "Building the terminal player"
cmake --build build -j"$(nproc)" --target fablewright-play
exec build/bin/fablewright-play "$@" "$copy"
