#!/usr/bin/env bash
# A session played in the window with --record replays headless to the picture the window
# showed last. The player (xdotool, through the X server as real input) answers the sound
# question, takes a G figure down, opens the jackets and puts one on. The window's picture
# is grabbed from the X server and sampled back to 640x350; the headless replay takes its
# screenshot at the recording's end. Both show what the game drew, pointer included, so
# the comparison holds the whole picture to the same few-pixel tolerance as the other
# window tests. SIGTERM then ends the window's game, which must close the recording.
source "$(dirname "$0")/session.bash" "$@"

start_xvfb
start_game --record "$WORK/session.script"
sleep 11 # the title and the credits
expect_window_size 1280 960
xdotool windowfocus --sync "$WINDOW"
xdotool key n
sleep 1.5

click_at() {
    local x y
    read -r x y < <(window_point "$1" "$2")
    xdotool mousemove --window "$WINDOW" "$x" "$y"
    sleep 0.3
    xdotool click "$3"
    sleep "$4"
}
click_at 140 20 3 2  # a right click on the G figures takes one down
click_at 60 75 1 3   # a left click opens the jackets
click_at 37 71 3 3   # a right click on a hanger puts the jacket on
window_shot final
kill -TERM "$GAME_PID"
expect_exit 0 10

grep -q '^down right$' "$WORK/session.script" || fail "no button in the recording"
tail -n 1 "$WORK/session.script" | grep -q '^end$' || fail "the recording was not closed"
# The replay shoots where the session ended.
sed 's/^end$/shot final.png/' "$WORK/session.script" >"$WORK/replay.script"
(cd "$DATA_DIR" && "$GARMENTIA" --headless --script "$WORK/replay.script" \
    --shots "$WORK/shots" >/dev/null 2>"$WORK/headless.err") || fail "the replay failed"
differing=$(compare -metric AE -fuzz 3% "$WORK/final.png" "$WORK/shots/final.png" \
    "$WORK/final-difference.png" 2>&1 >/dev/null || true)
echo "replay: $differing of 224000 pixels differ from the window's last picture"
[[ "$differing" =~ ^[0-9]+$ ]] || fail "cannot compare ($differing)"
[ "$differing" -le 200 ] || fail "the replay ends on another picture than the window"
echo "ok"
