#!/usr/bin/env bash
# Little hands in the window. F9 switches the way of playing on; the title says so for two
# seconds; a left click on a shelf figure then takes it down, as the headless run with
# --little-hands shows it. The window remembers the choice: the next start plays that way
# at once, and F9 switches it off again (and says so).
source "$(dirname "$0")/session.bash" "$@"

CHOICE="$XDG_CONFIG_HOME/garmentia/little-hands"

# The headless picture of a left click on the first G figure with --little-hands.
printf 'wait 10\nkey n\nwait 3\nmouse 140 20\nwait 0.3\npress left\nwait 3\nshot taken.png\nkey Esc\n' \
    >"$WORK/taken.script"
(cd "$DATA_DIR" && "$GARMENTIA" --headless --little-hands --script "$WORK/taken.script" \
    --shots "$WORK/shots" >/dev/null 2>"$WORK/headless.err") || fail "the headless run failed"

# The window keeps the choice CHOICE ("on" or "off") within 30 s.
expect_kept() {
    for _ in $(seq 300); do
        [ "$(cat "$CHOICE" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the window did not keep the choice '$1'"
}

left_click_on_the_shelf() {
    local x y
    read -r x y < <(window_point 140 20)
    xdotool mousemove --window "$WINDOW" "$x" "$y"
    sleep 0.3
    xdotool click 1
}

start_xvfb
start_game
play_to_the_closet
expect_notice_after_key F9 "Little hands on" 2
expect_kept on
left_click_on_the_shelf
expect_same_picture taken-after-f9 taken.png 30
kill -TERM "$GAME_PID"
expect_exit 0 10

start_game
play_to_the_closet
left_click_on_the_shelf
expect_same_picture taken-remembered taken.png 30
expect_notice_after_key F9 "Little hands off" 2
expect_kept off
kill -TERM "$GAME_PID"
expect_exit 0 10
echo "ok"
