# Shared by the install tests (sourced, not run). The sourcing script passes its own
# arguments: SOURCE_DIR BUILD_DIR.
source "$(dirname "${BASH_SOURCE[0]}")/../support/ShellTest.bash" "$2" install-tests
SOURCE_DIR=$(realpath "$1")
APP_ID=org.garmentia.garmentia
VERSION=$(sed -n 's/^project(Garmentia VERSION \([0-9.]*\).*/\1/p' "$SOURCE_DIR/CMakeLists.txt")

# What `make package` runs, with the package and its working files kept in this test's
# folder; PACKAGE names the package.
PACKAGE=""
build_package() {
    for tool in cpack dpkg-deb dpkg-shlibdeps; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    (cd "$BUILD_DIR" && cpack -G DEB -B "$WORK/cpack") >"$WORK/cpack.log" 2>&1 ||
        fail "cpack failed: $(tail -5 "$WORK/cpack.log")"
    local packages=("$WORK"/cpack/garmentia_"$VERSION"_*.deb)
    [ -f "${packages[0]}" ] || fail "no garmentia_${VERSION}_ARCH.deb: $(ls "$WORK/cpack")"
    PACKAGE=${packages[0]}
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
        echo "$prefix/games/garmentia"
        for file in "$SOURCE_DIR"/data/*; do echo "$prefix/share/garmentia/$(basename "$file")"; done
        echo "$prefix/share/applications/$APP_ID.desktop"
        echo "$prefix/share/metainfo/$APP_ID.metainfo.xml"
        echo "$prefix/share/man/man6/garmentia.6.gz"
        echo "$prefix/share/doc/garmentia/changelog.gz"
        echo "$prefix/share/doc/garmentia/copyright"
        echo "$prefix/share/doc/garmentia/screenshot.png"
        for size in 32 64 128 256; do
            echo "$prefix/share/icons/hicolor/${size}x$size/apps/$APP_ID.png"
        done
    } | sort
}

# Checks the installed tree under ROOT/PREFIX: exactly the expected files, icons of their
# sizes, the installed data unchanged, and the program stripped as Debian's packaging tools
# strip it: no symbols, no debug information, no compilers' notes.
check_installed_tree() {
    local root=$1 prefix=$2
    diff <(expected_files "$prefix") <(cd "$root" && find . -type f | sed 's|^\.||' | sort) ||
        fail "the installed files differ from the expected ones (< expected, > installed)"
    local sections
    sections=$(readelf -SW "$root$prefix/games/garmentia" | grep -oE ' \.(symtab|debug_[a-z]*|comment|note) ' |
        tr -d ' ' | tr '\n' ' ' || true)
    [ -z "$sections" ] || fail "the installed program is not stripped: it has $sections"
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
