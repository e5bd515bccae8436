#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing, and says which.
set -euo pipefail
packages=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libdtl-dev
  libgraphviz-dev nlohmann-json3-dev qt6-base-dev libqt6svg6 libgl-dev xvfb xauth git)
# The spelling: Hunspell and its US English dictionary, the default language.
packages+=(libhunspell-dev hunspell-en-us)
# The fonts of tests/windows_support/fonts.conf, the only ones the pictures and window tests see.
packages+=(fonts-dejavu-core fonts-liberation)
# The format check, and clang with libFuzzer for the fuzz targets.
packages+=(clang-format clang libclang-rt-dev)
# The test summary, the manual pages, and the desktop entry's and AppStream data's validators.
packages+=(python3 help2man desktop-file-utils appstream)
# The web player and its tests in the browser.
packages+=(emscripten node-acorn libexpected-dev chromium)
# The web page's tests install their npm package themselves; npm comes with a node that did not
# come from Debian, and from Debian otherwise.
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "deps: installing ${#missing[@]} of ${#packages[@]} packages: ${missing[*]}"
  echo "deps: updating the package lists"
  $sudo apt-get update -qq
  echo "deps: installing (this may take a few minutes)"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
  echo "deps: installed ${missing[*]}"
else
  echo "deps: all ${#packages[@]} packages are installed"
fi
