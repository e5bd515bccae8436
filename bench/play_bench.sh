#!/usr/bin/env bash
# The terminal player's speed, whole process: a 10 by 10 grid game and a 20000-line walkthrough
# (bench/make_grid_game.cpp), played with the trace off and on. Prints commands per second
# (the best of RUNS runs, each timed from start to exit) and the peak resident memory.
#   bench/play_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=${2:-5}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFW_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fablewright-play fw_make_grid_game >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/fw_make_grid_game" "$work/game" "$work/walk.txt"
lines=$(wc -l <"$work/walk.txt")
play="$build/bin/fablewright-play"

best_seconds() {  # the shortest wall time of $runs runs of the player with the given options
  local best=""
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$play" --seed 1 "$@" "$work/game" <"$work/walk.txt" >"$work/out.txt"
    end=$(date +%s%N)
    local ns=$((end - start))
    if [[ -z $best || $ns -lt $best ]]; then best=$ns; fi
  done
  echo "$best"
}

report() {  # label, then the player's options
  local label=$1
  shift
  local ns rss
  ns=$(best_seconds "$@")
  rss=$(/usr/bin/time -f %M "$play" --seed 1 "$@" "$work/game" <"$work/walk.txt" 2>&1 >/dev/null |
    tail -1)
  awk -v n="$lines" -v ns="$ns" -v rss="$rss" -v label="$label" 'BEGIN {
    printf "%-12s %8d commands in %7.1f ms: %9.0f commands/s, peak RSS %5.2f MB\n",
      label, n, ns / 1e6, n / (ns / 1e9), rss / 1024 }'
}

report "trace off"
report "trace on" --trace "$work/trace.txt"
echo "output: $(wc -l <"$work/out.txt") lines; trace: $(wc -l <"$work/trace.txt") lines"
