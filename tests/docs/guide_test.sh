#!/usr/bin/env bash
# guide_test.sh SCREENSHOTS CHECK MAP DOCS: takes the guide's pictures again, draws and checks
# the game its steps build, and fails unless docs/guide/ holds exactly those pictures, the map
# is the one drawn, the check's report is the one the guide quotes, and every picture the guide
# shows exists.
set -euo pipefail
screenshots=$1 check=$2 map=$3 docs=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$screenshots" --guide "$out/taken" 2>"$out/errors" ||
  { cat "$out/errors"; exit 1; }
game=$out/taken/game
"$map" --format svg "$game" >"$out/taken/map.svg"

status=0
names() { (cd "$1" && ls -p | grep -v /); }
diff <(names "$docs/guide") <(names "$out/taken") || {
  echo "docs/guide/ (<) and the pictures taken (>) differ in their names"
  status=1
}
for file in "$docs"/guide/*; do
  name=$(basename "$file")
  cmp -s "$file" "$out/taken/$name" || { echo "docs/guide/$name is not what the program shows now"; status=1; }
done
report=$("$check" "$game")
grep -qxF "$report" "$docs/guide.md" || { echo "the guide does not quote the check's report: $report"; status=1; }
for picture in $(grep -o '](guide/[^)]*)' "$docs/guide.md" | sed 's/^](//; s/)$//'); do
  [ -f "$docs/$picture" ] || { echo "the guide shows $picture, which is missing"; status=1; }
done
if ((status != 0)); then
  echo "To take the pictures again: fablewright-screenshots --guide DIR, then copy DIR/*.png to"
  echo "docs/guide/ and draw DIR/game with fablewright-map --format svg into docs/guide/map.svg."
fi
exit "$status"
