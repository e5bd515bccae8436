#!/usr/bin/env bash
# The export as git's text conversion, set up as the README says, on a small repository: a
# changed message shows in git diff and git log -p as the changed line of text.
# Usage: git_driver_test.sh EXPORT IMPORT SAMPLE_DIR
set -euo pipefail
export_bin=$(realpath "$1") import_bin=$(realpath "$2") sample=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
export HOME=$work GIT_CONFIG_NOSYSTEM=1

cd "$work"
git init -q repo
cd repo
git config user.email test@example.com
git config user.name Test
mkdir game
cp "$sample"/* game/
# The two lines of the README.
echo '[Pp][Rr][Oo][Jj][Ee][Cc][Tt].* diff=fablewright' >>game/.gitattributes
git config diff.fablewright.textconv "$export_bin"
git add -A
git commit -qm start

"$export_bin" game | sed 's/Time passes. The storm does not./Time passes slowly./' >"$work/changed.txt"
"$import_bin" --force "$work/changed.txt" game >/dev/null
rm game/*.bak

git diff game >"$work/diff"
grep -qx -- '-  4 "Time passes. The storm does not."' "$work/diff" || fail "old line not shown"
grep -qx -- '+  4 "Time passes slowly."' "$work/diff" || fail "new line not shown"
[ "$(grep -c '^[-+] ' "$work/diff")" -eq 2 ] || fail "more than the one change shown"

git commit -qam "slower time"
git log -p -1 >"$work/log"
grep -qx -- '+  4 "Time passes slowly."' "$work/log" || fail "git log -p shows no text"
echo ok
