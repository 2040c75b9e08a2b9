#!/usr/bin/env bash
# `make install DESTDIR=...` puts exactly the game's files in place, the desktop files pass
# their validators, the installed game starts from an unrelated folder and plays in the
# player's own folder without writing to the installed files, and `make uninstall` takes
# every file away again.
source "$(dirname "$0")/common.bash" "$@"

STAGE="$WORK/stage"
PREFIX=/usr/local
INSTALLED="$STAGE$PREFIX"

# A developer's own installation list is kept as it was.
MANIFEST="$BUILD_DIR/install_manifest.txt"
[ -f "$MANIFEST" ] && cp "$MANIFEST" "$WORK/manifest.saved"
restore_manifest() {
    if [ -f "$WORK/manifest.saved" ]; then cp "$WORK/manifest.saved" "$MANIFEST"; else rm -f "$MANIFEST"; fi
}
trap restore_manifest EXIT

# The command `make install` runs, without the build step before it.
DESTDIR="$STAGE" cmake --install "$BUILD_DIR" --prefix "$PREFIX" --strip >"$WORK/install.log"
check_installed_tree "$STAGE" "$PREFIX"

DESKTOP_ENTRY="$INSTALLED/share/applications/$APP_ID.desktop"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$DESKTOP_ENTRY" || fail "desktop-file-validate rejects the desktop entry"
fi
# The menu starts the program by its name, which the games folder on the PATH holds.
[ "$(sed -n 's/^Exec=//p' "$DESKTOP_ENTRY")" = garmentia ] ||
    fail "the desktop entry starts '$(sed -n 's/^Exec=//p' "$DESKTOP_ENTRY")'"
[ "$(PATH="$INSTALLED/games:/usr/bin:/bin" command -v garmentia)" = "$INSTALLED/games/garmentia" ] ||
    fail "garmentia is not found on a PATH with the games folder"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$INSTALLED/share/metainfo/$APP_ID.metainfo.xml" \
        >"$WORK/appstream.log" || fail "appstreamcli rejects the metainfo: $(cat "$WORK/appstream.log")"
fi
# The manual renders without a warning and names every option --help lists.
MANUAL="$INSTALLED/share/man/man6/garmentia.6.gz"
MANWIDTH=100 man --warnings -l "$MANUAL" >/dev/null 2>"$WORK/man.err"
[ -s "$WORK/man.err" ] && fail "man warns: $(cat "$WORK/man.err")"
manual=$(MANWIDTH=100 man -E ascii -l "$MANUAL" 2>/dev/null)
for option in $("$INSTALLED/games/garmentia" --help | grep -o -- '^  --[a-z-]*'); do
    grep -q -- "$option" <<<"$manual" || fail "the manual does not describe $option"
done
[ "$("$INSTALLED/games/garmentia" --version)" = "garmentia $VERSION" ] ||
    fail "--version says '$("$INSTALLED/games/garmentia" --version)', not 'garmentia $VERSION'"

# Started from another folder, with the installed files read-only as for a player.
chmod -R a-w "$STAGE"
run_headless_from "$INSTALLED/games/garmentia" "$WORK/elsewhere" "$WORK/home"
chmod -R u+w "$STAGE"
check_headless_run "$WORK/elsewhere" "$WORK/home" "$INSTALLED/share/garmentia"
check_installed_tree "$STAGE" "$PREFIX"
[ "$(cd "$WORK/elsewhere" && find . -type f | sort | tr '\n' ' ')" = "./closet.script ./shots/closet.png " ] ||
    fail "the game wrote into the folder it was started in: $(ls -R "$WORK/elsewhere")"

# Without a data folder and without a home for one, a one-line reason and status 1.
status=0
(cd "$WORK/elsewhere" && env -u HOME -u XDG_DATA_HOME "$INSTALLED/games/garmentia" --headless \
    >/dev/null 2>"$WORK/nohome.err") || status=$?
[ "$status" = 1 ] && [ "$(wc -l <"$WORK/nohome.err")" = 1 ] && grep -q "HOME" "$WORK/nohome.err" ||
    fail "without a home folder: status $status, '$(cat "$WORK/nohome.err")'"

make -s -C "$SOURCE_DIR" uninstall GAME_BUILD="$BUILD_DIR" DESTDIR="$STAGE" >"$WORK/uninstall.log"
left=$(find "$STAGE" -type f)
[ -z "$left" ] || fail "make uninstall left: $left"
[ ! -e "$INSTALLED/share/garmentia" ] || fail "make uninstall left the data folder"
echo "ok"
