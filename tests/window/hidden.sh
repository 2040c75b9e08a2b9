#!/usr/bin/env bash
# A window out of sight costs next to nothing: the game waits for the desktop's next event
# instead of drawing. A window manager minimises a window by unmapping it (the bare X server
# here has none, so the test unmaps it as one would). Then a button held while the focus
# goes elsewhere is let go (the recording of the game's input shows what the game saw),
# and the game still runs and answers once shown again.
source "$(dirname "$0")/session.bash" "$@"

start_xvfb
start_game --record "$WORK/input.script"
play_to_the_closet
seconds=${GARMENTIA_HIDDEN_SECONDS:-30}
xdotool windowunmap "$WINDOW"
sleep 1
hidden=$(cpu_percent "$seconds")
echo "CPU: hidden $hidden% of one core (over $seconds s)"
awk -v p="$hidden" 'BEGIN { exit !(p < 1) }' || fail "hidden, the game uses $hidden% of a core"
xdotool windowmap --sync "$WINDOW"
xdotool windowfocus --sync "$WINDOW"
expect_game_running "after being hidden"
# SDL drops a click that comes within a few milliseconds of the window gaining the focus
# (taken as the click that focused it); a player's hand is never that quick.
sleep 0.3

# The left button goes down over the picture; the focus moves away before it comes up.
read -r x y < <(window_point 320 300)
xdotool mousemove --window "$WINDOW" "$x" "$y" mousedown 1
sleep 0.5
xdotool windowunmap --sync "$WINDOW"
xdotool mouseup 1
xdotool windowmap --sync "$WINDOW"
xdotool windowfocus --sync "$WINDOW"
sleep 0.5
expect_game_running "after the focus went away with a button down"
kill -TERM "$GAME_PID"
expect_exit 0 10
buttons=$(grep -E '^(down|up) ' "$WORK/input.script" | tr '\n' ',' || true)
[ "$buttons" = "down left,up left," ] || fail "the game saw the buttons as: $buttons"
echo "ok"
