#!/usr/bin/env bash
# The window shows the same picture as the headless screenshot of the credits: at the size
# it starts with, and after being squeezed to 1x1 and pulled to an odd size (letterboxed).
# Esc typed into the window ends the game normally. (Full screen: fullscreen.sh.)
source "$(dirname "$0")/session.bash" "$@"

start_xvfb
# The credits stay until the sound question is answered, so the picture holds still there.
headless_shot credits.png 11
start_game
expect_window_size 1280 960 # the largest multiple of 640x480 that fits 1280x1024
sleep 9 # the title and the credits, before the question can stand on them
expect_same_picture start credits.png 30

xdotool windowsize "$WINDOW" 1 1
sleep 0.5
expect_game_running "after a resize to 1x1"
xdotool windowsize "$WINDOW" 900 700
expect_window_size 900 700
expect_same_picture odd-size credits.png 30

# Real key input (XTEST) to the focused window, as a player types it: Esc at the sound
# question leaves the game at once.
xdotool windowfocus --sync "$WINDOW"
xdotool key Escape
expect_exit 0 15
echo "ok"
