#!/usr/bin/env bash
# The window sound test's comparison (sound-compare.awk) against recordings made from the
# run's own WAV file as a device would play them, right or wrong, in a table: what drift and
# a stalled device do passes (silences shifted, half a second or more of the timeline jumped
# over, in a tone or a silence, once or twice); a tone cut short, one played longer, one
# missing and one at another pitch fail, and so does a cut tone after a stall elsewhere.
source "$(dirname "$0")/session.bash" "$@"
command -v sox >/dev/null || skip "sox is not installed"

printf 'wait 8\nend\n' >"$WORK/run.script"
(cd "$DATA_DIR" && "$GARMENTIA" --headless --script "$WORK/run.script" --wav "$WORK/run.wav" \
    >/dev/null 2>"$WORK/headless.err") || fail "the headless run failed"
sound_stretches "$WORK/run.wav" >"$WORK/run.stretches"
[ "$(wc -l <"$WORK/run.stretches")" -ge 30 ] || fail "the run plays too few tones to compare"

# record NAME EDITS...: the run's samples as the disk device writes them (32-bit floats),
# changed by each EDIT, "KIND:STRETCH" (counted from 1; each on the stretches as the run
# has them, applied from the last one back):
#   drift   400 samples more silence before the stretch, 300 less after it
#   stall   0.6 s of the timeline jumped over from the middle of the stretch on
#   gap     0.6 s jumped over from the silence after the stretch on
#   short   200 samples cut out of its middle     long    200 of its samples played twice
#   missing the stretch silent                    pitch   the stretch at twice its pitch
record() {
    local name=$1
    shift
    python3 - "$WORK/run.wav" "$WORK/run.stretches" "$WORK/$name.raw" "$@" <<'PYTHON'
import struct, sys, wave
source, stretchFile, target, *edits = sys.argv[1:]
with wave.open(source) as run:
    frames = run.readframes(run.getnframes())
samples = [value / 32768 for value in struct.unpack(f"<{len(frames) // 2}h", frames)]
stretches = [tuple(map(int, line.split()[:2])) for line in open(stretchFile)]
jump = int(0.6 * 44100)
for edit in sorted(edits, key=lambda e: -int(e.split(":")[1])):
    kind, number = edit.split(":")
    start, length = stretches[int(number) - 1]
    end, middle = start + length, start + length // 2
    if kind == "drift":
        samples[end:end + 300] = []
        samples[start - 20:start - 20] = [0.0] * 400
    elif kind == "stall":
        samples[middle:middle + jump] = []
    elif kind == "gap":
        samples[end + 10:end + 10 + jump] = []
    elif kind == "short":
        samples[middle:middle + 200] = []
    elif kind == "long":
        samples[middle:middle] = samples[middle - 200:middle]
    elif kind == "missing":
        samples[start:end] = [0.0] * length
    elif kind == "pitch":
        samples[start:end] = [samples[start + (2 * i) % length] for i in range(length)]
open(target, "wb").write(struct.pack(f"<{len(samples)}f", *samples))
PYTHON
    sound_stretches -t f32 -r 44100 -c 1 "$WORK/$name.raw" >"$WORK/$name.stretches"
}

failures=0
while read -r name expected edits; do
    # shellcheck disable=SC2086 # the edits are words
    record "$name" $edits
    if found=$(sound_matches "$WORK/$name.stretches" "$WORK/run.stretches"); then outcome=passes; else outcome=fails; fi
    echo "$name: $outcome ($found)"
    [ "$outcome" = "$expected" ] || { echo "  ... but it should ${expected%s}"; failures=$((failures + 1)); }
done <<'CASES'
as-played       passes
drift           passes drift:6 drift:12
stall-in-tone   passes stall:10
stall-in-gap    passes gap:8
two-stalls      passes drift:4 stall:9 gap:20
tone-short      fails  short:10
tone-long       fails  long:10
tone-missing    fails  missing:10
tone-pitch      fails  pitch:14
short-after-stall fails stall:6 short:20
CASES
[ "$failures" = 0 ] || fail "$failures recordings judged wrongly"
echo "ok"
