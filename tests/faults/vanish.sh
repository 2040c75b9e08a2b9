#!/usr/bin/env bash
# Files that go away or fail under the game while it reads them. An import deleted after the
# game opened it is still read whole through the open descriptor, merged, and not missed;
# an import or JACKET.DWG whose reading fails (as a vanished file on a network share does)
# leaves JACKET.DWG old and the import in place. The game plays on to its normal end, and a
# later run without the fault completes the merge.
source "$(dirname "$0")/faults.bash" "$@"
command -v strace >/dev/null || skip "strace is not installed"
strace -o /dev/null true 2>/dev/null || skip "strace may not trace here"

# The import's reads are held back a moment; meanwhile it is deleted once the game holds it
# open.
folder="$WORK/deleted-while-open"
make_folder "$folder"
(cd "$folder" && exec strace -f -o "$WORK/held.trace" -P "$folder/$IMPORT" -e trace=openat,read \
    -e inject=read:delay_enter=300000 \
    bash -c 'echo $$ >pid; exec "$0" "$@"' "$GARMENTIA" --headless --script "$WORK/get.script" quiet \
    >"$folder.out" 2>&1) &
tracer=$!
deleted=no
for _ in $(seq 3000); do
    if [ -s "$folder/pid" ] && ls -l "/proc/$(cat "$folder/pid")/fd" 2>/dev/null | grep -q "$IMPORT"; then
        rm "$folder/$IMPORT"
        deleted=yes
        break
    fi
    kill -0 "$tracer" 2>/dev/null || break
    sleep 0.01
done
wait "$tracer" || fail "the game failed after its import was deleted: $(cat "$folder.out")"
[ "$deleted" = yes ] || fail "the game was never seen holding the import open"
[ "$(folder_state "$folder")" = new ] || fail "the import deleted while open did not reach JACKET.DWG"
echo "import deleted while open: merged"

# Reads that fail: the import's, or JACKET.DWG's.
for victim in "$IMPORT" JACKET.DWG; do
    folder="$WORK/unreadable-$victim"
    make_folder "$folder"
    play_in "$folder" strace -f -o "$folder.trace" -P "$folder/$victim" -e trace=openat,read \
        -e inject=read:error=EIO ||
        fail "the game failed when $victim could not be read: $(cat "$folder.out")"
    grep -q "EIO.*(INJECTED)" "$folder.trace" || fail "no read of $victim failed"
    [ "$(folder_state "$folder")" = old+import ] || fail "$victim unreadable: JACKET.DWG or the import changed"
    play_in "$folder" || fail "the run after the failed read failed"
    [ "$(folder_state "$folder")" = new ] || fail "the run after the failed read did not merge"
    echo "$victim unreadable: JACKET.DWG and the import kept, merged by the next run"
done
echo "ok"
