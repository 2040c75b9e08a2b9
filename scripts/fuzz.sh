#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (fuzzer, address and undefined-behaviour
# sanitizers) in their own build folder and runs each for FUZZ_SECONDS (60) seconds, seeded
# with the drawing fixtures. Crashes are left in that folder as crash-* files.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ is not installed, so the fuzz targets are skipped (apt-get install clang)."
    exit 0
fi

BUILD=${FUZZ_BUILD:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
SANITIZERS="address,undefined"
FLAGS="-fsanitize=fuzzer-no-link,$SANITIZERS -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$FLAGS" >/dev/null
cmake --build "$BUILD" -j2 --target garmentia_test_support

status=0
for source in fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    clang++ -std=c++20 -O1 -g $FLAGS -fsanitize=fuzzer -Isrc -Itests -Ifuzz \
        "$source" "$BUILD/libgarmentia_test_support.a" "$BUILD/libgarmentia_core.a" -lpng -o "$BUILD/$name"
    corpus="$BUILD/corpus-$name"
    mkdir -p "$corpus"
    cp tests/fixtures/drawing/* "$corpus"/
    if [ "$name" = ClosetDataFuzz ]; then cp data/GARMENT.DAT "$corpus"/; fi
    echo "fuzz: running $name for $SECONDS_EACH s"
    (cd "$BUILD" && "./$name" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "corpus-$name") 2>&1 | tee "$BUILD/$name.log" | grep -E \
        "stat::number_of_executed_units|stat::peak_rss|ERROR|SUMMARY|Done" || true
    if grep -q "ERROR: \|SUMMARY: " "$BUILD/$name.log"; then status=1; fi
done
exit $status
