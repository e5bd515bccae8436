#!/usr/bin/env bash
# The programs on folders and texts made to hurt them: a lock file that is a link, a folder or a
# FIFO, a lock held by another program or another user, special files and link loops in place of
# project files, control bytes and line breaks in texts, floods of errors, a disk that fills
# during the backups, texts that only look right, and a folder named like an option. Each row of
# the table sets a folder up, runs one program on it and names the exit status and a pattern of
# its output; every row also checks that nothing outside its folder changed, that the output
# holds no raw control byte and that no program hung.
# Usage: hostile_folders_test.sh DESKTOP IMPORT EXPORT CHECK MAP SAMPLE_DIR [MAKE_MAX_PROJECT]
set -uo pipefail
desktop=$(realpath "$1") import_bin=$(realpath "$2") export_bin=$(realpath "$3")
check_bin=$(realpath "$4") map_bin=$(realpath "$5") sample=$(realpath "$6")
max_project=${7:+$(realpath "$7")}
work=$(mktemp -d)
chmod 755 "$work"
lock_fd=""
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
failures=0
fail() {
  echo "FAILED: $row: $*" >&2
  failures=$((failures + 1))
}

"$export_bin" "$sample" >"$work/sample.txt"
printf 'precious\n' >"$work/outside"

# --- setups: each fills $dir (a copy of the sample game) --------------------------------------
fresh() { cp -r "$sample" "$dir"; }
setup_lock_link() { fresh && ln -s "$work/outside" "$dir/.fablewright.lock"; }
setup_lock_hard_link() { fresh && ln "$work/outside" "$dir/.fablewright.lock"; }
setup_lock_folder() { fresh && mkdir "$dir/.fablewright.lock"; }
setup_lock_fifo() { fresh && mkfifo "$dir/.fablewright.lock"; }
# Held as a running program holds it: the kernel's lock on the open lock file, here taken by
# this shell itself, so that nothing outlives the row.
setup_lock_held() {
  fresh && chmod 777 "$dir"
  exec {lock_fd}>"$dir/.fablewright.lock"
  flock -n "$lock_fd" || fail "could not take the lock for the row"
}
setup_msg_fifo() { fresh && rm "$dir/Project.Msg" && mkfifo "$dir/Project.Msg"; }
setup_msg_loop() { fresh && rm "$dir/Project.Msg" && ln -s Project.Msg "$dir/Project.Msg"; }
setup_control_words() {
  fresh
  printf '\033]0;owned\007 99 Noun\r\n\033]0;owned\007 98 Noun\r\nNUL\000WORD 97 Noun\r\nNUL\000WORD 96 Noun\r\n' \
    >>"$dir/Project.Vocabulary.FBW"
}
setup_control_number() { fresh && printf 'X 1\033[31m Noun\r\n' >"$dir/Project.Vocabulary.FBW"; }
# No vocabulary but a damaged backup: the load's report runs over two lines.
setup_two_line_report() {
  fresh && mv "$dir/Project.Vocabulary.FBW" "$dir/Project.Vocabulary.Backup.FBW"
  printf 'BROKEN\r\n' >>"$dir/Project.Vocabulary.Backup.FBW"
}
setup_empty() { mkdir "$dir"; }

# --- the texts the imports read ----------------------------------------------------------------
bad_lines() {  # the sample with one table of COUNT entries that name no condact
  cat "$work/sample.txt"
  printf ' table 200\n'
  for i in $(seq "$1"); do printf '  * *: NOSUCH%d\n' "$i"; done
}
bad_lines 150 >"$work/many_errors.txt"
{ cat "$work/sample.txt"; printf ' table 201\n  * *: \033[31mFOO\007\n'; } >"$work/control.txt"
sed 's/^  1 "It is pitch dark/  1 "It is \xc0\xaf pitch dark/' "$work/sample.txt" >"$work/overlong.txt"
sed 's/^  StartLocation 9$/  StartLocation +9/' "$work/sample.txt" >"$work/plus.txt"
grep -q 'StartLocation +9' "$work/plus.txt" || { echo "plus.txt not made" >&2; exit 1; }

# --- the commands: each ends in exec, so that the timeout ends the program itself -------------
run_desktop() { exec "$desktop" "$dir"; }
run_import() { exec "$import_bin" --force "$work/sample.txt" "$dir"; }
run_import_as_nobody() {
  exec setpriv --reuid=65534 --regid=65534 --clear-groups "$import_bin" --force \
    "$work/sample.txt" "$dir"
}
run_import_text() { exec "$import_bin" "$work/$1" "$dir"; }
run_import_full_disk() {
  # One block of 1024 bytes per file: every copy of a larger file runs out of room midway.
  trap '' XFSZ
  ulimit -f 1
  exec "$import_bin" --force "$work/sample.txt" "$dir"
}
run_export() { exec "$export_bin" "$dir"; }
run_export_one_file() { exec "$export_bin" "$dir/Project.Msg"; }
run_check() { exec "$check_bin" "$dir"; }
run_map() { exec "$map_bin" --format svg "$dir"; }
run_make_max_project() { cd "$dir" && exec "$max_project" --help; }

