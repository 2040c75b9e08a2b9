#!/usr/bin/env bash
# The window shows the same picture as the headless screenshot of the scene: at the size
# it starts with, and after being squeezed to 1x1 and pulled to an odd size (letterboxed).
# Esc typed into the window ends the game normally. (Full screen needs a window manager,
# which the test's bare X server does not have.)
source "$(dirname "$0")/session.bash" "$@"

start_xvfb
headless_shot title.png 1.5
start_game
sleep 1.5
expect_window_size 1280 960 # the largest multiple of 640x480 that fits 1280x1024
expect_same_picture start title.png

xdotool windowsize "$WINDOW" 1 1
sleep 0.5
expect_game_running "after a resize to 1x1"
xdotool windowsize "$WINDOW" 900 700
expect_window_size 900 700
sleep 0.5
expect_same_picture odd-size title.png

# Real key input (XTEST) to the focused window, as a player types it. Typed during the
# title, Esc waits in the keyboard buffer and answers the sound question (about 9 s in).
xdotool windowfocus --sync "$WINDOW"
xdotool key Escape
expect_exit 0 15
echo "ok"
