#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing,
# so a fresh machine and a warm one take the same path.
#   install-deps.sh [--game] [MORE PACKAGES...]
# --game: only what building the game alone needs (README.md, "Installing").
set -euo pipefail
game=(build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev)
developer=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils openbox sox clang
           libclang-rt-14-dev imagemagick ccache desktop-file-utils appstream dpkg-dev
           lintian strace python3)
packages=("${game[@]}")
if [ "${1:-}" = "--game" ]; then
    shift
else
    packages+=("${developer[@]}")
fi
# Callers may name more packages (the web build adds its own).
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
