#!/usr/bin/env bash
# The check and the map on files built to exhaust them, whole process: a 200 MB Project.Int of
# 40 million repeated lines and a 200 MB Project.Obj of 10 million records of one number. Prints
# the wall time and the peak resident memory of each run; each must stay under 30 s and 2 GB
# (what they keep is a few records, so about the file's own size is the mark).
#   bench/hostile_files_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFW_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fablewright-check fablewright-map >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/int" "$work/obj"

# "1 x" and CR LF, five bytes a line. An object record: number 1, two empty texts, 13 bytes of
# fields, no description: twenty bytes.
printf '1 x\r\n%.0s' $(seq 1000) >"$work/thousand"
for _ in $(seq 200); do cat "$work/thousand"; done >"$work/block"
for _ in $(seq 200); do cat "$work/block"; done >"$work/int/Project.Int"
printf '\001\000\032\032\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000' \
  >"$work/record"
for _ in $(seq 1000); do cat "$work/record"; done >"$work/thousand"
for _ in $(seq 100); do cat "$work/thousand"; done >"$work/block"
for _ in $(seq 100); do cat "$work/block"; done >"$work/obj/Project.Obj"

measure() {  # measure NAME COMMAND...
  local name=$1
  shift
  /usr/bin/time -v "$@" >/dev/null 2>"$work/time" || true
  local seconds kb
  seconds=$(grep 'Elapsed (wall clock)' "$work/time" | grep -o '[0-9:.]*$')
  kb=$(grep 'Maximum resident set size' "$work/time" | grep -o '[0-9]*$')
  echo "$name: ${seconds} wall, $((kb / 1024)) MB peak"
}
measure "check, 40 million repeated lines" "$build/bin/fablewright-check" "$work/int"
measure "map, 40 million repeated lines" "$build/bin/fablewright-map" --format svg "$work/int"
measure "check, 10 million repeated objects" "$build/bin/fablewright-check" "$work/obj"
measure "map, 10 million repeated objects" "$build/bin/fablewright-map" "$work/obj"
