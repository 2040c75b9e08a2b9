#!/usr/bin/env bash
# Two games in one folder, the first on a disk that holds every fsync (as an SD card may):
# while its rewrite of JACKET.DWG waits on the disk, a second import arrives and a second
# game merges it. No import may be lost: once both games have ended, both drawings are in
# JACKET.DWG and both imports are gone, and both games ended well.
source "$(dirname "$0")/faults.bash" "$@"
command -v strace >/dev/null || skip "strace is not installed"
strace -o /dev/null true 2>/dev/null || skip "strace may not trace here"

ROUNDS=${ROUNDS:-3}
HOLD=${HOLD:-2s}
SECOND=JACKET5A.DWG

# Runs the game in folder $1, its output in $1.$2 ("${@:3}" goes before it, as in play_in).
run_game() {
    local folder=$1 tag=$2
    shift 2
    (cd "$folder" && "$@" "$GARMENTIA" --headless --script "$WORK/get.script" \
        --shots "shots-$tag" quiet >"$folder.$tag" 2>&1)
}

# Waits (sleeping) until the first game has begun its rewrite: its temporary is there.
wait_for_rewrite() {
    local folder=$1 game=$2
    for _ in $(seq 3000); do
        compgen -G "$folder/.JACKET.DWG.new-*" >/dev/null && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.02
    done
    return 1
}

for round in $(seq "$ROUNDS"); do
    folder="$WORK/round$round"
    make_folder "$folder"
    run_game "$folder" first strace -f -o /dev/null -e trace=fsync \
        -e inject=fsync:delay_enter="$HOLD" &
    first=$!
    wait_for_rewrite "$folder" "$first" ||
        fail "round $round: the first game never began its rewrite: $(cat "$folder.first")"
    sed 's/Import header/Second import/' "$WORK/import.original" >"$folder/$SECOND"
    started=$(date +%s%N)
    run_game "$folder" second || fail "round $round: the second game failed: $(cat "$folder.second")"
    second_ms=$((($(date +%s%N) - started) / 1000000))
    wait "$first" || fail "round $round: the first game failed: $(cat "$folder.first")"
    for import in "$IMPORT" "$SECOND"; do
        [ -e "$folder/$import" ] && fail "round $round: $import was not merged"
        grep -q "\"$import\"" "$folder/JACKET.DWG" ||
            fail "round $round: $import is gone and its drawing is not in JACKET.DWG"
    done
    echo "round $round: the second game waited for the first and took ${second_ms} ms"
    rm -rf "$folder" "$folder.first" "$folder.second"
done
echo "$ROUNDS rounds with fsync held $HOLD, no import lost"
echo "ok"
