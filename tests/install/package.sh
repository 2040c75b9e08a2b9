#!/usr/bin/env bash
# `make package` builds a Debian package that depends on the runtime libraries, holds the
# game under /usr, and runs where it is unpacked: from another folder, in the player's own
# data folder.
source "$(dirname "$0")/common.bash" "$@"

for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

# What `make package` runs, with the package and its working files kept in this test's folder.
(cd "$BUILD_DIR" && cpack -G DEB -B "$WORK/cpack") >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -5 "$WORK/cpack.log")"
packages=("$WORK"/cpack/garmentia_"$VERSION"_*.deb)
[ -f "${packages[0]}" ] || fail "no garmentia_${VERSION}_ARCH.deb: $(ls "$WORK/cpack")"
deb=${packages[0]}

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
run_headless_from "$WORK/root/usr/bin/garmentia" "$WORK/elsewhere" "$WORK/home"
check_headless_run "$WORK/elsewhere" "$WORK/home" "$WORK/root/usr/share/garmentia"
echo "ok"
