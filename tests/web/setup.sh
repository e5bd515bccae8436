#!/usr/bin/env bash
# setup.sh SOURCE_DIR WORK_DIR: puts the page tests' scripts into WORK_DIR and installs their one
# npm package there, exactly as package-lock.json pins it (puppeteer-core, which drives the
# system's Chromium and downloads no browser).
set -euo pipefail
src=$1 work=$2
mkdir -p "$work"
cp "$src"/package.json "$src"/package-lock.json "$src"/*.mjs "$work"/
cd "$work"
if [ -d node_modules ] && cmp -s package-lock.json node_modules/.package-lock.json.installed; then
  exit 0
fi
npm ci --no-audit --no-fund --loglevel=error
cp package-lock.json node_modules/.package-lock.json.installed
