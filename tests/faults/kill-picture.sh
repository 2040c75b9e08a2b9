#!/usr/bin/env bash
# SIGKILL on entering each file operation of the picture key's save, and at random moments
# of the run: after each, the pictures folder holds no picture or the whole one, never a cut
# or empty file under a picture's name; the next run's save clears what the killed one left.
source "$(dirname "$0")/faults.bash" "$@"
command -v strace >/dev/null || skip "strace is not installed"
strace -o /dev/null true 2>/dev/null || skip "strace may not trace here"

RANDOM_ROUNDS=${RANDOM_ROUNDS:-10}
FILE_CALLS=openat,write,fsync,link,linkat,rename,unlink,close
printf 'wait 9.5\nkey n\nwait 1\nkey F12\nwait 1\nkey Esc\n' >"$WORK/picture.script"

# Plays the picture script in game folder $1, its pictures in $1/pictures; "${@:2}" runs
# before it.
save_in() {
    local folder=$1
    shift
    (cd "$folder" && "$@" "$GARMENTIA" --headless --script "$WORK/picture.script" \
        --shots pictures quiet >"$folder.out" 2>&1)
}

make_folder "$WORK/whole"
save_in "$WORK/whole" strace --seccomp-bpf -f -o "$WORK/whole.trace" -e trace=$FILE_CALLS ||
    fail "the traced run failed: $(cat "$WORK/whole.out")"
pictures=("$WORK"/whole/pictures/Garmentia-*.png)
[ ${#pictures[@]} = 1 ] && [ -s "${pictures[0]}" ] || fail "the run saved no picture"
PICTURE=$(basename "${pictures[0]}")
cp "${pictures[0]}" "$WORK/picture.whole"
awk '
    match($0, /^[0-9]+ +[a-z0-9]+\(/) {
        name = $2; sub(/\(.*/, "", name); n[name]++
        if (index($0, "/.Garmentia-") && name == "openat") inside = 1
        if (inside) print name ":" n[name]
        if (inside && name == "unlink" && index($0, "/.Garmentia-")) exit
    }' "$WORK/whole.trace" >"$WORK/save.calls"
[ "$(wc -l <"$WORK/save.calls")" -ge 4 ] || fail "the trace shows no save (see $WORK/whole.trace)"
echo "the save makes these file operations: $(tr '\n' ' ' <"$WORK/save.calls")"

# Sets STATE to "none" or "whole"; fails on anything else under a picture's name.
read_pictures_state() {
    local name
    STATE=none
    for name in "$1"/pictures/*.png; do
        [ -e "$name" ] || continue
        [ "$(basename "$name")" = "$PICTURE" ] || fail "an unexpected picture $name"
        cmp -s "$name" "$WORK/picture.whole" || fail "$name is not the whole picture"
        STATE=whole
    done
}

declare -A outcomes=()
check_round() {
    local folder=$1
    read_pictures_state "$folder"
    outcomes[$STATE]=$((${outcomes[$STATE]:-0} + 1))
    # Another save in the same folder: a whole picture beside the first, and no temporary.
    rm -f "$folder.out"
    save_in "$folder" || fail "the run after the kill in $folder failed: $(cat "$folder.out")"
    ls -A "$folder/pictures" | grep -q '^\.' && fail "a temporary stayed in $folder/pictures"
    for name in "$folder"/pictures/*.png; do
        cmp -s "$name" "$WORK/picture.whole" || fail "$name is not the whole picture"
    done
    rm -rf "$folder" "$folder.out"
}

round=0
while read -r call; do
    round=$((round + 1))
    make_folder "$WORK/cut$round"
    { save_in "$WORK/cut$round" strace -f -o /dev/null -e trace="${call%%:*}" \
        -e inject="${call%%:*}:signal=SIGKILL:when=${call##*:}"; } 2>/dev/null || true
    check_round "$WORK/cut$round"
done <"$WORK/save.calls"

# Kills from outside, at moments spread over the run.
make_folder "$WORK/timed"
run_ns=$( { time -p save_in "$WORK/timed"; } 2>&1 | awk '/^real/ { printf "%d", $2 * 1e9 }')
rm -rf "$WORK/timed" "$WORK/timed.out"
for round in $(seq "$RANDOM_ROUNDS"); do
    make_folder "$WORK/kill$round"
    (cd "$WORK/kill$round" && exec "$GARMENTIA" --headless --script "$WORK/picture.script" \
        --shots pictures quiet >/dev/null 2>&1) &
    game=$!
    sleep "$(awk -v r="$round" -v n="$RANDOM_ROUNDS" -v ns="$run_ns" \
        'BEGIN { printf "%.4f", ns / 1e9 * r / (n + 1) }')"
    kill -9 "$game" 2>/dev/null || true
    { wait "$game"; } 2>/dev/null || true
    check_round "$WORK/kill$round"
done

for state in "${!outcomes[@]}"; do echo "$state: ${outcomes[$state]}"; done | sort
[ -n "${outcomes[none]:-}" ] || fail "no kill came before the picture was in place"
[ -n "${outcomes[whole]:-}" ] || fail "no kill came after the picture was in place"
echo "ok"
