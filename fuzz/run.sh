#!/usr/bin/env bash
# Builds the fuzz targets with clang and fuzzes each for a number of seconds (default 60), one
# after the other, from the seeds fuzz/CMakeLists.txt names. The corpus grows, from one run to
# the next, in <build>/fuzz-corpus/<target>; an input that crashes a target or breaks one of its
# checks is kept in <build>/fuzz-corpus/<target>.artifacts/. The test command runs the same
# targets for a few seconds each.
# Usage: fuzz/run.sh [seconds] [build folder, default build-fuzz] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build-fuzz}
shift $(($# < 2 ? $# : 2))
corpus=$(realpath -m "$build/fuzz-corpus")
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFW_FUZZ_SECONDS="$seconds" -DFW_FUZZ_CORPUS="$corpus" >/dev/null
targets=() filter=()
if [ $# -ne 0 ]; then
  targets=(--target "${@/#/fuzz_}")
  filter=(-R "^fuzz\.($(IFS='|' && echo "$*"))\$")
fi
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
ctest --test-dir "$build" --output-on-failure "${filter[@]}"
