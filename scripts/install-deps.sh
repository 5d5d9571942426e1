#!/usr/bin/env bash
# Installs what building, running and testing the program need, from Debian's packages.
# Installs only what is missing; safe to run again.
set -euo pipefail

packages=(
    build-essential
    cmake
    ninja-build
    pkg-config
    ccache
    qt6-base-dev
    qt6-base-private-dev
    libsdl2-mixer-dev
    libsqlite3-dev
    sqlite3
    fonts-dejavu-core
    xvfb
    xdotool
    x11-utils
    imagemagick
    pulseaudio
    pulseaudio-utils
    sox
    iproute2
    procps
    qt6-charts-dev
    libqt6opengl6-dev
    libqt6sql6-sqlite
    libqt6sql6-psql
    postgresql-15
    clang
    clang-format
    libclang-rt-14-dev
    desktop-file-utils
    appstream
    dpkg-dev
    lintian
    man-db
    debootstrap
    libbenchmark-dev
    libx11-dev
    libxcb1-dev
    dbus-daemon
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please run this as root, or install sudo." >&2; exit 1; }
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
