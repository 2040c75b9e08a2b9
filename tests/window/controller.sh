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

# The controller's: the stick pushes the pointer into the top left corner (it stops at 2, 2,
# however long the push lasts), and the d-pad steps from there to each place, a pixel a
# press: how far a push of the stick goes depends on how fast the machine runs, so it only
# ever pushes against the corner here (its speed has unit tests of its own).
cat >"$WORK/pad.plan" <<PLAN
await $WORK/question
press b
signal $WORK/question.done
await $WORK/closet
stick -1 -1
wait 2
stick 0 0
wait 0.1
press down 18
press right 146
press b
signal $WORK/closet.done
await $WORK/figure
unplug
wait 0.5
plug
wait 0.5
stick -1 -1
wait 2
stick 0 0
wait 0.1
press right 58
press down 73
press a
signal $WORK/figure.done
await $WORK/jackets
stick -1 -1
wait 2
stick 0 0
wait 0.1
press right 51
press down 69
press b
signal $WORK/jackets.done
await $WORK/dressed
stick -1 -1
wait 2
stick 0 0
signal $WORK/dressed.done
PLAN

start_xvfb
GARMENTIA_REAL=$GARMENTIA
GARMENTIA=$DRIVER
start_game "$WORK/pad.plan"
GARMENTIA=$GARMENTIA_REAL
[ -s "$WORK/shots/question.png" ] || headless_shot question.png 11
expect_same_picture question question.png 90
printf 'wait 10\npress right\nwait 3\nshot closet.png\nkey Esc\n' >"$WORK/closet.script"
(cd "$DATA_DIR" && "$GARMENTIA_REAL" --headless --script "$WORK/closet.script" \
    --shots "$WORK/shots" >/dev/null 2>>"$WORK/headless.err") || fail "the headless closet run failed"
# Each stretch of the plan starts once the game has come to rest, and the next waits until
# the driver has made every move of it: on a busy machine the presses themselves run late.
for step in question closet figure jackets dressed; do
    # The closet is drawn long after the answer on a busy machine: its picture says when.
    [ "$step" = closet ] && expect_same_picture closet closet.png 90
    wait_until_idle 60
    touch "$WORK/$step"
    for _ in $(seq 1200); do
        [ -e "$WORK/$step.done" ] && break
        expect_game_running "while the controller played"
        sleep 0.1
    done
    [ -e "$WORK/$step.done" ] || fail "the controller's moves up to $step took over two minutes"
done
wait_until_idle 60
expect_same_picture dressed dressed.png 10
kill -TERM "$GAME_PID"
expect_exit 0 10
echo "ok"
