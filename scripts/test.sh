#!/usr/bin/env bash
# Builds everything into build/ and runs every test, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer in build/sanitize/. Shows the builds' progress, a failed test's
# output whole and no passing test's, and ends with a summary of each pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
summaries=()
status=0

# run_pass TITLE BUILD_DIR CMAKE_OPTION...: configures, builds and tests one pass.
run_pass() {
  local title=$1 dir=$2
  shift 2
  echo "== $title: configuring $dir"
  cmake -S . -B "$dir" "$@" >/dev/null
  echo "== $title: building with $jobs jobs"
  cmake --build "$dir" -j"$jobs"
  local count
  count=$(ctest --test-dir "$dir" -N | sed -n 's/^Total Tests: //p')
  echo "== $title: running $count tests"
  ctest --test-dir "$dir" --show-only=json-v1 >"$dir/tests.json"
  local start=$SECONDS
  ctest --test-dir "$dir" -j"$jobs" -Q --output-junit "$PWD/$dir/tests.xml" || true
  local summary pass_status=0
  summary=$(python3 scripts/test_summary.py "$title ($((SECONDS - start)) s)" "$dir/tests.json" \
    "$dir/tests.xml") || pass_status=$?
  echo "$summary"
  summaries+=("$summary")
  ((pass_status == 0)) || status=1
}

run_pass "Tests" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
run_pass "Tests under the sanitizers" build/sanitize -DCMAKE_BUILD_TYPE=Debug -DFW_SANITIZE=ON \
  -DFW_BUILD_BENCH=OFF

echo
echo "== Summary"
for summary in "${summaries[@]}"; do
  # The table of each pass, without the failed tests' output shown above it.
  sed -n '/^[^ =].*([0-9]* s)$/,$p' <<<"$summary"
done
((status == 0)) && echo "All tests passed." || echo "Some tests FAILED (their output is above)."
exit "$status"
