#!/usr/bin/env bash
# Outputs made to hurt the programs that write one (-o of fablewright-release and
# fablewright-export): a FIFO with a reader, a pipe, devices, the lock of a running program, a
# backup, each file of the project and of another project. Each is written into as a stream or
# refused with its reason, and never replaced: every row checks that the target is afterwards
# the same kind of file, with the same bytes where it is refused.
# Usage: hostile_outputs_test.sh EXPORT SAMPLE_DIR [RELEASE]
set -uo pipefail
export_bin=$(realpath "$1") sample=$(realpath "$2")
release_bin=${3:+$(realpath "$3")}
work=$(mktemp -d)
lock_fd=""
trap 'rm -rf "$work"' EXIT
failures=0 n=0
fail() {
  echo "FAILED: $row: $*" >&2
  failures=$((failures + 1))
}

# What a path is, for "never replaced": its kind and, for a plain file, its inode and bytes.
kind_of() { stat -L -c '%F %i' "$1" 2>/dev/null; }
run() {  # program project output: the program's exit status; its stderr in $work/err
  local program=$1 project=$2 out=$3
  case "$program" in
    release) timeout -k 5 60 "$release_bin" "$project" -o "$out" 2>"$work/err" ;;
    export) timeout -k 5 60 "$export_bin" "$project" -o "$out" 2>"$work/err" ;;
  esac
}
first_line() { case "$1" in release) echo '<!DOCTYPE html>' ;; export) echo '// Fablewright project text.' ;; esac; }

programs=(export)
[ -n "$release_bin" ] && programs+=(release)

for program in "${programs[@]}"; do
  refused_status=1
  [ "$program" = export ] && refused_status=2

  # --- refused: every file the program keeps in a project folder ------------------------------
  for target in PROJECT.MSC Project.Msg Project.Int Project.Vocabulary.FBW Project.Loc \
    Project.Obj Project.Tab Project.Vocabulary.Backup.FBW Project.Msg.bak .fablewright.journal \
    .fablewright.lock other/Project.Loc other/Project.Loc.damaged; do
    n=$((n + 1))
    row="$program -o $target"
    dir="$work/$n/project"
    mkdir -p "$work/$n/project/other"
    cp -r "$sample"/. "$dir"/
    cp "$sample/Project.Loc" "$dir/other/Project.Loc"
    printf 'kept\n' >"$dir/Project.Vocabulary.Backup.FBW"
    printf 'kept\n' >"$dir/Project.Msg.bak"
    printf 'kept\n' >"$dir/.fablewright.journal"
    printf 'kept\n' >"$dir/other/Project.Loc.damaged"
    if [ "$target" = .fablewright.lock ]; then  # held, as a running desktop holds it
      exec {lock_fd}>"$dir/.fablewright.lock"
      flock -n "$lock_fd" || fail "could not take the lock for the row"
    fi
    out="$dir/$target"
    before_kind=$(kind_of "$out") before=$(cat "$out" 2>/dev/null | md5sum)
    run "$program" "$dir" "$out"
    got=$?
    [ "$got" -eq "$refused_status" ] || fail "exit status $got, expected $refused_status: $(head -c 300 "$work/err")"
    grep -Eq "^fablewright-$program: the (page|text) would overwrite the project's [a-z ]+ ${target##*/}" "$work/err" ||
      fail "no reason in: $(head -c 300 "$work/err")"
    [ "$(kind_of "$out")" = "$before_kind" ] || fail "replaced: $(kind_of "$out"), was $before_kind"
    [ "$(cat "$out" 2>/dev/null | md5sum)" = "$before" ] || fail "written over"
    if [ -n "$lock_fd" ]; then
      flock -n 9 9<"$dir/.fablewright.lock" && fail "the lock is no longer held"
      exec {lock_fd}>&-
      lock_fd=""
    fi
  done

  # --- written into as a stream ----------------------------------------------------------------
  n=$((n + 1))
  row="$program -o FIFO with a reader"
  mkfifo "$work/$n.fifo"
  cat "$work/$n.fifo" >"$work/$n.got" &
  reader=$!
  run "$program" "$sample" "$work/$n.fifo" || fail "exit status $?: $(head -c 300 "$work/err")"
  wait "$reader"
  [ -p "$work/$n.fifo" ] || fail "the FIFO was replaced"
  [[ "$(head -n 1 "$work/$n.got")" == "$(first_line "$program")"* ]] || fail "the reader got: $(head -c 80 "$work/$n.got")"

  n=$((n + 1))
  row="$program -o >(gzip)"
  run "$program" "$sample" >(gzip >"$work/$n.gz") || fail "exit status $?: $(head -c 300 "$work/err")"
  sleep 0.2
  for _ in $(seq 50); do gzip -t "$work/$n.gz" 2>/dev/null && break; sleep 0.1; done
  [[ "$(gzip -dc "$work/$n.gz" | head -n 1)" == "$(first_line "$program")"* ]] || fail "the pipe got nothing whole"

  n=$((n + 1))
  row="$program -o /dev/null"
  run "$program" "$sample" /dev/null || fail "exit status $?: $(head -c 300 "$work/err")"
  [ -c /dev/null ] || fail "/dev/null is no longer a device"

  for full in /dev/full "$work/$n.full"; do
    n=$((n + 1))
    row="$program -o $full"
    if [ "$full" != /dev/full ] && ! mknod "$full" c 1 7 2>/dev/null; then
      echo "skipped: $row (no device can be made here)"
      continue
    fi
    [ -c "$full" ] || { echo "skipped: $row (no such device)"; continue; }
    run "$program" "$sample" "$full"
    got=$?
    [ "$got" -eq 1 ] || fail "exit status $got, expected 1"
    grep -q "Cannot write $full: No space left on device" "$work/err" || fail "no error in: $(head -c 300 "$work/err")"
    [ -c "$full" ] || fail "$full is no longer a device"
  done
done

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "ok: $n rows"
