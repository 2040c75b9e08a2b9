#!/usr/bin/env bash
# `make package` builds a Debian package that depends on the runtime libraries, holds the
# game under /usr, and runs where it is unpacked: from another folder, in the player's own
# data folder.
source "$(dirname "$0")/common.bash" "$@"

command -v dpkg-parsechangelog >/dev/null || skip "dpkg-parsechangelog is not installed"
build_package
deb=$PACKAGE

dpkg-deb -I "$deb" >"$WORK/info"
grep -q "^ Package: garmentia$" "$WORK/info" || fail "the package is not named garmentia"
grep -q "^ Version: $VERSION$" "$WORK/info" || fail "the package's version is not $VERSION"
grep -q "^ Section: games$" "$WORK/info" || fail "the package is not in the games section"
depends=$(sed -n 's/^ Depends: //p' "$WORK/info")
for library in libsdl2-2.0-0 libpng16-16 libstdc++6 libc6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print substr($6, 2) }' | sort >"$WORK/contents"
diff <(expected_files /usr) "$WORK/contents" ||
    fail "the package's files differ from the expected ones (< expected, > packaged)"

dpkg-deb -x "$deb" "$WORK/root"
check_installed_tree "$WORK/root" /usr
zcat "$WORK/root/usr/share/doc/garmentia/changelog.gz" >"$WORK/changelog"
[ "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)" = "$VERSION" ] ||
    fail "the changelog's latest entry is not version $VERSION"
run_headless_from "$WORK/root/usr/games/garmentia" "$WORK/elsewhere" "$WORK/home"
check_headless_run "$WORK/elsewhere" "$WORK/home" "$WORK/root/usr/share/garmentia"
echo "ok"
