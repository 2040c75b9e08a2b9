#!/usr/bin/env bash
# While the main loop waits for a key in the closet it sleeps between looks at the desktop:
# under 3% of one core over 10 s. A request to quit (what the window's close button sends; a bare X server
# has no window manager to press it, so the test sends SIGTERM, which the game takes as the
# same request) ends the game at once with status 0, through the normal end: the
# sound file of the run is written.
source "$(dirname "$0")/session.bash" "$@"

start_xvfb
start_game --wav "$WORK/run.wav"
play_to_the_closet
percent=$(cpu_percent 10)
echo "idle: $percent% of one core"
awk -v p="$percent" 'BEGIN { exit !(p < 3) }' || fail "idle CPU $percent% is not under 3%"

kill -TERM "$GAME_PID"
expect_exit 0 10
[ -s "$WORK/run.wav" ] || fail "the run's sound file was not written"
echo "ok"
