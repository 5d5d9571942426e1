#!/usr/bin/env bash
# Runs scripts/test.sh on another Debian release, as on a fresh machine of that release:
# debootstraps a minimal root of RELEASE from the mirror that this machine's apt uses, copies the
# tree there (the files git knows), installs the release's packages with scripts/install-deps.sh
# and runs the stages in the root, in a network namespace of its own that has only loopback.
#   scripts/test-in-release-root.sh RELEASE [STAGE...]    e.g. trixie plain
# TALLIMO_RELEASE_ROOT=folder keeps the root there (made when missing, used again when present);
# without it the root is a temporary folder, removed at the end. TALLIMO_PACKAGE_OUTPUT=folder
# copies the Debian package that the stages built and checked (plain or package) into folder.
# TALLIMO_DEBOOTSTRAP_CACHE: see scripts/lib/release-root.sh. Needs root.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 RELEASE [STAGE...]" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "$0: run as root (debootstrap and chroot need it)" >&2; exit 2; }
release=$1
shift
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/lib/release-root.sh"

began=$SECONDS
took() { echo "($((SECONDS - began)) s)"; began=$SECONDS; }
root=${TALLIMO_RELEASE_ROOT:-}
if [ -z "$root" ]; then
    root=$(mktemp -d "/var/tmp/tallimo-$release.XXXXXX")
    rmdir "$root"
    trap 'rm -rf --one-file-system "$root" "$root.debootstrap.log"' EXIT
fi
if [ ! -e "$root/etc/os-release" ]; then
    echo "== a minimal $release root in $root"
    make_release_root "$release" "$root" "$root.debootstrap.log"
    took
fi

echo "== the tree, copied to $root/src"
rm -rf --one-file-system "$root/src.new"
mkdir -p "$root/src.new"
git -C "$top" ls-files -z --cached --others --exclude-standard |
    (cd "$top" && tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -C "$root/src.new" -xf -
# Build folders from an earlier run stay, so the build is incremental.
for build in "$root"/src/build*; do
    [ -d "$build" ] && mv "$build" "$root/src.new/"
done
rm -rf --one-file-system "$root/src"
mv "$root/src.new" "$root/src"

echo "== the packages $release needs (scripts/install-deps.sh)"
in_release_root "$root" /src/scripts/install-deps.sh
took
rm -rf --one-file-system "$root/packages"
in_release_root_offline "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    TERM=dumb TALLIMO_PACKAGE_OUTPUT=/packages /src/scripts/test.sh "$@"
if [ -n "${TALLIMO_PACKAGE_OUTPUT:-}" ]; then
    [ -d "$root/packages" ] || { echo "$0: the stages $* build no package" >&2; exit 1; }
    mkdir -p "$TALLIMO_PACKAGE_OUTPUT"
    cp "$root"/packages/*.deb "$TALLIMO_PACKAGE_OUTPUT/"
fi
