#!/usr/bin/env bash
# The window belongs to its launcher and tells what the picture key did. Its class is the
# desktop entry's StartupWMClass, so a dock puts the running game on its launcher; it shows
# the program's icon, pixel for pixel the 64-pixel icon the build drew. In the closet, F12
# puts "Picture saved: NAME" in the title, NAME the file written, for three seconds, and the
# game's picture stays as it was; when the pictures folder cannot be made the title gives
# the reason instead. Both times the title says "Garmentia" again afterwards.
source "$(dirname "$0")/session.bash" "$@"

SOURCE_DIR=$(realpath "$TESTS_DIR/../..")
APP_ID=org.garmentia.garmentia
command -v xprop >/dev/null || skip "xprop is not installed"

export XDG_PICTURES_DIR="$WORK/pictures"
start_xvfb
start_game

startup_class=$(sed -n 's/^StartupWMClass=//p' "$SOURCE_DIR/dist/$APP_ID.desktop")
[ "$startup_class" = "$APP_ID" ] || fail "the desktop entry's StartupWMClass is '$startup_class'"
class=$(xprop -id "$WINDOW" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$APP_ID\", \"$APP_ID\"" ] ||
    fail "the window's class is not the desktop entry's: $class"

# _NET_WM_ICON as plain numbers: width, height, then one 0xAARRGGBB value a pixel.
xprop -id "$WINDOW" -notype -f _NET_WM_ICON 32c ' $0+\n' _NET_WM_ICON |
    sed 's/^_NET_WM_ICON//' >"$WORK/window-icon.txt"
convert "$BUILD_DIR/icon-theme/64x64/apps/$APP_ID.png" -depth 8 rgb:"$WORK/icon.rgb"
python3 - "$WORK/window-icon.txt" "$WORK/icon.rgb" <<'EOF' || fail "the window's icon is not the program's"
import sys
numbers = [int(n) for n in open(sys.argv[1]).read().split(",") if n.strip()]
rgb = open(sys.argv[2], "rb").read()
expected = [0xFF000000 | rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2] for i in range(0, len(rgb), 3)]
if numbers[:2] != [64, 64] or numbers[2:] != expected:
    print(f"window icon {numbers[:2]}, {sum(a != b for a, b in zip(numbers[2:], expected))} pixels differ")
    sys.exit(1)
EOF

play_to_the_closet
window_shot before
expect_notice_after_key F12 'Picture saved: Garmentia-[0-9-]*\.png' 3
[ "$TITLE_SEEN" = "Picture saved: $(ls "$XDG_PICTURES_DIR/Garmentia")" ] ||
    fail "the title named another file than the one saved: $(ls "$XDG_PICTURES_DIR/Garmentia")"
window_shot after
differing=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the picture key changed the game's picture ($differing pixels)"

# A file where the pictures' folder should be: the reason, for as long.
rm -r "${XDG_PICTURES_DIR:?}/Garmentia"
touch "$XDG_PICTURES_DIR/Garmentia"
expect_notice_after_key F12 'Picture not saved: Path not found' 3

xdotool key Escape
expect_exit 0 15
echo "ok"
