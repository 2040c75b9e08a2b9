#!/usr/bin/env bash
# SIGTERM in the artist mode and while a message waits ends the game at once with status 0,
# as closing the window does, and leaves the game's folder as it was: no file rewritten
# or cut, no temporary file left.
source "$(dirname "$0")/session.bash" "$@"

folder_state() { (cd "$DATA_DIR" && find . -type f -exec md5sum {} + | sort); }

start_xvfb
before=$(folder_state)
for moment in artist message; do
    start_game
    play_to_the_closet
    if [ "$moment" = artist ]; then
        xdotool key a # the artist mode
    else
        xdotool key z # the closet answers with a message on its bottom line
    fi
    sleep 1
    expect_game_running "before SIGTERM in the $moment"
    window_shot "$moment"
    kill -TERM "$GAME_PID"
    expect_exit 0 2
    [ "$(folder_state)" = "$before" ] || fail "SIGTERM in the $moment changed the game's files"
    echo "$moment: ended at once, files unchanged"
done
echo "ok"
