#!/usr/bin/env bash
# The window remembers the player's choice of sound, from the sound question and from F8, in
# "sound" beside its place. A start after "off" is silent from the title on, as QUIET makes
# it; with little hands the question's any-key answer (space here) then keeps it off, while
# the Y key turns it on again, and the next start plays the title's music. A recording of
# the silent start says how it started.
source "$(dirname "$0")/session.bash" "$@"
command -v sox >/dev/null || skip "sox is not installed"

CHOICE="$XDG_CONFIG_HOME/garmentia/sound"

# The window keeps the choice CHOICE ("on" or "off") within 30 s.
expect_kept() {
    for _ in $(seq 300); do
        [ "$(cat "$CHOICE" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the window kept the sound choice '$(cat "$CHOICE" 2>/dev/null)', not '$1'"
}

# How many stretches sound in the run's sound file NAME.wav.
sounding_stretches() {
    sound_stretches "$WORK/$1.wav" | wc -l
}

# A start with ARGUMENTS, writing its sound to NAME.wav, up to the question.
start_to_the_question() {
    local name=$1
    shift
    start_game --no-audio --wav "$WORK/$name.wav" "$@"
    [ -s "$WORK/shots/question.png" ] || headless_shot question.png 11
    sleep 9
    expect_same_picture "$name-question" question.png 60
    xdotool windowfocus --sync "$WINDOW"
}

stop_game() {
    wait_until_idle 30
    kill -TERM "$GAME_PID"
    expect_exit 0 30
}

start_xvfb
start_to_the_question first
xdotool key n
expect_kept off
wait_until_idle 30
expect_notice_after_key F8 "Sound on" 3
expect_kept on
expect_notice_after_key F8 "Sound off" 3
expect_kept off
stop_game
first=$(sounding_stretches first)
[ "$first" -gt 0 ] || fail "the first start played no title music"

start_to_the_question silent --little-hands --record "$WORK/silent.record"
xdotool key space
wait_until_idle 30
window_shot silent-last
stop_game
expect_kept off
# A replay of it needs the word that starts the game so, and with it ends where it did.
head -n 1 "$WORK/silent.record" | grep -q 'silent at the start (QUIET)' ||
    fail "the recording does not say it started silent: $(head -n 1 "$WORK/silent.record")"
sed 's/^end$/shot silent-replay.png/' "$WORK/silent.record" >"$WORK/silent-replay.script"
(cd "$DATA_DIR" && "$GARMENTIA" --headless --script "$WORK/silent-replay.script" QUIET \
    --shots "$WORK/shots" >/dev/null 2>"$WORK/headless.err") || fail "the replay failed"
replayed=$(compare -metric AE -fuzz 3% "$WORK/silent-last.png" "$WORK/shots/silent-replay.png" \
    null: 2>&1 || true)
echo "the replay with QUIET: $replayed of 224000 pixels differ from the window's last picture"
[ "$replayed" -le 200 ] || fail "the replay with QUIET ends on another picture than the window"
silent=$(sounding_stretches silent)
echo "title and answer: $first stretches sounded at the first start, $silent after 'off'"
[ "$silent" = 0 ] || fail "a start after 'off' sounded $silent stretches, with space as the answer"

start_to_the_question yes --little-hands
xdotool key y
expect_kept on
stop_game
[ "$(sounding_stretches yes)" -gt 0 ] || fail "the Y key answered with no tune"

start_to_the_question again
xdotool key n
stop_game
[ "$(sounding_stretches again)" -gt 0 ] || fail "a start after 'on' played no title music"
echo "ok"
