#!/usr/bin/env bash
# SIGKILL at random moments of an import merge, in many rounds: after each, JACKET.DWG is the
# old or the new complete file and the import is still there unless JACKET.DWG holds it;
# the next run then completes the merge.
source "$(dirname "$0")/faults.bash" "$@"
command -v strace >/dev/null || skip "strace is not installed"
strace -o /dev/null true 2>/dev/null || skip "strace may not trace here"

ROUNDS=${ROUNDS:-50}
FILE_CALLS=openat,write,fsync,fdatasync,rename,unlink,close

# The merge's file operations in a traced run, each as NAME:N (the N-th call of NAME in the
# run): from the creation of the temporary to the import's unlink.
make_folder "$WORK/timing"
started=$(date +%s%N)
play_in "$WORK/timing" strace --seccomp-bpf -f -o "$WORK/timing.trace" -e trace=$FILE_CALLS ||
    fail "the traced run failed"
run_seconds=$(awk -v ns=$(($(date +%s%N) - started)) 'BEGIN { printf "%.3f", ns / 1e9 }')
awk -v import="$IMPORT" '
    match($0, /^[0-9]+ +[a-z0-9]+\(/) {
        name = $2; sub(/\(.*/, "", name); n[name]++
        if (index($0, ".JACKET.DWG.new-") && name == "openat") inside = 1
        if (inside) print name ":" n[name]
        if (inside && name == "unlink" && index($0, import)) exit
    }' "$WORK/timing.trace" >"$WORK/merge.calls"
merge_calls=$(wc -l <"$WORK/merge.calls")
[ "$merge_calls" -ge 5 ] || fail "the traced run shows no merge (see $WORK/timing.trace)"
echo "a run takes ${run_seconds}s; its merge makes $merge_calls file operations: $(tr '\n' ' ' <"$WORK/merge.calls")"

# Odd rounds: SIGKILL from outside at any moment of the run. Even rounds: SIGKILL on entering
# one of the merge's file operations, taken at random, so every step of it is cut.
killed_run() {
    local round=$1 folder=$2
    if [ $((round % 2)) = 0 ]; then
        local call
        call=$(awk -v seed="$round" 'BEGIN { srand(seed) } { calls[NR] = $0 }
            END { print calls[1 + int(rand() * NR)] }' "$WORK/merge.calls")
        { play_in "$folder" strace -f -o /dev/null -e trace="${call%%:*}" \
            -e inject="${call%%:*}:signal=SIGKILL:when=${call##*:}"; } 2>/dev/null || true
        echo "$call" >"$folder.cut"
        return
    fi
    (cd "$folder" && exec "$GARMENTIA" --headless --script "$WORK/get.script" quiet >/dev/null 2>&1) &
    local game=$!
    sleep "$(awk -v seed="$round" -v span="$run_seconds" 'BEGIN { srand(seed); printf "%.4f", rand() * span }')"
    kill -9 "$game" 2>/dev/null || true
    { wait "$game"; } 2>/dev/null || true
}

declare -A outcomes=()
for round in $(seq "$ROUNDS"); do
    folder="$WORK/round$round"
    make_folder "$folder"
    killed_run "$round" "$folder"
    state=$(folder_state "$folder")
    ls -a "$folder" | grep -q '^\.JACKET\.DWG\.new-' && state="$state+temporary"
    outcomes[$state]=$((${outcomes[$state]:-0} + 1))
    # The next run finishes what the killed one began, and clears its leftovers.
    if [ "$state" != new ]; then
        play_in "$folder" || fail "round $round: the run after the kill failed: $(cat "$folder.out")"
        [ "$(folder_state "$folder")" = new ] || fail "round $round: the next run did not complete the merge"
        ls -a "$folder" | grep -q '^\.JACKET\.DWG\.new-' && fail "round $round: a temporary file stayed"
    fi
    rm -rf "$folder" "$folder.out" "$folder.cut"
done

for state in "${!outcomes[@]}"; do echo "$state: ${outcomes[$state]}"; done | sort
# The kills must have fallen both before and after the file was replaced, or they tested little.
[ -n "${outcomes[old+import]:-}${outcomes[old+import+temporary]:-}" ] || fail "no kill came before the rename"
[ -n "${outcomes[new+import]:-}" ] || fail "no kill came between the rename and the unlink"
echo "$ROUNDS kills, no data lost"
echo "ok"
