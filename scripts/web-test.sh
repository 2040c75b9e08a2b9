#!/usr/bin/env bash
# Plays the built web page in headless chromium against the headless backend's pictures.
# MODE `bench` also checks the page's speed goals (`make web-bench`); `test` only reports them.
# Usage: scripts/web-test.sh NATIVE_BUILD_DIR WEB_BUILD_DIR [test|bench]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native_build="${1:-build}"
web_build="${2:-build-web}"
mode="${3:-test}"
shots="$root/${web_build}-shots"
rm -rf "$shots"
node "$root/web/web-test.mjs" "$native_build/garmentia" "$web_build/page" "$shots" "$mode"
echo "browser and headless pictures: $shots"