# --- checks after a row -------------------------------------------------------------------------
unchanged() {  # the project files are the sample's, and no backup was made
  for f in "$sample"/*; do
    cmp -s "$f" "$dir/$(basename "$f")" || fail "$(basename "$f") changed"
  done
  ! ls "$dir" | grep -q '\.bak' || fail "a backup was left: $(ls "$dir" | grep '\.bak' | tr '\n' ' ')"
}
one_line_findings() {
  grep -Ev ': (error|warning|note): |^[0-9]+ errors?, [0-9]+ warnings?, [0-9]+ notes?$' \
    "$work/out" | grep -q . && fail "a finding spans more than one line"
  true
}
exactly_100_errors() {
  [ "$(grep -c ': Unknown condact NOSUCH' "$work/out")" -eq 100 ] || fail "not 100 error lines"
}
nul_shown() { grep -q 'word NUL\\x00WORD' "$work/out" || fail "the NUL cut the report short"; }
no_help_folder() { [ ! -e "$dir/--help" ] || fail "wrote a project into --help"; }

# name | setup | command [argument] | status | pattern (grep -E) | after
table=$(cat <<'EOT'
lock is a link, desktop        | lock_link           | desktop              | 1 | ^is a symbolic link, so         | unchanged
lock is a link, import         | lock_link           | import               | 1 | ^is a symbolic link, so         | unchanged
lock is a hard link, import    | lock_hard_link      | import               | 1 | more than one name              | unchanged
lock is a folder, desktop      | lock_folder         | desktop              | 1 | ^is a folder, so                | unchanged
lock is a folder, import       | lock_folder         | import               | 1 | ^is a folder, so                | unchanged
lock is a FIFO, desktop        | lock_fifo           | desktop              | 1 | ^is a FIFO, so                  | unchanged
lock is a FIFO, import         | lock_fifo           | import               | 1 | ^is a FIFO, so                  | unchanged
lock held, import --force      | lock_held           | import               | 1 | Another copy of Fablewright     | unchanged
lock held, desktop             | lock_held           | desktop              | 1 | Another copy of Fablewright     | unchanged
lock held, another user        | lock_held           | import_as_nobody     | 1 | Another copy of Fablewright     | unchanged
FIFO for Project.Msg, export   | msg_fifo            | export               | 1 | Project.Msg: it is a FIFO       |
FIFO for Project.Msg, one file | msg_fifo            | export_one_file      | 1 | Project.Msg: it is a FIFO       |
FIFO for Project.Msg, check    | msg_fifo            | check                | 1 | Project.Msg: error: .*FIFO      |
FIFO for Project.Msg, map      | msg_fifo            | map                  | 1 | Project.Msg: error: .*FIFO      |
link loop for Project.Msg      | msg_loop            | export               | 1 | Project.Msg: Too many levels    |
link loop, check               | msg_loop            | check                | 1 | Project.Msg: error: .*levels    |
link loop, map                 | msg_loop            | map                  | 1 | Project.Msg: error: .*levels    |
control bytes, check           | control_words       | check                | 0 | word \\x1B\]0;owned\\x07     | nul_shown
control bytes, export          | control_number      | export               | 1 | '1\\x1B\[31m' is not a valid    |
control bytes, map             | control_words       | map                  | 0 | </svg>                          |
two-line report, check         | two_line_report     | check                | 1 | loaded from its backup          | one_line_findings
a million bad lines, import    | empty               | import_text many_errors.txt | 1 | and 50 more errors not shown.$ | exactly_100_errors
control bytes, import          | empty               | import_text control.txt | 1 | Unknown condact \\x1B\[31mFOO\\x07 |
overlong UTF-8, import         | empty               | import_text overlong.txt | 1 | not valid UTF-8              |
signed number, import          | empty               | import_text plus.txt | 1 | '\+9' is not a valid integer    |
disk full in the backups       | empty               | import_full_disk     | 1 | Cannot keep .* as a backup      | unchanged
--help to the maximal maker    | empty               | make_max_project     | 0 | ^usage: fw_make_max_project     | no_help_folder
EOT
)

n=0
while IFS='|' read -r row setup command status pattern after; do
  row=$(echo "$row" | xargs) setup=$(echo "$setup" | xargs) command=$(echo "$command" | xargs)
  status=$(echo "$status" | xargs) after=$(echo "$after" | xargs)
  pattern=$(echo "$pattern" | sed 's/^ *//; s/ *$//')
  n=$((n + 1))
  dir="$work/$n/project"
  mkdir -p "$work/$n"
  case "$command" in
    import_as_nobody)
      if [ "$(id -u)" -ne 0 ] || ! setpriv --reuid=65534 --regid=65534 --clear-groups \
        "$import_bin" --help >/dev/null 2>&1; then
        echo "skipped: $row (needs root and setpriv, and the program readable by nobody)"
        continue
      fi ;;
    make_max_project)
      [ -n "$max_project" ] || { echo "skipped: $row (no benchmarks built)"; continue; } ;;
  esac
  printf 'precious\n' >"$work/outside"
  "setup_$setup"
  [ "$setup" = empty ] && [ "$after" = unchanged ] && cp -r "$sample"/. "$dir"/
  # shellcheck disable=SC2086
  timeout -k 5 20 bash -c "$(declare -f "run_${command%% *}"); $(declare -p work dir import_bin \
    export_bin check_bin map_bin desktop max_project); run_$command" >"$work/out" 2>&1 </dev/null
  got=$?
  [ "$got" -ne 124 ] || fail "hung"
  [ "$got" -eq "$status" ] || fail "exit status $got, expected $status: $(head -c 600 "$work/out")"
  LC_ALL=C grep -aEq -- "$pattern" "$work/out" || fail "no '$pattern' in: $(head -c 600 "$work/out")"
  if LC_ALL=C grep -aq $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$work/out" ||
    [ "$(tr -d '\000' <"$work/out" | wc -c)" -ne "$(wc -c <"$work/out")" ]; then
    fail "a raw control byte reached the output"
  fi
  [ "$(cat "$work/outside")" = precious ] || fail "the file outside the folder changed"
  [ -z "$after" ] || "$after"
  if [ -n "$lock_fd" ]; then
    exec {lock_fd}>&-
    lock_fd=""
  fi
done <<<"$table"

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "ok: $n rows"
