#!/usr/bin/env bash
# The window starts where and as large as it was left, from a file in the desktop's config
# folder written at the end of the run; the game's own files stay as they were.
source "$(dirname "$0")/session.bash" "$@"

window_corner() {
    xwininfo -id "$WINDOW" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }'
}

start_xvfb
start_game
expect_window_size 1280 960
xdotool windowsize "$WINDOW" 900 700 windowmove "$WINDOW" 50 40
expect_window_size 900 700
expect_output "50 40" "the window's corner" window_corner
# The game reads where the window went from the X server's notices: on a busy machine
# they reach it a moment later.
wait_until_idle 30
kill -TERM "$GAME_PID"
expect_exit 0 30
place="$XDG_CONFIG_HOME/garmentia/window"
[ "$(cat "$place")" = "50 40 900 700" ] || fail "the window's place was kept as '$(cat "$place")'"
[ -z "$(find "$XDG_CONFIG_HOME/garmentia" -type f ! -name window)" ] || fail "a temporary file was left"

start_game
expect_window_size 900 700
expect_output "50 40" "the reopened window's corner" window_corner
kill -TERM "$GAME_PID"
expect_exit 0 30

# A place on no screen is not used: the window opens where it can be seen.
echo "5000 5000 900 700" >"$place"
start_game
expect_window_size 1280 960
kill -TERM "$GAME_PID"
expect_exit 0 30
echo "ok"
