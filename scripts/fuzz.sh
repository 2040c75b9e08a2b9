#!/usr/bin/env bash
# Runs the libFuzzer targets of the fuzzing build (GARMENTIA_FUZZ, built by `make fuzz`) for
# FUZZ_SECONDS (60) seconds each, one after the other. Corpora start from data/, the test
# fixtures and regression inputs, and a generated drawing of more pairs than a store slot
# holds. Inputs go up to 64 KB. Crashes are left in the build folder as crash-* files;
# FUZZ_TARGETS="ScriptFuzz OptionsFuzz" runs some.
# Usage: scripts/fuzz.sh FUZZ_BUILD_DIR
set -euo pipefail
BUILD=$(realpath "${1:?usage: fuzz.sh FUZZ_BUILD_DIR}")
cd "$(dirname "$0")/.."

SECONDS_EACH=${FUZZ_SECONDS:-60}
TARGETS=${FUZZ_TARGETS:-$(cd fuzz && ls *Fuzz.cpp | sed 's/\.cpp$//')}

# Ten points to a line, as the game writes drawings.
pairs() {
    awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) {
        printf "%d,%d%s", 20 + i % 110, 30 + (i * 7) % 180, (i % 10 == 0) ? "\r\n" : "," } }'
}

# A drawing of 2100 pairs with the pen down: past the 2000 pairs of a store slot.
big_drawing() {
    printf 'Generated seed\r\n2100,2,300,300,"Spare","Long"\r\n-32,1,'
    pairs 2099
    printf '%s\r\n' '-30,-30,<END>'
}

# The closet data with 2100 more pairs in its title drawing.
big_closet_data() {
    sed 's/,-30,-30,<END>\r$//' data/GARMENT.DAT | sed '/^<\*>/d'
    pairs 2100
    printf '%s\r\n%s\r\n' '-30,-30,<END>' '<*>'
}

# Every target starts from the data, the fixtures and its own regression inputs.
seed_corpus() {
    local name=$1 corpus=$2
    local file
    for file in data/* tests/fixtures/drawing/* tests/fixtures/fuzz/"$name"/*; do
        if [ -f "$file" ]; then cp "$file" "$corpus/$(echo "$file" | tr / _)"; fi
    done
    big_drawing >"$corpus/seed-big-drawing"
    big_closet_data >"$corpus/seed-big-closet"
    { cat tests/fixtures/drawing/PURSES.DWG; printf '\xff'; big_drawing; } >"$corpus/seed-big-import"
    case $name in
    ScriptFuzz) printf 'wait 1\nkey Enter\ntype hello\nmouse 320 175\npress both\nshot a.png\nend\n' \
        >"$corpus/seed-script" ;;
    OptionsFuzz) printf -- '--headless\0--script\0play.txt\0--seed\042\0--scale\0002\0quiet' \
        >"$corpus/seed-options" ;;
    UserDirsFuzz) printf '# xdg-user-dirs\nXDG_DESKTOP_DIR="$HOME/Desktop"\nXDG_PICTURES_DIR="$HOME/Bilder"\n' \
        >"$corpus/seed-user-dirs" ;;
    esac
}

# The words each reader gives meaning, so mutations reach past its first check.
dictionary() {
    case $1 in
    ScriptFuzz) echo -dict=fuzz/dict/Script.dict ;;
    OptionsFuzz) echo -dict=fuzz/dict/Options.dict ;;
    UserDirsFuzz) echo -dict=fuzz/dict/UserDirs.dict ;;
    BitImageFuzz) ;;
    *) echo -dict=fuzz/dict/Drawing.dict ;;
    esac
}

status=0
for name in $TARGETS; do
    [ -x "$BUILD/$name" ] || { echo "fuzz: $BUILD/$name is not built"; exit 1; }
    corpus="$BUILD/corpus-$name"
    mkdir -p "$corpus"
    seed_corpus "$name" "$corpus"
    echo "fuzz: running $name for $SECONDS_EACH s"
    "$BUILD/$name" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$BUILD/" $(dictionary "$name") \
        "$corpus" 2>&1 | tee "$BUILD/$name.log" |
        grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss|ERROR|SUMMARY|Done" || true
    grep -E "^#[0-9]+[[:space:]]+DONE" "$BUILD/$name.log" | tail -1 || true
    if grep -q "ERROR: \|SUMMARY: \|broken promise" "$BUILD/$name.log"; then status=1; fi
done
exit $status
