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

python3 - "$WORK/merge.trace" "$(realpath "$WORK/traced")" "$IMPORT" "$(stat -c %s "$NEW_FILE")" <<'PY'
import os, re, sys

trace, folder, import_name, new_size = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
call = re.compile(r'^(?:\d+\s+)?(\w+)\((.*)\)\s+=\s+(-?\d+)(?:<([^>]*)>)?')
fd_path = re.compile(r'^\d+<([^>]*)>')
quoted = re.compile(r'"([^"]*)"')

class Inode:
    count = 0
    def __init__(self, label, size, synced):
        Inode.count += 1
        self.label, self.size, self.synced = label, size, synced

old = Inode('old', -1, -1)  # complete and on the disk before the run
imp = Inode('import', -2, -2)
durable = {'JACKET.DWG': old, import_name: imp}
current = dict(durable)
pending = []  # directory changes since the folder was last synced, in order
states = []   # (step, durable names, pending changes)

def inside(path):
    return os.path.dirname(os.path.normpath(path)) == folder

def name_of(path):
    return os.path.basename(os.path.normpath(path))

def record(step):
    states.append((step, dict(durable), list(pending)))

step = 0
for line in open(trace):
    m = call.match(line)
    if not m:
        continue
    name, args, result, result_path = m.group(1), m.group(2), int(m.group(3)), m.group(4)
    if result < 0:
        continue
    step += 1
    fd = fd_path.match(args)
    target = fd.group(1) if fd else None
    if name == 'openat' and result_path and inside(result_path) and 'O_CREAT' in args:
        entry = name_of(result_path)
        if entry not in current or 'O_TRUNC' in args or 'O_EXCL' in args:
            node = Inode('new:' + entry, 0, 0)
            current[entry] = node
            pending.append(('link', entry, node))
    elif name in ('write', 'pwrite64') and target and inside(target):
        current[name_of(target)].size += result
    elif name in ('fsync', 'fdatasync') and target:
        if os.path.normpath(target) == folder:
            durable.clear(); durable.update(current); pending.clear()
        elif inside(target):
            node = current[name_of(target)]
            node.synced = node.size
    elif name in ('rename', 'renameat', 'renameat2'):
        paths = [p for p in quoted.findall(args)]
        source, dest = name_of(paths[0]), name_of(paths[1])
        node = current.pop(source)
        current[dest] = node
        pending.append(('rename', source, dest, node))
    elif name in ('unlink', 'unlinkat'):
        entry = name_of(quoted.findall(args)[0])
        current.pop(entry, None)
        pending.append(('unlink', entry))
    else:
        continue
    record(step)

def apply(names, change):
    names = dict(names)
    if change[0] == 'link':
        names[change[1]] = change[2]
    elif change[0] == 'rename':
        names.pop(change[1], None)
        names[change[2]] = change[3]
    else:
        names.pop(change[1], None)
    return names

checked = 0
bad = []
for step, names, changes in states:
    for reached in range(len(changes) + 1):
        disk = names
        for change in changes[:reached]:
            disk = apply(disk, change)
        checked += 1
        jacket = disk.get('JACKET.DWG')
        if jacket is old:
            verdict = 'old'
        elif jacket is not None and jacket.synced == new_size:
            verdict = 'new'
        else:
            bad.append(f'step {step}, {reached} changes: JACKET.DWG cut or missing')
            continue
        if import_name not in disk and verdict != 'new':
            bad.append(f'step {step}, {reached} changes: import gone, JACKET.DWG old')
if not states:
    print('FAIL: the trace shows no file operation of the merge'); sys.exit(1)
for line in bad[:10]:
    print('FAIL:', line)
print(f'{checked} power-cut states of {len(states)} file operations checked')
sys.exit(1 if bad else 0)
PY
echo "ok"
