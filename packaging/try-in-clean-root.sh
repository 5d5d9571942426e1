#!/usr/bin/env bash
# Proves the program and its Debian package on a fresh system of a Debian release (bookworm,
# trixie): in a minimal root of that release it installs what the build needs, builds from source,
# runs the whole test suite and builds the package; then it installs that package with apt-get
# (which fetches its dependencies) in a second fresh root, and starts vumo-tallimo there on a
# virtual X display until the chooser is on screen.
#   packaging/try-in-clean-root.sh RELEASE [output folder]
# Needs root, debootstrap, Xvfb, xdotool and ImageMagick on this machine, and the Debian mirror
# this machine's apt uses (read from its apt sources). Takes most of an hour; not part of CI.
# The suite and the program run in network namespaces of their own, and with no key file.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 RELEASE [output folder]" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "$0: run as root (debootstrap and chroot need it)" >&2; exit 2; }
release=$1
out=$(readlink -f "${2:-clean-root-output}")
mkdir -p "$out"
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tests/e2e/lib/desktop.sh"
source "$top/scripts/lib/release-root.sh"
now_s() { date +%s; }

echo "== build, suite and package in a fresh $release root"
build_root=$(mktemp -d "/var/tmp/tallimo-build-root.XXXXXX")
rmdir "$build_root"
trap 'rm -rf --one-file-system "$build_root"' EXIT
began=$(now_s)
TALLIMO_RELEASE_ROOT=$build_root "$top/scripts/test-in-release-root.sh" "$release" plain \
    >"$out/build-and-suite.log" 2>&1 || { tail -n 60 "$out/build-and-suite.log"; fail "the suite in $release"; }
grep -E '^(== |[0-9]+% tests passed)' "$out/build-and-suite.log"
in_release_root_offline "$build_root" sh -c 'cd /src/build && cpack -G DEB' >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack"; }
deb=$(ls "$build_root"/src/build/vumo-tallimo_2.2-*_amd64.deb)
cp "$deb" "$out/"
deb=$out/$(basename "$deb")
echo "built, tested and packaged in $(($(now_s) - began)) s: $(basename "$deb")"
dpkg-deb --field "$deb" Version Depends
rm -rf --one-file-system "$build_root"

root=$(mktemp -d /var/tmp/tallimo-clean-root.XXXXXX)
rmdir "$root"
remove_root() {
    stop_desktop
    # Mounts live only in the private mount namespaces below, so nothing is left mounted here.
    rm -rf --one-file-system "$root"
}
trap remove_root EXIT
in_root() { in_release_root "$root" "$@"; }

echo "== debootstrap $release (minbase) from the mirror this machine uses"
began=$(now_s)
make_release_root "$release" "$root" "$out/debootstrap.log" || fail "debootstrap"
echo "root made in $(($(now_s) - began)) s: $(du -sm --one-file-system "$root" | cut -f1) MB, $(in_root dpkg-query -W | wc -l) packages"

echo "== apt-get install ./$(basename "$deb") in a second fresh $release root"
cp "$deb" "$root/tmp/"
began=$(now_s)
in_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive sh -c \
    'cd /tmp && apt-get install -y --no-install-recommends ./vumo-tallimo_2.2-*.deb' \
    >"$out/apt-get-install.log" 2>&1 || { tail -n 30 "$out/apt-get-install.log"; fail "apt-get install"; }
grep -E '^(The following NEW packages|[0-9]+ upgraded, [0-9]+ newly installed)' "$out/apt-get-install.log" || true
echo "installed in $(($(now_s) - began)) s; root now $(du -sm --one-file-system "$root" | cut -f1) MB"
in_root dpkg-query -W -f '${Package} ${Version} ${Status}\n' vumo-tallimo
in_root sh -c 'ls -l /usr/bin/vumo-tallimo /usr/lib/vumo-tallimo/MarkloKeyFile'
in_root sh -c 'test ! -e /usr/lib/vumo-tallimo/MarkloKeyFile' || fail "a key file is present"

echo "== vumo-tallimo in the root, on a virtual display, with no network"
start_desktop
trap remove_root EXIT
in_root_offline() {
    unshare --net --mount --fork -- sh -c '
        mount -t proc proc "$0/proc" && mkdir -p "$0/tmp/.X11-unix" &&
        mount --bind /tmp/.X11-unix "$0/tmp/.X11-unix" && exec chroot "$0" "$@"' "$root" "$@"
}
in_root_offline tallimo-collector --help | head -n 1
began=$(now_ms)
in_root_offline env -i DISPLAY="$DISPLAY" HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 \
    vumo-tallimo >"$out/program.log" 2>&1 &
PROGRAM_PID=$!
chooser=$(window_sized 440 264 vumo-tallimo) || { cat "$out/program.log"; fail "no chooser on screen"; }
echo "chooser on screen $(($(now_ms) - began)) ms after the start: window $(xdotool getwindowname "$chooser" 2>/dev/null || true)"
import -window root "$out/chooser-in-clean-root.png"
echo "screenshot: $out/chooser-in-clean-root.png"
echo "program's messages:"
sed 's/^/  /' "$out/program.log"
echo PASS
