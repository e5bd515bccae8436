#!/usr/bin/env bash
# The desktop program's start on a project with 65500 of every record and on the sample game:
# the time to the main window on screen (Google Benchmark), then one whole run, start and
# shutdown, with its wall time and peak resident memory beside the project's file bytes.
#   bench/desktop_start_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFW_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fw_bench_desktop_start fw_make_max_project >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$build/bin/fw_bench_desktop_start" 2>/dev/null

"$build/bin/fw_make_max_project" "$work/max"
mkdir "$work/sample" && cp examples/sample/* "$work/sample/"
for project in max sample; do
  bytes=$(cat "$work/$project"/* | wc -c)
  /usr/bin/time -f "%e %M" -o "$work/time.txt" \
    "$build/bin/fw_bench_desktop_start" --once "$work/$project" 2>/dev/null
  read -r seconds rss_kb <"$work/time.txt"
  awk -v p="$project" -v b="$bytes" -v s="$seconds" -v r="$rss_kb" 'BEGIN {
    printf "%-7s files %7.2f MiB; start to shown and shutdown %5.2f s; peak RSS %6.1f MiB " \
      "(bound 2 x files + 50 MiB = %6.1f MiB)\n", p, b / 1048576, s, r / 1024, 2 * b / 1048576 + 50 }'
done
