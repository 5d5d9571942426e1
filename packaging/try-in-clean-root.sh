#!/usr/bin/env bash
# Proves the program and its Debian package on a fresh system of a Debian release (bookworm,
# trixie): in a minimal root of that release it installs what the build needs, builds from source,
# runs the whole test suite and builds the package (scripts/test-in-release-root.sh RELEASE plain);
# then it installs that package with apt-get in a second fresh root and starts vumo-tallimo there on
# a virtual X display until the chooser is on screen (packaging/install-in-fresh-root.sh).
#   packaging/try-in-clean-root.sh RELEASE [output folder]
# Needs root, debootstrap, Xvfb, xdotool and ImageMagick on this machine, and the Debian mirror
# this machine's apt uses (read from its apt sources). CI does the same for both releases.
# The suite and the program run in network namespaces of their own, and with no key file.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 RELEASE [output folder]" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "$0: run as root (debootstrap and chroot need it)" >&2; exit 2; }
release=$1
out=$(readlink -f "${2:-clean-root-output}")
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
rm -f "$out"/vumo-tallimo_*.deb
# Both roots are made from one download of the release's base packages.
TALLIMO_DEBOOTSTRAP_CACHE=$(mktemp -d /var/tmp/tallimo-debootstrap.XXXXXX)
export TALLIMO_DEBOOTSTRAP_CACHE
trap 'rm -rf --one-file-system "$TALLIMO_DEBOOTSTRAP_CACHE"' EXIT

echo "== build, suite and package in a fresh $release root"
began=$SECONDS
TALLIMO_PACKAGE_OUTPUT=$out "$top/scripts/test-in-release-root.sh" "$release" plain \
    >"$out/build-and-suite.log" 2>&1 || { tail -n 60 "$out/build-and-suite.log"; exit 1; }
grep -E '^(== |[0-9]+% tests passed|\([0-9]+ s\))' "$out/build-and-suite.log"
deb=$(ls "$out"/vumo-tallimo_*.deb)
echo "built, tested and packaged in $((SECONDS - began)) s: $(basename "$deb")"
dpkg-deb --field "$deb" Version Depends

echo "== the package, installed in a second fresh $release root"
"$top/packaging/install-in-fresh-root.sh" "$release" "$deb" "$out"
