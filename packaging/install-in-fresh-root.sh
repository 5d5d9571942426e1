#!/usr/bin/env bash
# Installs a vumo-tallimo package as a school's technician would, on a fresh system of its release:
# debootstraps a minimal root of RELEASE (bookworm, trixie) from the mirror this machine's apt uses,
# installs the package there with apt-get (which fetches its dependencies from the release), and
# starts vumo-tallimo on a virtual X display, in a network namespace with no route out, until the
# chooser is on screen. The root is removed at the end; the logs and a screenshot of the chooser
# stay in the output folder.
#   packaging/install-in-fresh-root.sh RELEASE PACKAGE.deb [output folder]
# Needs root, debootstrap, Xvfb, xdotool and ImageMagick on this machine.
# TALLIMO_DEBOOTSTRAP_CACHE: see scripts/lib/release-root.sh.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 RELEASE PACKAGE.deb [output folder]" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "$0: run as root (debootstrap and chroot need it)" >&2; exit 2; }
release=$1
deb=$(readlink -f "$2")
out=$(readlink -f "${3:-fresh-root-$release}")
mkdir -p "$out"
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tests/e2e/lib/desktop.sh"
source "$top/scripts/lib/release-root.sh"
[ -f "$deb" ] || fail "no package at $deb"

root=$(mktemp -d "/var/tmp/tallimo-fresh-$release.XXXXXX")
rmdir "$root"
remove_root() {
    stop_desktop
    # Mounts live only in the commands' private mount namespaces, so nothing is left mounted here.
    rm -rf --one-file-system "$root"
}
trap remove_root EXIT
in_root() { in_release_root "$root" "$@"; }
began=$SECONDS
# Prints the seconds since the last call; call it on its own, as a subshell would not reset it.
took() {
    echo "($((SECONDS - began)) s)"
    began=$SECONDS
}

echo "== a fresh minimal $release root"
make_release_root "$release" "$root" "$out/debootstrap.log" || fail "debootstrap"
echo "$(du -sm --one-file-system "$root" | cut -f1) MB, $(in_root dpkg-query -W | wc -l) packages"
took

# A package is built for one release; its revision says which (2.2-1~deb13 is Debian 13's).
tag=$(release_tag "$root/etc/os-release")
version=$(dpkg-deb --field "$deb" Version)
[[ $version == *"~$tag" ]] || fail "$(basename "$deb") ($version) is not built for $release ($tag)"

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root env DEBIAN_FRONTEND=noninteractive sh -c 'apt-get update -qq &&
    cd /tmp && apt-get install -y --no-install-recommends "./$0"' "$(basename "$deb")" \
    >"$out/apt-get-install.log" 2>&1 || { tail -n 30 "$out/apt-get-install.log"; fail "apt-get install"; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$out/apt-get-install.log" || true
echo "root now $(du -sm --one-file-system "$root" | cut -f1) MB"
took
[ "$(in_root dpkg-query -W -f '${Version} ${Status}' vumo-tallimo)" = "$version install ok installed" ] ||
    fail "vumo-tallimo $version is not installed"
# The key file's place is a link to /etc, where no key file lies: nothing will be sent.
in_root test -L /usr/lib/vumo-tallimo/MarkloKeyFile || fail "the key file's link is missing"
! in_root test -e /usr/lib/vumo-tallimo/MarkloKeyFile || fail "a key file is present"
in_release_root_offline "$root" tallimo-collector --help | grep -q -- --key-file || fail "the collector does not run"

# in_release_root_on_display and in_release_root_offline run in a network namespace of their own
# (unshare --net), which has no route out: nothing the installed programs do can leave the machine.
echo "== vumo-tallimo on a virtual display, with no network"
start_desktop
trap remove_root EXIT
started=$(now_ms)
in_release_root_on_display "$root" env -i DISPLAY="$DISPLAY" HOME=/root PATH=/usr/bin:/bin \
    LANG=C.UTF-8 vumo-tallimo >"$out/program.log" 2>&1 &
PROGRAM_PID=$!
window_sized 440 264 vumo-tallimo >/dev/null || { cat "$out/program.log"; fail "no chooser on screen"; }
echo "the chooser is on screen $(($(now_ms) - started)) ms after the start"
import -window root "$out/chooser.png"
echo "screenshot: $out/chooser.png"
echo PASS
