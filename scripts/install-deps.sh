#!/usr/bin/env bash
# Installs what building, running and testing the program need, from the release's own packages.
# Installs only what is missing; safe to run again.
#   scripts/install-deps.sh           installs what is missing
#   scripts/install-deps.sh --list    prints the package names chosen for this release
#   scripts/install-deps.sh --check   checks that apt offers every one of them; installs nothing
# Known releases: Debian 12 and 13, Ubuntu 24.04 (with its "universe" component, which holds some).
set -euo pipefail
mode=${1:-install}
case "$mode" in
install | --list | --check) ;;
*)
    echo "usage: $0 [--list | --check]" >&2
    exit 2
    ;;
esac

# TALLIMO_OS_RELEASE=file: choose the names for the release that file describes (for --list).
os_release=${TALLIMO_OS_RELEASE:-/etc/os-release}
release=$( (
    . "$os_release"
    echo "${ID:-unknown}-${VERSION_ID:-unknown}"
))

# Names no release pins to a version: metapackages such as postgresql and clang follow the
# release's default version.
packages=(
    build-essential
    cmake
    ninja-build
    pkg-config
    ccache
    lld
    qt6-base-dev
    qt6-base-private-dev
    qt6-charts-dev
    qt6-l10n-tools
    qt6-tools-dev
    qt6-translations-l10n
    libqt6sql6-sqlite
    libqt6sql6-psql
    libsdl2-dev
    libsqlite3-dev
    sqlite3
    fonts-dejavu-core
    xvfb
    xdotool
    x11-utils
    imagemagick
    poppler-utils
    pulseaudio
    pulseaudio-utils
    sox
    iproute2
    procps
    postgresql
    clang
    clang-format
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
    libxlsxwriter-dev
    python3-openpyxl
)
# Where the releases differ. Qt 6.8's qt6-base-dev holds the OpenGL module's files, which Qt 6.4
# (Debian 12, Ubuntu 24.04) packages apart. The clang that "clang" installs there names the
# runtime package of another release's list (TALLIMO_OS_RELEASE); on the running system the
# installed clang does.
known=1
case "$release" in
debian-12) packages+=(libqt6opengl6-dev) release_clang=14 ;;
ubuntu-24.04) packages+=(libqt6opengl6-dev) release_clang=18 ;;
debian-13) release_clang=19 ;;
*) known=0 release_clang= ;;
esac

apt_update_done=0
apt_update() {
    [ "$apt_update_done" = 1 ] && return
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    apt_update_done=1
}

# libFuzzer and the sanitizers' runtime come with the clang version that "clang" installs.
clang_major() {
    local clang
    if [ -n "${TALLIMO_OS_RELEASE:-}" ]; then
        echo "$release_clang"
        return
    fi
    clang=$(command -v clang 2>/dev/null) && [ -n "$clang" ] && {
        "$clang" -dumpversion | cut -d. -f1
        return
    }
    apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1
}

# The names among those given that apt has a candidate for (one apt-cache call for all).
with_candidate() {
    apt-cache policy "$@" 2>/dev/null | awk '
        /^[^ ]/ { name = $1; sub(/:$/, "", name) }
        /^ *Candidate:/ && $2 != "(none)" { print name }'
}

as_root=()
if [ "$mode" = install ] && [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please run this as root, or install sudo." >&2; exit 1; }
    as_root=(sudo)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
# The clang version is known once clang is installed, or from the package lists.
major=$(clang_major)
if [ -z "$major" ] && [ "$mode" = install ] && [ ${#missing[@]} -gt 0 ]; then
    apt_update
    major=$(clang_major)
fi
if [ -n "$major" ]; then
    runtime=libclang-rt-$major-dev
    packages+=("$runtime")
    dpkg-query -W -f='${Status}' "$runtime" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$runtime")
fi

if [ "$mode" = --list ]; then
    [ "$known" = 1 ] ||
        echo "$release is not a release this project knows (Debian 12 or 13, Ubuntu 24.04); Debian's names:" >&2
    printf '%s\n' "${packages[@]}"
    [ -n "$major" ] || echo "(the clang runtime, libclang-rt-<version>-dev, once apt knows clang's version)"
    exit 0
fi
if [ "$mode" = install ]; then
    [ ${#missing[@]} -eq 0 ] && exit 0
    apt_update
fi

unresolved=()
[ -n "$major" ] || unresolved+=("libclang-rt-<clang's version>-dev (no clang known to apt)")
offered=" $(with_candidate "${packages[@]}" | tr '\n' ' ') "
for package in "${packages[@]}"; do
    [[ "$offered" == *" $package "* ]] || unresolved+=("$package")
done
if [ ${#unresolved[@]} -gt 0 ]; then
    {
        if [ "$known" = 1 ]; then
            echo "$release: apt offers no candidate for these packages:"
        else
            echo "$release is not a release this project knows (Debian 12 or 13, Ubuntu 24.04)."
            echo "Its package lists offer no candidate for:"
        fi
        printf '  %s\n' "${unresolved[@]}"
        echo "Run apt-get update, enable the component that holds them, or install their"
        echo "equivalents by hand."
    } >&2
    exit 1
fi
if [ "$mode" = --check ]; then
    echo "$release: apt offers all ${#packages[@]} packages (clang $major)"
    exit 0
fi
[ "$known" = 1 ] || echo "$release is not a release this project knows; its packages resolve, so trying." >&2

echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
