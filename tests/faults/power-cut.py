#!/usr/bin/env python3
# Works out every state a power cut could leave the game's folder in from the strace of an
# import merge, and checks each one against what power-cut.sh allows.
# Usage: power-cut.py TRACE FOLDER IMPORT_NAME NEW_FILE_SIZE
import os
import re
import sys

CALL = re.compile(r'^(?:\d+\s+)?(\w+)\((.*)\)\s+=\s+(-?\d+)(?:<([^>]*)>)?')
FD_PATH = re.compile(r'^\d+<([^>]*)>')
QUOTED = re.compile(r'"([^"]*)"')


class Inode:
    def __init__(self, label, size, synced):
        self.label, self.size, self.synced = label, size, synced


class Folder:
    """The folder's names as the running program sees them (current), as they are on the
    disk after the last sync of the folder (durable), and the directory changes between."""

    def __init__(self, path, import_name):
        self.path = path
        self.old = Inode('old', -1, -1)  # complete and on the disk before the run
        self.durable = {'JACKET.DWG': self.old, import_name: Inode('import', -2, -2)}
        self.current = dict(self.durable)
        self.pending = []  # directory changes since the folder was last synced, in order

    def inside(self, path):
        return os.path.dirname(os.path.normpath(path)) == self.path

    def create(self, path, args):
        entry = name_of(path)
        if entry not in self.current or 'O_TRUNC' in args or 'O_EXCL' in args:
            node = Inode('new:' + entry, 0, 0)
            self.current[entry] = node
            self.pending.append(('link', entry, node))

    def sync(self, target):
        if os.path.normpath(target) == self.path:
            self.durable.clear()
            self.durable.update(self.current)
            self.pending.clear()
        elif self.inside(target):
            node = self.current[name_of(target)]
            node.synced = node.size

    def rename(self, args):
        paths = QUOTED.findall(args)
        source, dest = name_of(paths[0]), name_of(paths[1])
        node = self.current.pop(source)
        self.current[dest] = node
        self.pending.append(('rename', source, dest, node))

    def unlink(self, args):
        entry = name_of(QUOTED.findall(args)[0])
        self.current.pop(entry, None)
        self.pending.append(('unlink', entry))

    # Applies one traced call; False for a call that changes nothing here.
    def apply_call(self, name, args, result, result_path):
        fd = FD_PATH.match(args)
        target = fd.group(1) if fd else None
        if name == 'openat' and result_path and self.inside(result_path) and 'O_CREAT' in args:
            self.create(result_path, args)
        elif name in ('write', 'pwrite64') and target and self.inside(target):
            self.current[name_of(target)].size += result
        elif name in ('fsync', 'fdatasync') and target:
            self.sync(target)
        elif name in ('rename', 'renameat', 'renameat2'):
            self.rename(args)
        elif name in ('unlink', 'unlinkat'):
            self.unlink(args)
        else:
            return False
        return True


def name_of(path):
    return os.path.basename(os.path.normpath(path))


# After each file operation: (step, durable names, pending changes).
def read_states(trace, folder):
    states = []
    step = 0
    with open(trace) as lines:
        for line in lines:
            m = CALL.match(line)
            if not m or int(m.group(3)) < 0:
                continue
            step += 1
            if folder.apply_call(m.group(1), m.group(2), int(m.group(3)), m.group(4)):
                states.append((step, dict(folder.durable), list(folder.pending)))
    return states


def apply_change(names, change):
    names = dict(names)
    if change[0] == 'link':
        names[change[1]] = change[2]
    elif change[0] == 'rename':
        names.pop(change[1], None)
        names[change[2]] = change[3]
    else:
        names.pop(change[1], None)
    return names


# The disk after any prefix of the pending changes reached it; the faults found.
def check_states(states, old, import_name, new_size):
    checked = 0
    bad = []
    for step, names, changes in states:
        for reached in range(len(changes) + 1):
            disk = names
            for change in changes[:reached]:
                disk = apply_change(disk, change)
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
    return checked, bad


def main(trace, folder_path, import_name, new_size):
    folder = Folder(folder_path, import_name)
    states = read_states(trace, folder)
    if not states:
        print('FAIL: the trace shows no file operation of the merge')
        return 1
    checked, bad = check_states(states, folder.old, import_name, int(new_size))
    for line in bad[:10]:
        print('FAIL:', line)
    print(f'{checked} power-cut states of {len(states)} file operations checked')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:5]))
