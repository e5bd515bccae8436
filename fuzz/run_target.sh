#!/usr/bin/env bash
# run_target.sh TARGET SECONDS DICT CORPUS [--keep] -- SEED...: fuzzes TARGET for SECONDS from the
# SEEDS (files, or folders of them) with the dictionary DICT (none when empty). The corpus grows
# in CORPUS, which starts afresh unless --keep is given; an input that crashes the target or
# breaks one of its checks is kept in CORPUS.artifacts/, and the end of the log is shown.
set -euo pipefail
target=$1 seconds=$2 dict=$3 corpus=$4
shift 4
keep=false
[ "${1:-}" = --keep ] && { keep=true; shift; }
[ "${1:-}" = -- ] && shift
$keep || rm -rf "$corpus"
artifacts=$corpus.artifacts
mkdir -p "$corpus" "$artifacts"
for seed in "$@"; do
  if [ -d "$seed" ]; then cp -n "$seed"/* "$corpus/"; else cp -n "$seed" "$corpus/"; fi
done
options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
         -artifact_prefix="$artifacts/")
[ -n "$dict" ] && options+=(-dict="$dict")
log=$artifacts/log
if "$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  echo "$(basename "$target"): $runs inputs in ${seconds} s, corpus $corpus"
else
  tail -n 60 "$log"
  echo "$(basename "$target") FAILED: the input is in $artifacts/, the whole log in $log"
  exit 1
fi
