#!/usr/bin/env bash
# Full screen on a 1920x1080 screen: F11 (and Alt+Enter) makes the window cover the screen,
# with the picture at 4:3 (1280x960) between black bars, and gives the window back at its
# former place and size when pressed again; the picture is the headless one throughout.
# First without a window manager, where the window covers the screen itself, then under
# one (openbox), which SDL asks.
source "$(dirname "$0")/session.bash" "$@"

command -v openbox >/dev/null || skip "openbox is not installed"
command -v xprop >/dev/null || skip "xprop is not installed"

# The window is at PLACE ("X Y WIDTH HEIGHT") within a few seconds.
expect_place() {
    expect_output "$1" "the window's place" window_place
}

# KEY puts the window on the whole screen with the picture as headless, and KEY again gives
# it back at its place.
toggle_with() {
    local key=$1 name=$2 place
    place=$(window_place)
    xdotool windowfocus --sync "$WINDOW"
    xdotool key "$key"
    expect_place "0 0 1920 1080"
    expect_same_picture "$name-full" credits.png 30
    xdotool windowfocus --sync "$WINDOW"
    xdotool key "$key"
    expect_place "$place"
    expect_same_picture "$name-back" credits.png 30
}

start_xvfb 1920x1080
headless_shot credits.png 11
# First on the bare X server, where nobody answers SDL's request for full screen.
start_game --scale 1 --no-audio
expect_window_size 640 480
sleep 9 # the title and the credits, before the question can stand on them
expect_same_picture windowed credits.png 30
toggle_with F11 bare

# Then openbox takes the window over.
start_window_manager
await_frame
toggle_with F11 f11
toggle_with alt+Return alt-enter

xdotool windowfocus --sync "$WINDOW"
xdotool key Escape
expect_exit 0 15
echo "ok"
