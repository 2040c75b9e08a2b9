#!/usr/bin/env bash
# Sessions played in the window with --record replay headless to the picture the window
# showed last. The player (xdotool, through the X server as real input) answers the sound
# question, takes a G figure down, opens a door and puts garments on, in a table of
# sessions: with the sound off, and with it on (the title's music drawing random numbers
# on the window's real clock) with and without a sound device, waiting different times at
# the question and between picks, and taking skirts at random. The window's picture is
# grabbed from the X server and sampled back to 640x350; the headless replay takes its
# screenshot at the recording's end. Both show what the game drew, pointer included, so
# the comparison holds the whole picture to the same few-pixel tolerance as the other
# window tests. SIGTERM then ends the window's game, which must close the recording.
source "$(dirname "$0")/session.bash" "$@"

plus() { awk -v a="$1" -v b="$2" 'BEGIN { print a + b }'; }

# A click once the game has come to rest (as a player waits for the figure to be drawn: a
# click while the game is busy drawing is dropped by it, which a replay on the virtual
# clock, where drawing takes no time, cannot know), then SECONDS more.
click_at() {
    local x y
    wait_until_idle 30
    read -r x y < <(window_point "$1" "$2")
    xdotool mousemove --window "$WINDOW" "$x" "$y"
    sleep 0.3
    xdotool click "$3"
    sleep "$4"
}

# play_session NAME ANSWER QUESTION_WAIT GAP AUDIO: ANSWER at the question after
# QUESTION_WAIT more seconds, GAP seconds more after each click, AUDIO the SDL audio driver
# ("disk": a device on the real clock writing to a file; "none": no device at all).
play_session() {
    local name=$1 answer=$2 questionWait=$3 gap=$4 audio=$5
    local script="$WORK/$name.script"
    # Each session starts as a first one: the window's kept "off" of a session before would
    # silence the title's music (sound-kept.sh plays that).
    rm -f "$XDG_CONFIG_HOME/garmentia/sound"
    if [ "$audio" = none ]; then
        SDL_AUDIODRIVER=none start_game --record "$script"
    else
        SDL_AUDIODRIVER=$audio SDL_DISKAUDIOFILE="$WORK/$name.raw" start_game --record "$script"
    fi
    sleep 11 # the title and the credits
    expect_window_size 1280 960
    sleep "$questionWait"
    xdotool windowfocus --sync "$WINDOW"
    xdotool key "$answer"
    sleep 1.5
    click_at 140 20 3 "$(plus 2 "$gap")" # a right click on the G figures takes one down
    if [ "$answer" = n ]; then
        click_at 60 75 1 3 # a left click opens the jackets
        click_at 37 71 3 3 # a right click on a hanger puts the jacket on
    else
        click_at 60 185 1 "$(plus 3 "$gap")" # a left click opens the skirts
        click_at 60 177 3 3 # between the hangers: a skirt at random
    fi
    wait_until_idle 30
    window_shot "$name"
    kill -TERM "$GAME_PID"
    expect_exit 0 10

    grep -q '^down right$' "$script" || fail "$name: no button in the recording"
    tail -n 1 "$script" | grep -q '^end$' || fail "$name: the recording was not closed"
    # The replay shoots where the session ended.
    sed 's/^end$/shot '"$name"'.png/' "$script" >"$WORK/$name-replay.script"
    (cd "$DATA_DIR" && "$GARMENTIA" --headless --script "$WORK/$name-replay.script" \
        --shots "$WORK/shots" >/dev/null 2>"$WORK/headless.err") || fail "$name: the replay failed"
    local differing
    differing=$(compare -metric AE -fuzz 3% "$WORK/$name.png" "$WORK/shots/$name.png" \
        "$WORK/$name-difference.png" 2>&1 >/dev/null || true)
    echo "$name: $differing of 224000 pixels differ from the window's last picture" \
        "($(grep -c '^music [0-9]' "$script") music events recorded)"
    [[ "$differing" =~ ^[0-9]+$ ]] || fail "$name: cannot compare ($differing)"
    [ "$differing" -le 200 ] || fail "$name: the replay ends on another picture than the window"
}

start_xvfb
#            name          answer question gap audio
play_session quiet         n      0        0   none
play_session music-device  y      15       0.4 disk
play_session music-silent  y      4.3      1.7 none
echo "ok"
