#!/usr/bin/env bash
# scripts/install-deps.sh --list for each release it knows, read from an os-release file written
# here: the names follow the release (Qt 6.4's separate OpenGL package, the runtime of the clang
# that release installs), none is pinned to one release's version, and a release it does not know
# is told so, with the packages it could not resolve named.
#   install-deps-names-check.sh <install-deps.sh>
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail_row() {
    echo "FAIL [$row]: $*"
    failures=$((failures + 1))
}

# list_for ROW OS-RELEASE-LINES...: the names --list prints for that release; its messages go to
# $work/messages.
list_for() {
    row=$1
    shift
    printf '%s\n' "$@" >"$work/os-release"
    TALLIMO_OS_RELEASE=$work/os-release "$script" --list 2>"$work/messages" ||
        fail_row "--list failed: $(cat "$work/messages")"
}

# check ROW "ID VERSION_ID CODENAME" "names it must list" "names it must not list"
check() {
    local row=$1 id version codename name list pinned
    read -r id version codename <<<"$2"
    list=$(list_for "$row" "ID=$id" "VERSION_ID=\"$version\"" "VERSION_CODENAME=$codename")
    for name in $3; do
        grep -qx -- "$name" <<<"$list" || fail_row "does not list $name"
    done
    for name in $4; do
        ! grep -qx -- "$name" <<<"$list" || fail_row "lists $name"
    done
    pinned=$(grep -E '^(postgresql|clang|clang-format|gcc|g\+\+|llvm|qt6-base-dev)-[0-9.]+$' <<<"$list")
    [ -z "$pinned" ] || fail_row "pins a version: $pinned"
    [ ! -s "$work/messages" ] || fail_row "a known release gets a message: $(cat "$work/messages")"
}

common="build-essential cmake ninja-build qt6-base-dev qt6-base-private-dev qt6-charts-dev
    libqt6sql6-sqlite libqt6sql6-psql libsdl2-dev postgresql clang xvfb dbus-daemon"
check "Debian 12" "debian 12 bookworm" "$common libqt6opengl6-dev libclang-rt-14-dev" \
    "libclang-rt-19-dev libclang-rt-18-dev"
check "Debian 13" "debian 13 trixie" "$common libclang-rt-19-dev" \
    "libqt6opengl6-dev libclang-rt-14-dev libclang-rt-18-dev"
check "Ubuntu 24.04" "ubuntu 24.04 noble" "$common libqt6opengl6-dev libclang-rt-18-dev" \
    "libclang-rt-14-dev libclang-rt-19-dev"

row="unknown release"
list=$(list_for "$row" "ID=plan9" 'VERSION_ID="4"')
grep -q "plan9-4 is not a release this project knows" "$work/messages" ||
    fail_row "--list does not say the release is unknown: $(cat "$work/messages")"
! grep -q '^libclang-rt-[0-9]*-dev$' <<<"$list" || fail_row "guesses a clang runtime: $(grep "^libclang-rt" <<<"$list")"
# --check asks this machine's apt; the clang runtime of an unknown release cannot be resolved.
printf '%s\n' "ID=plan9" 'VERSION_ID="4"' >"$work/os-release"
if TALLIMO_OS_RELEASE=$work/os-release "$script" --check 2>"$work/messages"; then
    fail_row "--check passes"
fi
if ! grep -q "not a release this project knows" "$work/messages" ||
    ! grep -q 'libclang-rt-' "$work/messages"; then
    fail_row "--check does not name what it could not resolve: $(cat "$work/messages")"
fi

[ "$failures" = 0 ] || exit 1
echo PASS
