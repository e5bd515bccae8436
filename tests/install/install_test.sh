#!/usr/bin/env bash
# install_test.sh BUILD_DIR VERSION PROGRAM...: installs the build into a scratch prefix and
# fails unless exactly the expected files landed, each program runs from there, and the desktop
# entry and the AppStream description pass their validators.
set -euo pipefail
build=$1 version=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=io.github.fablewright.Fablewright
expected=(share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 22 24 32 48 64 128 256; do
  expected+=(share/icons/hicolor/${size}x$size/apps/$id.png)
done
for program in "$@"; do
  expected+=(bin/$program share/man/man1/$program.1)
done

cd "$prefix"
diff <(printf '%s\n' "${expected[@]}" | sort) <(find . -type f -printf '%P\n' | sort) ||
  { echo "the installed files differ from the expected ones (< expected, > installed)"; exit 1; }
for program in "$@"; do
  [ "$(bin/$program --version)" = "$program $version" ] || { echo "bin/$program --version"; exit 1; }
  grep -q "^$program \\\\- " share/man/man1/$program.1 || { echo "$program.1 has no NAME line"; exit 1; }
  grep -q 'Exit status' share/man/man1/$program.1 || { echo "$program.1 has no exit statuses"; exit 1; }
done
for size in 16 256; do
  file=share/icons/hicolor/${size}x$size/apps/$id.png
  [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || { echo "$file is no PNG"; exit 1; }
done
desktop-file-validate share/applications/$id.desktop
appstreamcli validate --pedantic --no-net share/metainfo/$id.metainfo.xml >/dev/null ||
  { appstreamcli validate --pedantic --no-net share/metainfo/$id.metainfo.xml; exit 1; }
