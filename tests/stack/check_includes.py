#!/usr/bin/env python3
"""Checks that no file of src/ includes a header of a folder above its own in the stack.

    check_includes.py SRC --layers platform common ... shell --backends platform/sdl platform/web

A folder may include headers of its own folder and of the folders below it in --layers.
A floor's sub-folders are part of it, unless --layers names one itself (drawing/geometry):
such a sub-floor stands below its parent, which may use it, and may not climb into its
parent's other files. Includes written with angle brackets are held to the same rules.
The backends stand beside the stack: they use platform alone, and only the top folder (the
entry points) uses them. SDL's headers belong to platform/sdl, emscripten's to platform/web.
Code of every folder is built for the page as well, whose standard library has no range
views or range algorithms: their use is reported too, since only the page's build would fail.
Prints one line per fault and exits 1 when there is any.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
FOREIGN = {"SDL": "platform/sdl", "emscripten": "platform/web"}  # by how the header starts
RANGES = re.compile(r"std::(ranges|views)::|#\s*include\s*<ranges>")


def folder_of(path, layers, backends):
    """The floor, sub-floor or backend a path under src/ (or an include path) belongs to:
    the longest of them the path lies in."""
    text = path.as_posix() if isinstance(path, pathlib.PurePath) else path
    owners = [f for f in [*layers, *backends] if text.startswith(f + "/")]
    return max(owners, key=len) if owners else None


def allowed(user, used, layers, backends):
    if user == used:
        return True
    if user in backends:
        return used == layers[0]
    if used in backends:
        return user == layers[-1]
    return layers.index(used) <= layers.index(user)


def check_file(path, relative, layers, backends):
    user = folder_of(relative, layers, backends)
    if user is None:
        return [f"{relative}: lies in no folder of the stack"]
    faults = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if RANGES.search(line) and not line.lstrip().startswith("//"):
            faults.append(f"{relative}:{number}: uses ranges, which the page's library lacks")
            continue
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, header = match.groups()
        written = f"<{header}>" if quote == "<" else f'"{header}"'
        used = folder_of(header, layers, backends)
        if quote == "<" and used is None:
            owner = next((o for prefix, o in FOREIGN.items() if header.startswith(prefix)), None)
            if owner and user != owner:
                faults.append(f"{relative}:{number}: includes {written}, which only {owner} may")
            continue
        if used is None:
            faults.append(f"{relative}:{number}: includes {written}, of no folder of the stack")
        elif not allowed(user, used, layers, backends):
            faults.append(f"{relative}:{number}: {user} includes {written} of {used}, "
                          f"which stands above it or beside it")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("src", type=pathlib.Path)
    parser.add_argument("--layers", nargs="+", required=True)
    parser.add_argument("--backends", nargs="*", default=[])
    arguments = parser.parse_args()
    files = sorted(p for p in arguments.src.rglob("*") if p.suffix in (".h", ".cpp"))
    if not files:
        print(f"no C++ files under {arguments.src}")
        return 1
    faults = []
    for path in files:
        faults += check_file(path, path.relative_to(arguments.src), arguments.layers,
                             arguments.backends)
    for fault in faults:
        print(fault)
    print(f"{len(files)} files read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
