"""One golden run: a script of tests/golden/ played by a game binary, headless, in a fresh
folder holding a copy of data/, and the summary of what came out beside the shots.

A script may start with lines that set its run up (the game takes them as comments):
    # run: WORDS...    options and words after `--headless --script FILE`
    # add: PATH        a file of tests/golden/files/ put into the game folder (under its own
                       name, over the data file of that name if there is one)

The summary is a few lines of text, the same for the same behaviour:
    exit STATUS
    error LINE              each line the run wrote to standard error
    samples COUNT           the sound's samples in the WAV file
    sound SHA256            of the sample bytes only, so a header change does not count
    file NAME SHA256        each file of the folder the run wrote or made
    file NAME removed       each file of the folder the run deleted
"""

import hashlib
import os
import shutil
import struct
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

GOLDEN_DIR = Path(__file__).resolve().parent
DATA_DIR = GOLDEN_DIR.parents[1] / "data"
FILES_DIR = GOLDEN_DIR / "files"
REFERENCE_DIR = GOLDEN_DIR / "reference"
# A run is a few virtual minutes; far longer than this is a game that no longer ends.
RUN_TIMEOUT_SECONDS = 120


class RunError(Exception):
    pass


@dataclass
class Setup:
    words: list = field(default_factory=list)
    added: list = field(default_factory=list)


@dataclass
class Outcome:
    summary: str
    shots_dir: Path
    wav: Path


def scripts(names=()):
    found = {path.stem: path for path in sorted(GOLDEN_DIR.glob("*.script"))}
    missing = [name for name in names if name not in found]
    if missing:
        raise RunError("no such script: " + ", ".join(missing))
    return [found[name] for name in names] if names else list(found.values())


def read_setup(script):
    setup = Setup()
    for line in script.read_text().splitlines():
        if line.startswith("# run:"):
            setup.words += line[len("# run:"):].split()
        elif line.startswith("# add:"):
            setup.added.append(line[len("# add:"):].strip())
    return setup


def _hash_files(folder):
    return {path.name: hashlib.sha256(path.read_bytes()).hexdigest()
            for path in folder.iterdir() if path.is_file()}


def _wav_samples(path):
    """The sample bytes of the data chunk and the bytes a sample takes."""
    data = path.read_bytes()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise RunError(f"{path} is not a WAV file")
    at, block = 12, 0
    while at + 8 <= len(data):
        kind, size = struct.unpack("<4sI", data[at:at + 8])
        if kind == b"fmt ":
            block = struct.unpack("<H", data[at + 20:at + 22])[0]
        elif kind == b"data":
            body = data[at + 8:at + 8 + size]
            if len(body) != size or block == 0:
                raise RunError(f"{path}: a data chunk of {size} bytes without its format "
                               f"or cut short ({len(body)} bytes)")
            return body, block
        at += 8 + size + (size & 1)
    raise RunError(f"{path} has no data chunk")


def _summarise(status, errors, wav, before, after):
    lines = [f"exit {status}"]
    lines += [f"error {line}" for line in errors.splitlines()]
    samples, block = _wav_samples(wav)
    lines.append(f"samples {len(samples) // block}")
    lines.append(f"sound {hashlib.sha256(samples).hexdigest()}")
    for name in sorted(set(before) | set(after)):
        if name not in after:
            lines.append(f"file {name} removed")
        elif before.get(name) != after[name]:
            lines.append(f"file {name} {after[name]}")
    return "\n".join(lines) + "\n"


def _fill_game_folder(game, setup):
    shutil.copytree(DATA_DIR, game)
    for name in setup.added:
        source = FILES_DIR / name
        if not source.is_file():
            raise RunError(f"no file {source} to add")
        shutil.copyfile(source, game / source.name)


def play(binary, script, folder):
    """Plays `script` in `folder` (made empty first): the game plays in folder/game, the
    shots go to folder/shots and the sound to folder/run.wav, outside the game's files."""
    shutil.rmtree(folder, ignore_errors=True)
    game, shots, wav = folder / "game", folder / "shots", folder / "run.wav"
    setup = read_setup(script)
    _fill_game_folder(game, setup)
    before = _hash_files(game)
    # Nothing of the person running the tests is read or written: not their data folder,
    # their window settings or their display.
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME"):
        env[name] = str(folder / "home" / name)
    command = [str(Path(binary).resolve()), "--headless", "--script", str(script),
               "--shots", "../shots", "--wav", "../run.wav", *setup.words]
    try:
        run = subprocess.run(command, cwd=game, env=env, capture_output=True, text=True,
                             timeout=RUN_TIMEOUT_SECONDS, check=False)
    except subprocess.TimeoutExpired:
        raise RunError(f"{script.name} still ran after {RUN_TIMEOUT_SECONDS} s") from None
    if not wav.is_file():
        raise RunError(f"{script.name} wrote no sound file; standard error: {run.stderr}")
    summary = _summarise(run.returncode, run.stderr, wav, before, _hash_files(game))
    return Outcome(summary, shots, wav)


def shot_names(folder):
    return sorted(path.name for path in folder.glob("*.png")) if folder.is_dir() else []
