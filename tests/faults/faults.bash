# Shared by the fault scripts (sourced, not run): a game folder made from data/ with an
# import waiting beside JACKET.DWG, and the headless run that gets that jacket and leaves.
# The sourcing script passes its own arguments: GARMENTIA_BINARY BUILD_DIR.
source "$(dirname "${BASH_SOURCE[0]}")/../support/ShellTest.bash" "$2" fault-tests
GARMENTIA=$(realpath "$1")
FAULTS_DIR=$(realpath "$(dirname "${BASH_SOURCE[0]}")")
KEPT_IN_WORK="folders"
DATA_DIR=$(realpath "$FAULTS_DIR/../../data")

# The games here run under strace, where LeakSanitizer cannot work; a sanitizer build checks
# leaks in every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

IMPORT=JACKET2A.DWG
OLD_FILE="$DATA_DIR/JACKET.DWG"
NEW_FILE="$WORK/JACKET.merged"

# Takes the G figure down, opens the jackets, gets jacket 2 (whose import is merged into
# JACKET.DWG on this first load) and leaves: the whole-game tests' script, then Esc.
{ cat "$FAULTS_DIR/../support/jacket.script"; echo "key Esc"; } >"$WORK/get.script"

make_folder() {
    rm -rf "$1"
    mkdir -p "$1"
    cp "$DATA_DIR"/* "$1"/
    printf 'Import header\r\n3,2,500,250,"Spare","Spare"\r\n-80,0,4,15,20,30,-30,-30,<END>\r\n' \
        >"$1/$IMPORT"
    cp "$1/$IMPORT" "$WORK/import.original"
}

# Runs the game in folder $1 to its end; the command before it (strace ...) is "${@:2}".
play_in() {
    local folder=$1
    shift
    (cd "$folder" && "$@" "$GARMENTIA" --headless --script "$WORK/get.script" --shots shots quiet \
        >"$folder.out" 2>&1)
}

# The state the folder was left in, as one word; fails on anything but a complete old or
# new JACKET.DWG, or an import gone before JACKET.DWG held it.
folder_state() {
    local folder=$1 jacket
    if cmp -s "$folder/JACKET.DWG" "$OLD_FILE"; then
        jacket=old
    elif cmp -s "$folder/JACKET.DWG" "$NEW_FILE"; then
        jacket=new
    else
        fail "$folder/JACKET.DWG is neither the old nor the new file"
    fi
    if [ -e "$folder/$IMPORT" ]; then
        cmp -s "$folder/$IMPORT" "$WORK/import.original" || fail "$folder/$IMPORT was changed"
        echo "$jacket+import"
    else
        [ "$jacket" = new ] || fail "$folder/$IMPORT was deleted while JACKET.DWG is the old file"
        echo "$jacket"
    fi
}

# The reference: a run without faults merges the import and deletes it.
make_folder "$WORK/reference"
play_in "$WORK/reference" || fail "the reference run failed: $(cat "$WORK/reference.out")"
[ -e "$WORK/reference/$IMPORT" ] && fail "the reference run kept the import"
cp "$WORK/reference/JACKET.DWG" "$NEW_FILE"
cmp -s "$NEW_FILE" "$OLD_FILE" && fail "the reference run did not change JACKET.DWG"
true
