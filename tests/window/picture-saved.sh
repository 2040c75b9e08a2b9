#!/usr/bin/env bash
# The picture key's "Picture saved" is said over the picture as well as in the title, with
# the folder (the home folder as "~"), in a window and in full screen: the window's shot
# shows it for a few seconds, and then the game's picture alone again; the saved picture
# and the game's own picture never hold it.
source "$(dirname "$0")/session.bash" "$@"

export HOME="$WORK/home"
export XDG_PICTURES_DIR="$HOME/Pictures"
FOLDER="$XDG_PICTURES_DIR/Garmentia"

# The headless picture of the closet, as play_to_the_closet leaves it.
printf 'wait 10\nkey n\nwait 3\nshot closet.png\nkey Esc\n' >"$WORK/closet.script"
(cd "$DATA_DIR" && "$GARMENTIA" --headless --script "$WORK/closet.script" \
    --shots "$WORK/shots" >/dev/null 2>"$WORK/headless.err") || fail "the headless run failed"

# F12, then the overlay in a shot of the window within its seconds; the picture saved as
# the game's alone; then the window's picture the game's alone again.
save_and_see() {
    local name=$1 seen=0 saved
    xdotool windowfocus --sync "$WINDOW"
    xdotool key F12
    for attempt in $(seq 5); do
        window_shot "$name-overlay-$attempt"
        seen=$(compare -metric AE -fuzz 3% "$WORK/$name-overlay-$attempt.png" \
            "$WORK/shots/closet.png" null: 2>&1 || true)
        [ "$seen" -gt 3000 ] && break
    done
    echo "$name: the overlay changed $seen of 224000 pixels of the window's picture"
    [ "$seen" -gt 3000 ] || fail "$name: no overlay was seen over the picture"
    saved=$(ls -t "$FOLDER" | head -n 1)
    [ -n "$saved" ] || fail "$name: no picture was saved in $FOLDER"
    convert "$FOLDER/$saved" -sample '640x350!' "$WORK/$name-saved.png"
    local inSaved
    inSaved=$(compare -metric AE -fuzz 3% "$WORK/$name-saved.png" "$WORK/shots/closet.png" null: 2>&1 || true)
    echo "$name: the saved picture differs from the game's in $inSaved pixels"
    [ "$inSaved" -le 200 ] || fail "$name: the saved picture holds the overlay"
    expect_same_picture "$name-after" closet.png 30
}

start_xvfb 1920x1080
start_game --scale 2 --no-audio
play_to_the_closet
expect_same_picture closet closet.png 30
save_and_see window
[ "$(ls "$FOLDER" | wc -l)" = 1 ] || fail "one key saved $(ls "$FOLDER" | wc -l) pictures"

xdotool windowfocus --sync "$WINDOW"
xdotool key F11
expect_output "1920 1080" "the full screen's size" window_size
expect_same_picture full closet.png 30
save_and_see full
xdotool key Escape
expect_exit 0 15
echo "ok"
