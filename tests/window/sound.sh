#!/usr/bin/env bash
# What the sound device plays is the run's sound timeline without a click: recorded with
# SDL's disk driver, every tone lasts exactly as long as in the run's own WAV file, at the
# same pitch, in the same order. The device's clock drifts against the game's (the disk
# driver's more than any real card's); taking up the drift may change silences, never a
# sounding stretch. Only a device stalled for over half a second (a machine too busy to
# feed it, as under the sanitizer with every core taken) jumps over sound, and only there
# may tones be cut or missing (sound-compare.awk; sound-faults.sh shows what it catches).
source "$(dirname "$0")/session.bash" "$@"
command -v sox >/dev/null || skip "sox is not installed"

start_xvfb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/device.raw"
start_game --wav "$WORK/run.wav"
sleep 8
kill -TERM "$GAME_PID"
expect_exit 0 10
[ -s "$WORK/device.raw" ] || fail "the disk sound device recorded nothing"

sound_stretches -t f32 -r 44100 -c 1 "$WORK/device.raw" >"$WORK/device.stretches"
sound_stretches "$WORK/run.wav" >"$WORK/run.stretches"
if ! [ -s "$WORK/run.stretches" ]; then
    skip "the scene plays no sound yet"
fi
sound_matches "$WORK/device.stretches" "$WORK/run.stretches" || fail "the device's tones differ from the run's"
echo "ok"
