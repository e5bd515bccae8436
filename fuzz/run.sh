#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a number of seconds (default 60), one after
# the other. The corpus grows in <build>/fuzz-corpus/<target>, seeded from the sample game's files;
# an input that crashes or breaks a check is saved in <build>/fuzz-artifacts/.
# Usage: fuzz/run.sh [seconds] [build folder, default build-fuzz] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build-fuzz}
shift $(($# < 2 ? $# : 2))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(messages int_messages vocabulary locations objects tables settings entry_compiler
           project_text project_text_reader interpreter journal)
fi

declare -A seed=(
  [messages]=examples/sample/Project.Msg [int_messages]=examples/sample/Project.Int
  [vocabulary]=examples/sample/Project.Vocabulary.FBW [locations]=examples/sample/Project.Loc
  [objects]=examples/sample/Project.Obj [tables]=examples/sample/Project.Tab
  [settings]=examples/sample/PROJECT.MSC [entry_compiler]=fuzz/seeds/entry_compiler
  [project_text]=fuzz/seeds/project_text [project_text_reader]=fuzz/seeds/project_text_reader
  [interpreter]=fuzz/seeds/interpreter [journal]=fuzz/seeds/journal)

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFW_BUILD_FUZZ=ON -DFW_BUILD_GUI=OFF -DFW_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/fuzz-artifacts"
failed=()
for name in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  [ -f "${seed[$name]}" ] && cp -n "${seed[$name]}" "$corpus/"
  [ -d "${seed[$name]}" ] && cp -n "${seed[$name]}"/* "$corpus/"
  options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10
           -artifact_prefix="$build/fuzz-artifacts/$name-")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  log="$build/fuzz-artifacts/$name.log"
  if "$build/bin/fuzz_$name" "${options[@]}" "$corpus" >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    failed+=("$name")
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  echo "$name: $result, $runs executions in ${seconds}s (log: $log)"
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
