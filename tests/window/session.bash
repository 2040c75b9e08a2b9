# Shared by the window tests (sourced, not run): a private X server, the game started on
# it, screenshots of its window scaled back to the 640x350 screen, and the headless
# screenshot of the same scene to compare with.
# The sourcing script passes its own arguments: GARMENTIA_BINARY BUILD_DIR.
source "$(dirname "${BASH_SOURCE[0]}")/../support/ShellTest.bash" "$2" window-tests
GARMENTIA=$(realpath "$1")
TESTS_DIR=$(realpath "$(dirname "${BASH_SOURCE[0]}")")
KEPT_IN_WORK="screenshots and logs"
show_after_failure() {
    [ -s "$WORK/game.err" ] && sed 's/^/game: /' "$WORK/game.err"
    true
}
DATA_DIR=$(realpath "$TESTS_DIR/../../data")
XVFB_PID=""
GAME_PID=""
# The window remembers its place in the config folder: the tests keep theirs apart.
export XDG_CONFIG_HOME="$WORK/config"
WINDOW=""

WM_PID=""
stop_session() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -9 "$GAME_PID" || true; fi
    if [ -n "$WM_PID" ] && kill -0 "$WM_PID" 2>/dev/null; then kill "$WM_PID" || true; fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" || true; fi
}
trap stop_session EXIT

# Xvfb picks a free display number itself and writes it once it accepts clients. The screen
# is 1280x1024 unless given as WIDTHxHEIGHT. It closes the descriptor it wrote to, and a
# later client's connection takes that number: so never its standard output (a connection
# that landed on descriptor 1 was left unread, a screenshot waiting for ever). By default
# the server starts afresh whenever its last client leaves, and refuses whoever connects
# meanwhile: between the searches for the window, or between two games, that was a game
# that could not open its window on a busy machine.
start_xvfb() {
    if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
        skip "Xvfb or xdotool is not installed"
    fi
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$WORK/display" \
        >"$WORK/xvfb.out" 2>"$WORK/xvfb.err" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if ! [ -s "$WORK/display" ]; then
        skip "Xvfb cannot start ($(head -c 200 "$WORK/xvfb.err"))"
    fi
    export DISPLAY=":$(tr -d '[:space:]' <"$WORK/display")"
}

# The game in a window, from the data folder as `make play` runs it. In a sanitizer build
# the leak check is left out: the desktop bus library under SDL keeps its connection to the
# end, and with the quick stacks the sanitizer takes, blocks hanging off it cannot be told
# apart from ours. Every other sanitizer finding still ends the game with an error status.
start_game() {
    export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    # The window of a game that just ended goes when the X server has seen its end: until
    # then a search would find it, and the next game's window would be taken for it.
    for _ in $(seq 300); do
        [ -z "$(xdotool search --onlyvisible --name '^Garmentia$' 2>>"$WORK/search.err")" ] && break
        sleep 0.1
    done
    (cd "$DATA_DIR" && exec "$GARMENTIA" "$@" >"$WORK/game.out" 2>"$WORK/game.err") &
    GAME_PID=$!
    WINDOW=$(find_window '^Garmentia$' 60) || fail "no window titled Garmentia appeared ($(game_status))"
}

# A window manager (openbox) on the X server, for the tests that need one, once it is ready;
# skips without it.
start_window_manager() {
    command -v openbox >/dev/null || skip "openbox is not installed"
    command -v xprop >/dev/null || skip "xprop is not installed"
    openbox --sm-disable >"$WORK/openbox.out" 2>&1 &
    WM_PID=$!
    # Ready once it names its check window on the root: a game started while it is still
    # taking the screen over was seen, on a loaded machine, to show no window for a minute.
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not take the screen over within a minute"
}

# Waits until the window manager has framed the game's window.
await_frame() {
    for _ in $(seq 300); do
        xprop -id "$WINDOW" _NET_FRAME_EXTENTS | grep -q "=" && return 0
        sleep 0.1
    done
    fail "the window manager did not frame the window"
}

