#!/usr/bin/env bash
# Regenerates the wardrobe in data/ (palette and tiles, figures, item drawings) and the
# closet data file GARMENT.DAT from the sources in tools/wardrobe/ and tools/closet/.
# Usage: scripts/make-data.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: make-data.sh BUILD_DIR}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$build" --target wardrobe closet
"$build/wardrobe" "$root/data"
"$build/closet" "$root/data/GARMENT.DAT"
# The pointer image file: pointers and shelf icons, the icons drawn from the figures above.
cmake --build "$build" --target pointers
"$build/pointers" "$root/data" "$root/data"
