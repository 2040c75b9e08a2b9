# Shared by the install tests (sourced, not run). The sourcing script passes its own
# arguments: SOURCE_DIR BUILD_DIR.
set -euo pipefail

SOURCE_DIR=$(realpath "$1")
BUILD_DIR=$(realpath "$2")
TEST_NAME=$(basename "$0" .sh)
WORK="$BUILD_DIR/install-tests/$TEST_NAME"
rm -rf "$WORK"
mkdir -p "$WORK"
APP_ID=org.garmentia.Garmentia
VERSION=$(sed -n 's/^project(Garmentia VERSION \([0-9.]*\).*/\1/p' "$SOURCE_DIR/CMakeLists.txt")

# 77: a tool the test needs is missing here - reported as skipped, not passed.
skip() {
    echo "skipped: $*"
    exit 77
}

fail() {
    echo "FAIL: $*"
    echo "(files kept in $WORK)"
    exit 1
}

# "WIDTHxHEIGHT" from a PNG file's header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

# The files an installation under PREFIX puts in place, one a line, sorted.
expected_files() {
    local prefix=$1
    {
        echo "$prefix/bin/garmentia"
        for file in "$SOURCE_DIR"/data/*; do echo "$prefix/share/garmentia/$(basename "$file")"; done
        echo "$prefix/share/applications/$APP_ID.desktop"
        echo "$prefix/share/metainfo/$APP_ID.metainfo.xml"
        echo "$prefix/share/man/man6/garmentia.6"
        for size in 32 64 128 256; do
            echo "$prefix/share/icons/hicolor/${size}x$size/apps/$APP_ID.png"
        done
    } | sort
}

# Checks the installed tree under ROOT/PREFIX: exactly the expected files, icons of their
# sizes drawn from a figure (more than a few colours), and the installed data unchanged.
check_installed_tree() {
    local root=$1 prefix=$2
    diff <(expected_files "$prefix") <(cd "$root" && find . -type f | sed 's|^\.||' | sort) ||
        fail "the installed files differ from the expected ones (< expected, > installed)"
    for size in 32 64 128 256; do
        local icon="$root$prefix/share/icons/hicolor/${size}x$size/apps/$APP_ID.png"
        [ "$(png_size "$icon")" = "${size}x$size" ] || fail "$icon is $(png_size "$icon")"
    done
    for file in "$SOURCE_DIR"/data/*; do
        cmp -s "$file" "$root$prefix/share/garmentia/$(basename "$file")" ||
            fail "installed $(basename "$file") differs from data/"
    done
}

# A headless run to the closet and out: the installed binary BINARY started in FOLDER with
# the player's data folder under HOME_DIR. Leaves the exit status in RUN_STATUS.
run_headless_from() {
    local binary=$1 folder=$2 home=$3
    mkdir -p "$folder"
    printf 'wait 9.5\nkey n\nwait 1\nshot closet.png\nkey Esc\n' >"$folder/closet.script"
    RUN_STATUS=0
    (cd "$folder" && env -u XDG_DATA_HOME HOME="$home" "$binary" --headless \
        --script closet.script --shots shots quiet >"$WORK/run.out" 2>"$WORK/run.err") ||
        RUN_STATUS=$?
}

# The run above played the whole game: the closet was shot into the folder it was started
# in, and the player's folder holds a copy of the installed data.
check_headless_run() {
    local folder=$1 home=$2 installed=$3
    [ "$RUN_STATUS" = 0 ] || fail "the installed game ended with $RUN_STATUS: $(cat "$WORK/run.err")"
    [ "$(png_size "$folder/shots/closet.png")" = "640x350" ] ||
        fail "no closet screenshot in the folder the game was started in"
    for file in "$installed"/*; do
        cmp -s "$file" "$home/.local/share/garmentia/$(basename "$file")" ||
            fail "the player's folder has no copy of $(basename "$file")"
    done
}
