#!/usr/bin/env bash
# Switch play in the window. F10 goes from off to one switch to two; the title says which
# for two seconds and the window keeps the choice. With two switches Enter takes the
# framed shelf figure down, as the headless run with `switch two` shows it, frame and all.
# The next start plays that way at once; F10 then switches it off (and says so).
source "$(dirname "$0")/session.bash" "$@"

CHOICE="$XDG_CONFIG_HOME/garmentia/switch"

printf 'wait 10\nkey n\nwait 3\nswitch two\nwait 0.5\nkey Enter\nwait 4\nshot taken.png\nkey Esc\n' \
    >"$WORK/taken.script"
(cd "$DATA_DIR" && "$GARMENTIA" --headless --script "$WORK/taken.script" \
    --shots "$WORK/shots" >/dev/null 2>"$WORK/headless.err") || fail "the headless run failed"

kept_choice() {
    cat "$CHOICE" 2>/dev/null || true
}

expect_kept() {
    expect_output "$1" "the kept choice" kept_choice
}

start_xvfb
start_game
play_to_the_closet
expect_notice_after_key F10 "Switch play: one switch" 2
expect_kept "switch one 2"
expect_notice_after_key F10 "Switch play: two switches" 2
expect_kept "switch two"
xdotool key Return
expect_same_picture taken-after-f10 taken.png 10
kill -TERM "$GAME_PID"
expect_exit 0 10

start_game
play_to_the_closet
xdotool key Return
expect_same_picture taken-remembered taken.png 10
expect_notice_after_key F10 "Switch play off" 2
expect_kept "switch off"
kill -TERM "$GAME_PID"
expect_exit 0 10
echo "ok"