# "X Y WIDTH HEIGHT" of the window's inside on the screen.
window_place() {
    xwininfo -id "$WINDOW" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
             /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# The visible window whose name matches NAME (a regular expression), looked for until
# SECONDS have passed (a machine busy with other work is slow). Windows come and go while
# the search walks the tree (SDL's own, a window manager's): one that vanished under it
# ends that search with an X error (BadWindow), and the next search goes on without it.
find_window() {
    local name=$1 deadline=$((SECONDS + $2)) found
    while [ "$SECONDS" -lt "$deadline" ]; do
        found=$(xdotool search --onlyvisible --name "$name" 2>>"$WORK/search.err" | head -n 1) || true
        [ -n "$found" ] && echo "$found" && return 0
        sleep 0.2
    done
    return 1
}

# The headless screenshot of the scene after SECONDS of play, as $WORK/shots/NAME.
headless_shot() {
    local name=$1 seconds=$2
    printf 'wait %s\nshot %s\nkey Esc\n' "$seconds" "$name" >"$WORK/$name.script"
    (cd "$DATA_DIR" && "$GARMENTIA" --headless --script "$WORK/$name.script" \
        --shots "$WORK/shots" >/dev/null 2>"$WORK/headless.err") || fail "the headless run failed"
    [ -s "$WORK/shots/$name" ] || fail "the headless run took no screenshot"
}

# The window point at the middle of screen pixel X Y, for the picture of a 1280x960 window
# (scale 2: each screen pixel is 2 window pixels wide and 960/350 high).
window_point() {
    echo "$(($1 * 2 + 1)) $((($2 * 2 + 1) * 960 / 700))"
}

window_size() {
    xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'
}

# Waits until COMMAND prints EXPECTED, for window managers (and Xvfb) take a moment, longer
# on a busy machine; fails naming WHAT after 30 s.
expect_output() {
    local expected=$1 what=$2
    shift 2
    for _ in $(seq 300); do
        [ "$("$@")" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$what is $("$@"), not $expected"
}

# Waits until the window has the size given.
expect_window_size() {
    expect_output "$1 $2" "the window's size" window_size
}

# Screenshot of the window as $WORK/NAME-window.png; the picture inside it, where the
# 4:3 fit puts it, sampled back to 640x350 as $WORK/NAME.png. Fails (status 1) unless the
# bars around it are black.
grab_window() {
    local name=$1 width height
    read -r width height < <(window_size)
    local scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
    local pictureWidth=$((640 * scale)) pictureHeight=$((480 * scale))
    if [ "$scale" -lt 1 ]; then
        pictureWidth=$((width * 3 <= height * 4 ? width : height * 4 / 3))
        pictureHeight=$((width * 3 <= height * 4 ? width * 3 / 4 : height))
    fi
    local left=$(((width - pictureWidth) / 2)) top=$(((height - pictureHeight) / 2))
    timeout 60 import -window "$WINDOW" "$WORK/$name-window.png" ||
        fail "$name: the window could not be grabbed within a minute"
    convert "$WORK/$name-window.png" -crop "${pictureWidth}x${pictureHeight}+$left+$top" +repage \
        -sample '640x350!' "$WORK/$name.png"
    local brightestBar
    brightestBar=$(convert "$WORK/$name-window.png" -fill black \
        -draw "rectangle $left,$top $((left + pictureWidth - 1)),$((top + pictureHeight - 1))" \
        -format '%[fx:maxima]' info:)
    [ "$brightestBar" = "0" ]
}

# The screenshot of grab_window, whose bars must be black now.
window_shot() {
    grab_window "$1" || fail "$1: the bars around the picture are not black"
}

# Sets DIFFERING to how many pixels of the window's picture differ from the headless
# screenshot REFERENCE, or to "bars" while the bars around the picture are not black (as
# after a resize, until the game has drawn the window anew).
DIFFERING=""
count_differing_pixels() {
    local name=$1 reference=$2
    if ! grab_window "$name"; then
        DIFFERING=bars
        return
    fi
    DIFFERING=$(compare -metric AE -fuzz 3% "$WORK/$name.png" "$WORK/shots/$reference" \
        "$WORK/$name-difference.png" 2>&1 >/dev/null || true)
    [[ "$DIFFERING" =~ ^[0-9]+$ ]] || fail "$name: cannot compare ($DIFFERING)"
}

# The window's picture matches the headless screenshot but for a few pixels (the text
# cursor blinks in the window), at once or, given SECONDS, once the game got there.
expect_same_picture() {
    local name=$1 reference=$2 seconds=${3:-0}
    count_differing_pixels "$name" "$reference"
    for _ in $(seq "$seconds"); do
        [ "$DIFFERING" != bars ] && [ "$DIFFERING" -le 200 ] && break
        sleep 1
        count_differing_pixels "$name" "$reference"
    done
    [ "$DIFFERING" != bars ] || fail "$name: the bars around the picture are not black"
    echo "$name: $DIFFERING of 224000 pixels differ"
    [ "$DIFFERING" -le 200 ] || fail "$name: the window's picture differs from the headless one"
}

# Waits up to SECONDS for the game to come to rest (under 3% of a core over a second), as it
# does once a screen is drawn and it waits for input.
wait_until_idle() {
    for _ in $(seq "$1"); do
        expect_game_running "before it came to rest"
        awk -v p="$(cpu_percent 1)" 'BEGIN { exit !(p < 3) }' && return 0
    done
    fail "the game was still busy after $1 s"
}

# From the start to the closet: the title and the credits, until the window shows the
# question (which stands on the credits; the game's clock may run behind a busy machine's),
# then "n" at the sound question (no music in the closet), and the closet drawn.
play_to_the_closet() {
    [ -s "$WORK/shots/question.png" ] || headless_shot question.png 11
    sleep 9
    expect_same_picture question question.png 60
    xdotool windowfocus --sync "$WINDOW"
    xdotool key n
    wait_until_idle 30
}

# The game's CPU time over SECONDS, in % of one core.
cpu_percent() {
    local before after ticksPerSecond
    ticksPerSecond=$(getconf CLK_TCK)
    before=$(awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat")
    sleep "$1"
    after=$(awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat")
    awk -v t=$((after - before)) -v hz="$ticksPerSecond" -v s="$1" \
        'BEGIN { printf "%.2f", t * 100 / (s * hz) }'
}

# The stretches that sound in a recording (sox's options and file as the arguments), one
# "start length crossings" a line.
sound_stretches() {
    sox "$@" -t dat - | awk -f "$TESTS_DIR/sound-stretches.awk"
}

# Whether a device's stretches (the first file) play the run's (the second); says what it
# found, or what differs.
sound_matches() {
    awk -f "$TESTS_DIR/sound-compare.awk" "$1" "$2"
}

# Whether the game still runs, or how it ended (a crash leaves no message of its own).
game_status() {
    if kill -0 "$GAME_PID" 2>/dev/null; then
        echo "the game still runs"
        return
    fi
    local status=0
    wait "$GAME_PID" || status=$?
    echo "the game ended with status $status"
}

expect_game_running() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $1"
}

# The game ends within SECONDS with exit status STATUS.
expect_exit() {
    local status=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game still runs after $seconds s"
    local actual=0
    wait "$GAME_PID" || actual=$?
    GAME_PID=""
    [ "$actual" = "$status" ] || fail "the game ended with status $actual, not $status"
}

TITLE_SEEN=""

# Presses KEY in the window; the title then tells NOTICE (a regular expression) for SECONDS
# and says "Garmentia" again. What the title said comes from its change events, so a script
# running late on a busy machine misses none; how long the notice stood comes from the X
# server's time stamps of the changes, made as the game asked for them. The game ends a
# notice at its first look after the time is up, which a busy machine makes late: up to
# three seconds more pass. The first change may reach the server late too: half a second
# less passes. TITLE_SEEN holds the notice.
expect_notice_after_key() {
    local key=$1 notice=$2 seconds=$3
    # The spy of values watches only properties that exist as it starts.
    xprop -id "$WINDOW" -f GARMENTIA_TEST_MARK 8s -set GARMENTIA_TEST_MARK starting
    stdbuf -oL xprop -spy -id "$WINDOW" -notype _NET_WM_NAME GARMENTIA_TEST_MARK >"$WORK/title-values" 2>&1 &
    local values=$!
    stdbuf -oL xev -id "$WINDOW" -event property >"$WORK/title-events" 2>&1 &
    local events=$!
    # Both spies say nothing of a change before they listen: a mark of our own, set again
    # until both have seen it, shows it.
    for _ in $(seq 300); do
        xprop -id "$WINDOW" -f GARMENTIA_TEST_MARK 8s -set GARMENTIA_TEST_MARK listening
        grep -q 'GARMENTIA_TEST_MARK = "listening"' "$WORK/title-values" &&
            grep -q '(GARMENTIA_TEST_MARK)' "$WORK/title-events" && break
        sleep 0.1
    done
    xdotool key "$key"
    local changes=()
    for _ in $(seq 300); do
        mapfile -t changes < <(sed -n '/GARMENTIA_TEST_MARK = "listening"/,$ s/^_NET_WM_NAME = "\(.*\)"$/\1/p' \
            "$WORK/title-values")
        [ "${#changes[@]}" -ge 2 ] && break
        sleep 0.1
    done
    kill "$values" "$events" 2>/dev/null || true
    wait "$values" "$events" 2>/dev/null || true
    [ "${#changes[@]}" -ge 1 ] || fail "the title never changed after $key"
    [[ "${changes[0]}" =~ ^$notice$ ]] || fail "the title said '${changes[0]}', not '$notice'"
    TITLE_SEEN=${changes[0]}
    [ "${#changes[@]}" -ge 2 ] || fail "the title still says '$TITLE_SEEN' after 30 s"
    [ "${changes[1]}" = Garmentia ] || fail "after '$TITLE_SEEN' the title said '${changes[1]}', not Garmentia"
    local shownMs
    shownMs=$(sed -n '/(GARMENTIA_TEST_MARK)/,$ s/.*(_NET_WM_NAME), time \([0-9]*\),.*/\1/p' "$WORK/title-events" |
        awk 'NR == 1 { on = $1 } NR == 2 { print $1 - on }')
    echo "'$TITLE_SEEN' stood for $shownMs ms"
    if [ -z "$shownMs" ] || [ "$shownMs" -lt $((seconds * 1000 - 500)) ] ||
        [ "$shownMs" -gt $((seconds * 1000 + 3000)) ]; then
        fail "'$TITLE_SEEN' stood for ${shownMs:-no} ms, not $seconds s"
    fi
}
