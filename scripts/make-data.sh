#!/usr/bin/env bash
# Regenerates the wardrobe in data/ (palette and tiles, figures, item drawings) from the
# sources in tools/wardrobe/. Usage: scripts/make-data.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: make-data.sh BUILD_DIR}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$build" --target wardrobe
"$build/wardrobe" "$root/data"
# The pointer image file: pointers and shelf icons, the icons drawn from the figures above.
cmake --build "$build" --target pointers
"$build/pointers" "$root/data" "$root/data"
