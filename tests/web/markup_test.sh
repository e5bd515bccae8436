#!/usr/bin/env bash
# markup_test.sh EXPORT IMPORT RELEASE SAMPLE WORK NODE_DIR: the sample with markup in its opening
# message, and in the page's title, author and blurb, released and opened: the page must show the
# characters and run none of it.
set -euo pipefail
export_tool=$1 import_tool=$2 release=$3 sample=$4 work=$5 node_dir=$6
rm -rf "$work"
mkdir -p "$work"
payload='<script>window.fwInjected=1<\/script> \&amp; <img src=x onerror=\\"window.fwInjected=2\\">'
"$export_tool" "$sample" | sed "s|A very short adventure for a stormy night|$payload|" >"$work/game.txt"
grep -q 'fwInjected' "$work/game.txt"
"$import_tool" "$work/game.txt" "$work/project" >/dev/null
"$release" "$work/project" -o "$work/page.html" --title '<b>Storm & Light</b>' \
  --author '<i>Ann & "Bo"</i>' --blurb '<script>window.fwInjected=3</script>'
node "$node_dir/markup_page_test.mjs" "$work/page.html" \
  '<script>window.fwInjected=1</script> &amp; <img src=x onerror="window.fwInjected=2">'
