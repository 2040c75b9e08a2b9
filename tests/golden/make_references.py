#!/usr/bin/env python3
"""Makes the golden runs' references: plays each script of tests/golden/ with the binary
given and keeps its shots in reference/NAME/ and its summary in reference/NAME.txt.

The references hold the game's behaviour fixed: the ctest case golden.runs fails on any
change to a shot's pixels, to the sound's samples, to the files a run writes or to its exit
status. Run this only when a change of behaviour is intended, with a binary built from that
change, look at every shot that changed before committing them with it, and name the change
in the commit:

    tests/golden/make_references.py build/garmentia             # every script
    tests/golden/make_references.py build/garmentia artist      # artist.script only

A new script needs its references made once in the same way; look at its shots, for a
script plays on whether or not the game did what its comments say. What trips one up:
the game reads only the last key waiting, so movement keys want a short wait between them;
a click at the moment of a mouse move may land where the pointer was (wait 0.2 s between);
a flashed message lasts about 5 s and takes the first key given meanwhile.
"""

import argparse
import shutil
import sys
import tempfile
from pathlib import Path

import golden_runs


def make_reference(binary, script, work):
    outcome = golden_runs.play(binary, script, work / script.stem)
    names = golden_runs.shot_names(outcome.shots_dir)
    if not names:
        raise golden_runs.RunError(f"{script.name} took no shot: a reference needs one")
    shots = golden_runs.REFERENCE_DIR / script.stem
    shutil.rmtree(shots, ignore_errors=True)
    shots.mkdir(parents=True)
    for name in names:
        shutil.copyfile(outcome.shots_dir / name, shots / name)
    (golden_runs.REFERENCE_DIR / f"{script.stem}.txt").write_text(outcome.summary)
    print(f"{script.stem}: {len(names)} shot(s), " + outcome.summary.splitlines()[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary", help="the garmentia binary whose behaviour is the reference")
    parser.add_argument("names", nargs="*", help="scripts to redo (default: all)")
    arguments = parser.parse_args()
    try:
        with tempfile.TemporaryDirectory(prefix="golden-references-") as work:
            for script in golden_runs.scripts(arguments.names):
                make_reference(arguments.binary, script, Path(work))
    except golden_runs.RunError as error:
        print(f"make_references: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
