#!/usr/bin/env bash
# The two programs end to end: the sample through a pipe reproduces its files byte for byte, the
# refusal to overwrite, --force and its backups, errors with their lines, and an export that
# never writes into the project's folder.
# Usage: cli_test.sh EXPORT IMPORT SAMPLE_DIR
set -euo pipefail
export_bin=$(realpath "$1") import_bin=$(realpath "$2") sample=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$export_bin" "$sample" | "$import_bin" - "$work/new"
for f in "$sample"/*; do cmp "$f" "$work/new/$(basename "$f")"; done
[ "$(ls "$work/new" | wc -l)" -eq "$(ls "$sample" | wc -l)" ] || fail "other files written"

"$export_bin" "$sample" -o "$work/game.txt"
"$export_bin" "$work/new" | cmp - "$work/game.txt"

if "$import_bin" "$work/game.txt" "$work/new" 2>"$work/err"; then fail "overwrote without --force"; fi
grep -q "already holds PROJECT.MSC, Project.Vocabulary.FBW, " "$work/err" || fail "refusal text"
[ ! -e "$work/new/Project.Tab.bak" ] || fail "wrote a backup when refusing"

"$import_bin" --force "$work/game.txt" "$work/new" 2>"$work/out" >"$work/stdout"
[ ! -s "$work/stdout" ] || fail "wrote on the standard output"
grep -q "kept the old Project.Tab as Project.Tab.bak" "$work/out" || fail "backup not reported"
cmp "$sample/Project.Tab" "$work/new/Project.Tab.bak"
cmp "$sample/Project.Tab" "$work/new/Project.Tab"

printf 'tables\n table 1\n  * *: FOO\n  * *: MES\n' >"$work/bad.txt"
if "$import_bin" "$work/bad.txt" "$work/bad" 2>"$work/err"; then fail "took a bad text"; fi
diff - "$work/err" <<EOT
$work/bad.txt:3: Unknown condact FOO.
$work/bad.txt:4: MES needs 1 data item.
fablewright-import: 2 errors; no file was written.
EOT
[ ! -e "$work/bad" ] || fail "wrote something for a bad text"

mkdir "$work/noint"
cp "$sample/Project.Tab" "$sample/Project.Vocabulary.FBW" "$work/noint/"
"$export_bin" "$work/noint" >/dev/null
[ "$(ls "$work/noint" | wc -l)" -eq 2 ] || fail "the export wrote into the project's folder"
if "$export_bin" "$work/noint" -o "$work/noint/Project.Tab" 2>/dev/null; then
  fail "wrote the text over a project file"
fi
cmp "$sample/Project.Tab" "$work/noint/Project.Tab"

head -c 20 "$sample/Project.Tab" >"$work/noint/Project.Tab"
if "$export_bin" "$work/noint" >"$work/damaged.txt" 2>"$work/err"; then fail "damage not failed"; fi
grep -q "^fablewright-export: Project.Tab: read beyond end of file" "$work/err" || fail "report"
grep -q "^tables$" "$work/damaged.txt" || fail "nothing exported of a damaged file"
echo ok
