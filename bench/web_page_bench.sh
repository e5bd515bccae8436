#!/usr/bin/env bash
# bench/web_page_bench.sh [BUILD]: releases the sample game and measures its page in headless
# Chromium (size, load to the first wait for the player, turn time).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=$build/bench-web
bash "$root/tests/web/setup.sh" "$root/tests/web" "$work/node"
cp "$root/bench/web_page_bench.mjs" "$work/node/"
"$build/bin/fablewright-release" "$root/examples/sample" -o "$work/storm-light.html"
node "$work/node/web_page_bench.mjs" "$work/storm-light.html" \
  "$root/tests/transcripts/walkthrough.transcript" "${RUNS:-5}"
