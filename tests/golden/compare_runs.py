#!/usr/bin/env python3
"""The ctest case golden.runs: plays every script of tests/golden/ with the binary under test
and compares the outcome with the references make_references.py made: each shot pixel for
pixel, the sound's sample count and hash, the files the run wrote and the exit status.

    compare_runs.py GARMENTIA BUILD_DIR [NAME...]

The runs play in a temporary folder; a run that differs is kept, with a picture of each
differing shot (differing pixels red, the rest dimmed), in BUILD_DIR/golden-runs/NAME/.
"""

import argparse
import difflib
import shutil
import sys
import tempfile
import time
from pathlib import Path

import golden_runs
from png_pixels import Picture, PngError, read_png, write_png


def _differing_pixels(reference, shot):
    return [i for i in range(shot.width * shot.height)
            if shot.rgb[3 * i:3 * i + 3] != reference.rgb[3 * i:3 * i + 3]]


def _write_difference(path, shot, differing):
    rgb = bytearray(b // 3 for b in shot.rgb)
    for i in differing:
        rgb[3 * i:3 * i + 3] = b"\xff\0\0"
    write_png(path, Picture(shot.width, shot.height, bytes(rgb)))


def compare_shot(reference_path, shot_path, difference_path):
    """What differs between the pictures of two PNG files, or None."""
    reference, shot = read_png(reference_path), read_png(shot_path)
    if (reference.width, reference.height) != (shot.width, shot.height):
        return (f"{shot.width}x{shot.height} pixels where the reference has "
                f"{reference.width}x{reference.height}")
    if reference.rgb == shot.rgb:
        return None
    differing = _differing_pixels(reference, shot)
    _write_difference(difference_path, shot, differing)
    first, size = differing[0], shot.width * shot.height
    return (f"{len(differing)} of {size} pixels differ, the first at ({first % shot.width}, "
            f"{first // shot.width}): {shot.pixel(first)} where the reference has "
            f"{reference.pixel(first)}")


def compare_shots(reference_dir, shots_dir, differences_dir):
    problems = []
    expected, taken = golden_runs.shot_names(reference_dir), golden_runs.shot_names(shots_dir)
    if not taken:
        return ["the run took no shot at all"]
    problems += [f"{name}: not taken" for name in expected if name not in taken]
    problems += [f"{name}: taken, but not in the reference" for name in taken
                 if name not in expected]
    differences_dir.mkdir(exist_ok=True)
    for name in sorted(set(expected) & set(taken)):
        difference = compare_shot(reference_dir / name, shots_dir / name,
                                  differences_dir / name.replace(".png", ".difference.png"))
        if difference:
            problems.append(f"{name}: {difference}")
    return problems


def compare_summary(reference_path, summary):
    reference = reference_path.read_text().splitlines()
    lines = difflib.unified_diff(reference, summary.splitlines(), "reference", "this run",
                                 n=0, lineterm="")
    return [f"summary: {line}" for line in lines
            if not line.startswith(("---", "+++", "@@"))]


def compare_run(binary, script, work):
    """The differences of one run from its reference; the run's folder is work/NAME."""
    reference_summary = golden_runs.REFERENCE_DIR / f"{script.stem}.txt"
    if not reference_summary.is_file():
        return [f"no reference: make it with tests/golden/make_references.py BINARY "
                f"{script.stem}"]
    outcome = golden_runs.play(binary, script, work / script.stem)
    (work / script.stem / "summary.txt").write_text(outcome.summary)
    problems = compare_summary(reference_summary, outcome.summary)
    problems += compare_shots(golden_runs.REFERENCE_DIR / script.stem, outcome.shots_dir,
                              work / script.stem / "differences")
    return problems


def stale_references(scripts):
    names = {script.stem for script in scripts}
    return sorted(path.name for path in golden_runs.REFERENCE_DIR.iterdir()
                  if path.stem not in names)


def keep_run(run_folder, kept):
    for part in ("shots", "differences", "run.wav", "summary.txt"):
        source = run_folder / part
        if source.is_dir():
            shutil.copytree(source, kept / part)
        elif source.is_file():
            shutil.copyfile(source, kept / part)


def check_run(binary, script, work, build_dir):
    """Plays and compares one script and prints the verdict; True when it matched."""
    kept = build_dir.resolve() / "golden-runs" / script.stem
    shutil.rmtree(kept, ignore_errors=True)  # what an earlier failure left is out of date
    started = time.monotonic()
    try:
        problems = compare_run(binary, script, work)
    except (golden_runs.RunError, PngError, OSError) as error:
        problems = [str(error)]
    seconds = time.monotonic() - started
    if not problems:
        print(f"{script.stem}: same as the reference ({seconds:.1f} s)")
        return True
    print(f"FAILED {script.stem} ({seconds:.1f} s):")
    for problem in problems:
        print(f"    {problem}")
    if (work / script.stem / "game").exists():
        kept.mkdir(parents=True)
        keep_run(work / script.stem, kept)
        print(f"    this run's shots, sound and summary are kept in {kept}")
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary")
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("names", nargs="*", help="scripts to play (default: all)")
    arguments = parser.parse_args()
    try:
        scripts = golden_runs.scripts(arguments.names)
    except golden_runs.RunError as error:
        print(f"compare_runs: {error}", file=sys.stderr)
        return 2
    stale = [] if arguments.names else stale_references(scripts)
    if stale:
        print("FAILED: references without a script: " + ", ".join(stale))
    with tempfile.TemporaryDirectory(prefix="golden-runs-") as work:
        passed = sum(check_run(arguments.binary, script, Path(work), arguments.build_dir)
                     for script in scripts)
    failed = len(scripts) - passed + (1 if stale else 0)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
