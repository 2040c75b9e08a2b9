#!/usr/bin/env bash
# Renders contact sheets of the wardrobe (every figure bare, every garment on every figure
# of its side, one dressed figure per character), the closet and the title drawing into
# out/sheets/ for review.
# Usage: scripts/make-sheets.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: make-sheets.sh BUILD_DIR}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$build" --target sheets
"$build/sheets" "$root/data" "$root/out/sheets"
