#!/usr/bin/env bash
# The window opens where the last start left it, start after start: on a bare X server and
# under a window manager (openbox), whose frame would push a window it is asked to place by
# the frame's size at every start. A remembered place where the window no longer fits its
# screen (a larger --scale than last time) is moved inside the screen, frame and all.
source "$(dirname "$0")/session.bash" "$@"

command -v openbox >/dev/null || skip "openbox is not installed"
command -v xprop >/dev/null || skip "xprop is not installed"

PLACE="$XDG_CONFIG_HOME/garmentia/window"
STARTS=10

# "LEFT RIGHT TOP BOTTOM" of the window manager's frame, once it has framed the window.
frame_extents() {
    xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.*= \(.*\)$/\1/p' | tr -d ,
}

# The window has settled once its place stays put for a second (a window manager moves it
# into its frame a moment after it appears).
settled_place() {
    local last="" now
    for _ in $(seq 60); do
        now=$(window_place)
        [ "$now" = "$last" ] && echo "$now" && return 0
        last=$now
        sleep 1
    done
    fail "the window kept moving: $now"
}

stop_game() {
    wait_until_idle 30
    kill -TERM "$GAME_PID"
    expect_exit 0 30
}

# STARTS starts, each with ARGUMENTS: every one opens where the first did.
expect_kept_over_starts() {
    local name=$1 first="" place
    shift
    for start in $(seq "$STARTS"); do
        start_game "$@"
        [ -n "$WM_PID" ] && await_frame
        place=$(settled_place)
        [ -n "$first" ] || first=$place
        [ "$place" = "$first" ] || fail "$name: start $start opened at $place, the first at $first"
        stop_game
    done
    echo "$name: $STARTS starts at $first (kept as '$(cat "$PLACE")')"
}

start_xvfb 1280x1000
mkdir -p "$(dirname "$PLACE")"
echo "321 80 640 480" >"$PLACE"
expect_kept_over_starts bare --scale 1 --no-audio
[ "$(cut -d' ' -f1-4 "$PLACE")" = "321 80 640 480" ] || fail "bare: the place was kept as '$(cat "$PLACE")'"

start_window_manager
expect_kept_over_starts openbox --scale 1 --no-audio

# Left at 1x where 2x no longer fits below it: the window, frame and all, moves up inside
# the 1000 pixels.
read -r _ _ width height frame < <(cat "$PLACE")
echo "0 180 $width $height $frame" >"$PLACE"
start_game --scale 2 --no-audio
await_frame
read -r x y width height < <(settled_place)
read -r left right top bottom < <(frame_extents)
echo "scale 2 on a 1000-pixel screen: inside at $x $y, ${width}x$height, frame $left $right $top $bottom"
[ "$width $height" = "1280 960" ] || fail "the window is ${width}x$height, not 1280x960"
[ "$((y - top))" -ge 0 ] && [ "$((y + height + bottom))" -le 1000 ] ||
    fail "the window does not fit the screen: its inside at y $y, frame $top above and $bottom below"
stop_game
echo "ok"
