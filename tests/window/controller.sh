#!/usr/bin/env bash
# A game controller in the window: SDL's virtual controller (tests/window/pad) aims with the
# stick and the d-pad and presses its buttons alone, to take a figure down, open the jackets
# and put one on, unplugged and plugged in again on the way; the window then shows what the
# headless run of the same play with the mouse shows.
source "$(dirname "$0")/session.bash" "$@"

DRIVER="$BUILD_DIR/pad_driver"
[ -x "$DRIVER" ] || fail "no $DRIVER"

# The mouse's play: B (the right button) says no to the sound question.
cat >"$WORK/dressed.script" <<'SCRIPT'
wait 10
press right
wait 3
mouse 148 20
wait 0.3
press right
wait 4
mouse 60 75
wait 0.3
press left
wait 4
mouse 53 71
wait 0.3
press right
wait 4
mouse 0 0
wait 1
shot dressed.png
key Esc
SCRIPT
(cd "$DATA_DIR" && "$GARMENTIA" --headless --script "$WORK/dressed.script" \
    --shots "$WORK/shots" >/dev/null 2>"$WORK/headless.err") || fail "the headless run failed"

# The controller's: to the top left corner with the stick (the pointer stops at 2, 2), then
# the stick and the d-pad. The stick rests between pushes, so each starts slow.
cat >"$WORK/pad.plan" <<PLAN
await $WORK/question
press b
await $WORK/closet
stick -1 -1
wait 2
stick 0 0
wait 0.1
press down 18
stick 1 0
wait 0.75
stick 0 0
wait 0.1
press b
await $WORK/figure
unplug
wait 0.5
plug
wait 0.5
stick -1 -1
wait 2
stick 0 0
wait 0.1
stick 0 1
wait 0.45
stick 0 0
wait 0.1
stick 1 0
wait 0.45
stick 0 0
wait 0.1
press a
await $WORK/jackets
stick -1 -1
wait 2
stick 0 0
wait 0.1
press right 51
press down 69
press b
await $WORK/dressed
stick -1 -1
wait 2
stick 0 0
PLAN

start_xvfb
GARMENTIA_REAL=$GARMENTIA
GARMENTIA=$DRIVER
start_game "$WORK/pad.plan"
GARMENTIA=$GARMENTIA_REAL
sleep 9
for step in question closet figure jackets dressed; do
    wait_until_idle 30
    touch "$WORK/$step"
    sleep 1
done
sleep 3
wait_until_idle 30
expect_same_picture dressed dressed.png 10
kill -TERM "$GAME_PID"
expect_exit 0 10
echo "ok"
