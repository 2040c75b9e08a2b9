#!/usr/bin/env bash
# Installs what the web build and its browser test need, only what is missing: Debian's
# emscripten (its libraries come prebuilt with it), Debian's chromium, playwright-core
# into web/node_modules from the committed lock file, and the Debian sources of zlib and
# libpng in web/debian-sources/. The page writes its PNG files with the same libpng and zlib
# as the desktop game, compiled for the browser, so that a picture saved in the page is the
# desktop's file byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=(emscripten chromium dpkg-dev)
command -v npm >/dev/null || extra+=(npm)
./scripts/install-deps.sh "${extra[@]}"
if [ ! -d web/node_modules/playwright-core ] ||
    [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && npm ci --no-audit --no-fund)
fi

sources=web/debian-sources
# Source package and the binary package whose version the desktop build links.
libraries=("zlib zlib1g" "libpng1.6 libpng16-16")
have_all=1
for entry in "${libraries[@]}"; do
    read -r source _ <<<"$entry"
    [ -f "$sources/$source/.complete" ] || have_all=0
done
[ "$have_all" = 1 ] && exit 0

# The machine's package lists name binary packages only: a list of source entries is made
# beside them from the same archives, in a folder of its own, so the system's apt setup
# stays as it is.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/parts" "$work/unpacked"
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types:.*$/Types: deb-src/' "$file" >"$work/parts/$(basename "$file")"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^deb /deb-src /p' "$file" >"$work/parts/$(basename "$file").list"
done
apt_options=(-q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/parts"
    -o "Dir::State::Lists=$work/lists" -o APT::Sandbox::User=root)
# A list the archive does not serve sources for fails alone; the fetch below decides.
apt-get "${apt_options[@]}" update >/dev/null 2>&1 || true

# The version the desktop game links comes first; the archive may no longer hold it, or hold
# it only in a pool that cannot be reached, so the others it lists are tried after it.
fetch_source() {
    local source=$1 binary=$2 installed version
    installed=$(dpkg-query -W -f='${source:Version}' "$binary" 2>/dev/null || true)
    for version in $installed $(apt-cache "${apt_options[@]}" showsrc "$source" |
        sed -n 's/^Version: //p' | sort -ru); do
        rm -rf "$work/unpacked/$source"
        mkdir -p "$work/unpacked/$source"
        if (cd "$work/unpacked/$source" &&
            apt-get "${apt_options[@]}" source "$source=$version" >/dev/null 2>&1); then
            echo "$source $version"
            return 0
        fi
    done
    echo "cannot fetch the Debian source of $source" >&2
    return 1
}

mkdir -p "$sources"
for entry in "${libraries[@]}"; do
    read -r source binary <<<"$entry"
    [ -f "$sources/$source/.complete" ] && continue
    version=$(fetch_source "$source" "$binary")
    unpacked=$(find "$work/unpacked/$source" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    rm -rf "${sources:?}/$source"
    mv "$unpacked" "$sources/$source"
    echo "$version" >"$sources/$source/.complete"
    echo "Debian source: $version"
done
