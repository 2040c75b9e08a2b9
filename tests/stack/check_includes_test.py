#!/usr/bin/env python3
"""Proves that check_includes.py catches each kind of fault it exists for (climbing includes,
ranges the page cannot build, a sub-floor climbing into its parent), and passes a tree that
keeps the stack, sub-folders and a sub-floor included. Builds each tree in a
temporary folder.

    check_includes_test.py PATH/TO/check_includes.py
"""
import pathlib
import subprocess
import sys
import tempfile

LAYERS = ["platform", "common", "drawing/geometry", "drawing", "closet", "shell"]
BACKENDS = ["platform/sdl"]

GOOD = {
    "platform/Display.h": "#include <array>\n// Not std::ranges::find: kept as a comment.\n",
    "platform/sdl/Window.cpp": '#include <SDL.h>\n#include "platform/Display.h"\n',
    "common/State.h": '#include "platform/Display.h"\n',
    "drawing/geometry/Rows.h": '#include "common/State.h"\n#include <vector>\n',
    "drawing/geometry/Rows.cpp": '#include "drawing/geometry/Rows.h"\n',
    "drawing/Engine.cpp": '#include "common/State.h"\n#include "drawing/Engine.h"\n'
                          '#include "drawing/geometry/Rows.h"\n#include "drawing/files/Reader.h"\n',
    "drawing/Engine.h": "",
    "drawing/files/Reader.h": '#include "drawing/Engine.h"\n#include <drawing/geometry/Rows.h>\n',
    "closet/Doors.cpp": '#include "drawing/Engine.h"\n',
    "shell/Main.cpp": '#include "platform/sdl/Window.h"\n#include "closet/Doors.h"\n',
}

# Each case: the file added to the good tree, and what the checker must name.
CASES = [
    ("drawing/Stage.cpp", '#include "closet/Doors.h"\n', "drawing includes \"closet/Doors.h\""),
    ("common/Trap.cpp", '#include "shell/Main.h"\n', "common includes \"shell/Main.h\""),
    ("closet/Window.cpp", '#include "platform/sdl/Window.h"\n', "of platform/sdl"),
    ("platform/sdl/Up.cpp", '#include "common/State.h"\n', "platform/sdl includes"),
    ("drawing/Sdl.cpp", "#include <SDL2/SDL.h>\n", "which only platform/sdl may"),
    ("drawing/Stage.cpp", "#include <closet/Doors.h>\n", "drawing includes <closet/Doors.h>"),
    ("drawing/files/Up.cpp", "#include <shell/Main.h>\n", "drawing includes <shell/Main.h>"),
    ("drawing/geometry/Up.h", '#include "drawing/Engine.h"\n',
     "drawing/geometry includes \"drawing/Engine.h\" of drawing"),
    ("drawing/geometry/Files.cpp", "#include <drawing/files/Reader.h>\n",
     "drawing/geometry includes <drawing/files/Reader.h> of drawing"),
    ("common/Rows.cpp", '#include "drawing/geometry/Rows.h"\n', "of drawing/geometry"),
    ("closet/Odd.cpp", '#include "nowhere/Thing.h"\n', "of no folder of the stack"),
    ("Loose.cpp", "", "lies in no folder of the stack"),
    ("drawing/Rows.h", "#include <ranges>\n", "uses ranges"),
    ("closet/Find.cpp", "auto at = std::ranges::find(names, name);\n", "uses ranges"),
    ("drawing/Count.h", "for (int row : std::views::iota(0, 9)) {}\n", "uses ranges"),
]


def run(checker, files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        result = subprocess.run(
            [sys.executable, checker, str(root), "--layers", *LAYERS, "--backends", *BACKENDS],
            capture_output=True, text=True)
        return result.returncode, result.stdout


def main():
    checker = sys.argv[1]
    failures = 0
    status, output = run(checker, GOOD)
    if status != 0:
        print(f"FAIL the good tree: status {status}\n{output}")
        failures += 1
    for name, text, expected in CASES:
        status, output = run(checker, {**GOOD, name: text})
        if status != 1 or expected not in output:
            print(f"FAIL {name}: status {status}, wanted '{expected}' in:\n{output}")
            failures += 1
    passed = len(CASES) + 1 - failures
    print(f"{passed} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
