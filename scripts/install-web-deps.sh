#!/usr/bin/env bash
# Installs what the web build and its browser test need, only what is missing: Debian's
# emscripten (its libraries come prebuilt with it), Debian's chromium, and playwright-core
# into web/node_modules from the committed lock file.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=(emscripten chromium)
command -v npm >/dev/null || extra+=(npm)
./scripts/install-deps.sh "${extra[@]}"
if [ ! -d web/node_modules/playwright-core ] ||
    [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && npm ci --no-audit --no-fund)
fi
