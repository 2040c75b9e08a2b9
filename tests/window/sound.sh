#!/usr/bin/env bash
# What the sound device plays is the run's sound timeline without a click: recorded with
# SDL's disk driver, every tone lasts exactly as long as in the run's own WAV file, at the
# same pitch, in the same order. The device's clock drifts against the game's (the disk
# driver's more than any real card's); taking up the drift may change silences, never a
# sounding stretch. Only a device stalled for over half a second (a machine too busy to
# feed it, as under the sanitizer with every core taken) jumps over sound, and only there
# may tones be cut or missing (sound-compare.awk; sound-faults.sh shows what it catches).
# Played twice: steadily, and with the game stopped for a while, so the device stalls.
source "$(dirname "$0")/session.bash" "$@"
command -v sox >/dev/null || skip "sox is not installed"

# play_and_compare NAME STOP: plays 8 s (the game stopped for STOP seconds 3 s in, as a
# machine too busy to run it would) and compares what the device played with the run.
play_and_compare() {
    local name=$1 stop=$2
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/$name.raw"
    start_game --wav "$WORK/$name.wav"
    sleep 3
    if [ "$stop" != 0 ]; then
        kill -STOP "$GAME_PID"
        sleep "$stop"
        kill -CONT "$GAME_PID"
    fi
    sleep 5
    kill -TERM "$GAME_PID"
    expect_exit 0 10
    [ -s "$WORK/$name.raw" ] || fail "$name: the disk sound device recorded nothing"
    sound_stretches -t f32 -r 44100 -c 1 "$WORK/$name.raw" >"$WORK/$name-device.stretches"
    sound_stretches "$WORK/$name.wav" >"$WORK/$name-run.stretches"
    [ -s "$WORK/$name-run.stretches" ] || skip "the scene plays no sound yet"
    echo "$name:"
    sound_matches "$WORK/$name-device.stretches" "$WORK/$name-run.stretches" ||
        fail "$name: the device's tones differ from the run's"
}

start_xvfb
play_and_compare steady 0
play_and_compare stopped 1.5
echo "ok"
