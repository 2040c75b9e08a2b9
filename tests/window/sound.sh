#!/usr/bin/env bash
# What the sound device plays is the run's sound timeline without a click: recorded with
# SDL's disk driver, every tone lasts exactly as long as in the run's own WAV file, in the
# same order. The device's clock drifts against the game's (the disk driver's more than
# any real card's); taking up the drift may change silences, never a sounding stretch. Only
# a device stalled for over half a second (a machine too busy to feed it, as under the
# sanitizer with every core taken) jumps over sound: one tone may then come short, no more.
source "$(dirname "$0")/session.bash" "$@"
command -v sox >/dev/null || skip "sox is not installed"

start_xvfb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/device.raw"
start_game --wav "$WORK/run.wav"
sleep 8
kill -TERM "$GAME_PID"
expect_exit 0 10
[ -s "$WORK/device.raw" ] || fail "the disk sound device recorded nothing"

stretches="$TESTS_DIR/sound-stretches.awk"
sox -t f32 -r 44100 -c 1 "$WORK/device.raw" -t dat - | awk -f "$stretches" >"$WORK/device.stretches"
sox "$WORK/run.wav" -t dat - | awk -f "$stretches" >"$WORK/run.stretches"
if ! [ -s "$WORK/run.stretches" ]; then
    skip "the scene plays no sound yet"
fi
# The last recorded stretch may be cut short by the end of the run.
compared=$(($(wc -l <"$WORK/device.stretches") - 1))
[ "$compared" -ge 1 ] || fail "the device played no whole tone"
paste -d ' ' "$WORK/device.stretches" "$WORK/run.stretches" | head -n "$compared" |
    awk 'NF < 4 || $2 - $4 > 2 { print "stretch " NR ": device " $2 ", run " $4; bad = 1 }
         $4 - $2 > 2 { print "stretch " NR " cut short: device " $2 ", run " $4; ++short }
         END { exit bad || short > 1 }' || fail "the device's tones differ from the run's"
echo "$compared tones played as the run scheduled them"
echo "ok"
