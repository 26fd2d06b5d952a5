#!/usr/bin/env bash
# Installs the Debian packages Vortan needs to build, run and test, when any is missing.
# Sourced by scripts/run and scripts/test.

VORTAN_BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev libarchive-dev libicu-dev)
# What the program starts: without DOSBox it has nothing to do. The icon theme stands in where the
# desktop names none (and for names the desktop's lacks); the SVG plugin draws themes made of SVG.
VORTAN_RUN_PACKAGES=(dosbox adwaita-icon-theme libqt6svg6)
VORTAN_TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
    genisoimage desktop-file-utils libglib2.0-bin appstream file xvfb xdotool
    python3-xdg gvfs dbus-daemon mtools debootstrap)

vortan_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}
