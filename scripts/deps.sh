#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing, and says which.
set -euo pipefail
packages=(
  # compiling and testing
  g++ cmake make pkg-config python3 libgtest-dev libgmock-dev libbenchmark-dev
  # libraries
  libcli11-dev libdtl-dev libgraphviz-dev nlohmann-json3-dev qt6-base-dev libqt6svg6 libgl-dev
  # the windows' tests without a display
  fonts-liberation xvfb xauth
  # installing: manual pages, and the desktop entry's and AppStream data's validators
  help2man desktop-file-utils appstream
  git
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  echo "deps: all ${#packages[@]} packages are installed."
  exit 0
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "deps: installing ${#missing[@]} of ${#packages[@]} packages: ${missing[*]}"
echo "deps: updating the package lists"
$sudo apt-get update -qq
echo "deps: installing (this may take a few minutes)"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
echo "deps: installed ${missing[*]}"
