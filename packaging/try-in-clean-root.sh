#!/usr/bin/env bash
# Proves the Debian package on a fresh Debian 12 system: debootstraps a minimal bookworm root,
# installs the package there with apt-get (which fetches its dependencies), and starts
# vumo-tallimo inside that root on a virtual X display until the chooser is on screen.
#   packaging/try-in-clean-root.sh <vumo-tallimo_2.2_*.deb> [output folder]
# Needs root, debootstrap, Xvfb, xdotool and ImageMagick on this machine, and the Debian mirror
# this machine's apt uses (read from its apt sources). Takes several minutes; not part of CI.
# The program runs in a network namespace of its own with no route out, and with no key file.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <vumo-tallimo_2.2_*.deb> [output folder]" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "$0: run as root (debootstrap and chroot need it)" >&2; exit 2; }
deb=$(readlink -f "$1")
out=$(readlink -f "${2:-clean-root-output}")
mkdir -p "$out"
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tests/e2e/lib/desktop.sh"

# The first mirror that this machine's apt uses for bookworm, in either sources format.
mirror_from_apt_sources() {
    local sources=(/etc/apt/sources.list.d/*.sources)
    [ -e "${sources[0]}" ] && awk '
        /^[[:space:]]*$/ { if (uri != "" && suite) { print uri; exit } uri = ""; suite = 0; enabled = 1; next }
        tolower($1) == "uris:" { uri = $2 }
        tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == "bookworm") suite = 1 }
        tolower($1) == "enabled:" && tolower($2) == "no" { uri = "" }
        END { if (uri != "" && suite) print uri }' "${sources[@]}" | head -n 1
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        sed -e 's/\[[^]]*\]//' | awk '$1 == "deb" && $3 == "bookworm" { print $2 }'
    return 0
}
mirror=$(mirror_from_apt_sources | head -n 1) || true
[ -n "$mirror" ] || fail "found no bookworm mirror in this machine's apt sources"

root=$(mktemp -d /var/tmp/tallimo-clean-root.XXXXXX)
chmod 755 "$root" # a system's root folder: apt's download user must get through it
remove_root() {
    stop_desktop
    # Mounts live only in the private mount namespaces below, so nothing is left mounted here.
    rm -rf --one-file-system "$root"
}
trap remove_root EXIT
in_root() {
    # A private mount namespace with /proc, so nothing mounted here outlives the command.
    unshare --mount --fork -- sh -c 'mount -t proc proc "$0/proc" && exec chroot "$0" "$@"' \
        "$root" "$@"
}
now_s() { date +%s; }

echo "== debootstrap bookworm (minbase) from the mirror this machine uses"
began=$(now_s)
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$out/debootstrap.log" 2>&1 ||
    { tail -n 20 "$out/debootstrap.log"; fail "debootstrap"; }
echo "root made in $(($(now_s) - began)) s: $(du -sm --one-file-system "$root" | cut -f1) MB, $(in_root dpkg-query -W | wc -l) packages"

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
began=$(now_s)
in_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive sh -c \
    'cd /tmp && apt-get install -y --no-install-recommends ./vumo-tallimo_2.2*.deb' \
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
