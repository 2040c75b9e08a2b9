#!/usr/bin/env bash
# A power cut during an import merge, at every moment of it: the merge's file operations are
# traced, and every state the disk could be left in is worked out from the trace. Data
# written but not yet synced is dropped; directory changes not yet synced may each have
# reached the disk or not, in order (any prefix of them). In every such state JACKET.DWG
# must be the old or the new complete file, and the import must still be there unless
# JACKET.DWG is the new file.
source "$(dirname "$0")/faults.bash" "$@"
command -v strace >/dev/null || skip "strace is not installed"
command -v python3 >/dev/null || skip "python3 is not installed"
strace -o /dev/null true 2>/dev/null || skip "strace may not trace here"

make_folder "$WORK/traced"
play_in "$WORK/traced" strace --seccomp-bpf -f -y -s 0 -o "$WORK/merge.trace" \
    -e trace=openat,write,pwrite64,fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat,ftruncate,truncate
[ "$(folder_state "$WORK/traced")" = new ] || fail "the traced run did not merge"

python3 "$FAULTS_DIR/power-cut.py" "$WORK/merge.trace" "$(realpath "$WORK/traced")" "$IMPORT" \
    "$(stat -c %s "$NEW_FILE")"
echo "ok"
