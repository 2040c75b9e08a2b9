#!/usr/bin/env bash
# Sessions played in the window with --record replay headless to the picture the window
# showed last, not one pixel apart, however busy the game was when the player acted. The
# player (xdotool, through the X server as real input) clicks and types during the title's
# music, answers the sound question, then acts while the game is busy each time: while a
# figure is drawn, while a compartment's garments are drawn and while a message shows. The
# table runs the session with the sound off and on (the title's music drawing random
# numbers), with a sound device on the real clock and without one, on an idle machine, on
# two cores kept busy by two loops beside the game, and with the window's drawing slowed on
# purpose (GARMENTIA_TEST_SLOW_DRAWING_MS); and a session recorded by the sanitizer build
# replays in the normal one. The window's picture is grabbed from the X server and sampled
# back to 640x350; the headless replay takes its screenshot where the recording ends. Both
# show what the game drew, pointer included. SIGTERM then ends the window's game, which must
# close the recording.
source "$(dirname "$0")/session.bash" "$@"

# Two cores for the game and two busy loops: a loaded two-core laptop, without taking the
# other cores of a shared machine.
HOG_PIDS=()
CORES=""
start_hog() {
    local last=$(($(nproc) - 1))
    CORES="$((last > 0 ? last - 1 : 0)),$last"
    for _ in 1 2; do
        taskset -c "$CORES" bash -c 'while :; do :; done' &
        HOG_PIDS+=($!)
    done
}
stop_hog() {
    for pid in "${HOG_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    HOG_PIDS=()
    CORES=""
}
trap 'stop_hog; stop_session' EXIT

# A click at screen pixel X Y with BUTTON (1 left, 3 right), without waiting for the game to
# come to rest: the pointer goes there, and a moment later (as a hand clicks) the button.
click_now() {
    local x y
    read -r x y < <(window_point "$1" "$2")
    xdotool mousemove --window "$WINDOW" "$x" "$y"
    sleep 0.15
    xdotool click "$3"
}

# The player, acting while the game is at work: clicks and keys during the title's music,
# ANSWER at the sound question, a click on the G figures and more while the figure is drawn,
# a door opened and a hanger clicked while its garments are drawn, and keys and a click
# while the closet's message shows.
play_busily() {
    local answer=$1
    sleep 3
    click_now 320 175 1 # in the title, as its music plays
    xdotool key space
    sleep 8 # the title and the credits
    expect_window_size 1280 960
    xdotool windowfocus --sync "$WINDOW"
    xdotool key "$answer"
    wait_until_idle 60
    click_now 140 20 3 # a right click on the G figures takes one down
    sleep 0.1
    click_now 60 185 1 # the skirts' door, while the figure is drawn
    xdotool key o
    wait_until_idle 60
    click_now 60 75 1 # the jackets' door
    sleep 0.2
    click_now 37 71 3 # a hanger, while the jackets are drawn
    xdotool key Right
    wait_until_idle 60
    xdotool key z # the closet answers with a message on its bottom line
    sleep 0.3
    click_now 37 71 3 # a hanger, while the message shows
    xdotool key Right
    wait_until_idle 60
}

# play_session NAME ANSWER AUDIO LOAD [RECORDER REPLAYER]: AUDIO the SDL audio driver
# ("disk": a device on the real clock writing to a file; "none": no device at all), LOAD
# "idle", "hog" (two busy loops on the game's two cores) or "slow" (every change of the
# screen 2 ms), the session recorded by RECORDER and replayed by REPLAYER (both the game
# under test unless given).
play_session() {
    local name=$1 answer=$2 audio=$3 load=$4 recorder=${5:-$GARMENTIA} replayer=${6:-$GARMENTIA}
    local script="$WORK/$name.script" slow=0
    # Each session starts as a first one: the window's kept "off" of a session before would
    # silence the title's music (sound-kept.sh plays that).
    rm -f "$XDG_CONFIG_HOME/garmentia/sound"
    [ "$load" = hog ] && start_hog
    [ "$load" = slow ] && slow=2
    local underTest=$GARMENTIA
    GARMENTIA=$recorder
    SDL_AUDIODRIVER=$audio SDL_DISKAUDIOFILE="$WORK/$name.raw" \
        GARMENTIA_TEST_SLOW_DRAWING_MS=$slow start_game --record "$script"
    GARMENTIA=$underTest
    # The game's threads (and those it starts later) share the loops' two cores.
    [ -n "$CORES" ] && taskset -acp "$CORES" "$GAME_PID" >/dev/null
    play_busily "$answer"
    window_shot "$name"
    kill -TERM "$GAME_PID"
    expect_exit 0 20
    stop_hog

    grep -q '^down right$' "$script" || fail "$name: no button in the recording"
    tail -n 1 "$script" | grep -q '^end$' || fail "$name: the recording was not closed"
    # The replay shoots where the session ended.
    sed 's/^end$/shot '"$name"'.png/' "$script" >"$WORK/$name-replay.script"
    (cd "$DATA_DIR" && "$replayer" --headless --script "$WORK/$name-replay.script" \
        --shots "$WORK/shots" >/dev/null 2>"$WORK/headless.err") || fail "$name: the replay failed"
    local differing
    differing=$(compare -metric AE "$WORK/$name.png" "$WORK/shots/$name.png" \
        "$WORK/$name-difference.png" 2>&1 >/dev/null || true)
    echo "$name: $differing of 224000 pixels differ from the window's last picture" \
        "($(grep -c '^look ' "$script") looks noted, $(grep -c '^look [0-9]* +\|^clock \|^read ' "$script") clock" \
        "readings, $(grep -c '^music ' "$script") music events)"
    [[ "$differing" =~ ^[0-9]+$ ]] || fail "$name: cannot compare ($differing)"
    [ "$differing" -eq 0 ] || fail "$name: the replay ends on another picture than the window"
}

start_xvfb
#            name          answer audio load
play_session quiet         n      none  idle
play_session music-device  y      disk  idle
play_session music-silent  y      none  idle
play_session hog-device    y      disk  hog
play_session hog-silent    n      none  hog
play_session slow-device   y      disk  slow
play_session slow-silent   n      none  slow
# Recorded by the sanitizer build (which is slow by itself), replayed by the normal one,
# whichever of the two trees (named as the Makefile names them) is under test.
TREES=$(dirname "$BUILD_DIR")
ASAN_GAME="$TREES/build-asan/garmentia" NORMAL_GAME="$TREES/build/garmentia"
if [ -x "$ASAN_GAME" ] && [ -x "$NORMAL_GAME" ]; then
    play_session sanitizer y disk hog "$ASAN_GAME" "$NORMAL_GAME"
else
    echo "sanitizer: not played (it needs build-asan and build beside $BUILD_DIR)"
fi
echo "ok"
