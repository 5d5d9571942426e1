# Sourced: a minimal root of a Debian release (bookworm, trixie), made with debootstrap from the
# mirror that this machine's apt uses, and commands run inside it. Needs root and debootstrap.
#   make_release_root RELEASE ROOT LOG    debootstraps ROOT (which must not exist yet)
#   release_tag [OS-RELEASE FILE]         the tag a package's revision carries for the release the
#                                         file describes (this machine's by default): deb12, deb13
#   in_release_root ROOT COMMAND...       runs COMMAND in ROOT with the network
#   in_release_root_offline ROOT COMMAND...
#                                         the same in a network namespace of its own that has only
#                                         loopback, so nothing the command starts reaches out
#   in_release_root_on_display ROOT COMMAND...
#                                         the same offline, with this machine's X sockets, so the
#                                         command can show windows on $DISPLAY
# Each command gets a private mount namespace with /proc, /sys, /dev and /dev/pts, so nothing
# stays mounted once it ends, and the root can be removed with rm -rf --one-file-system. The
# command is killed when the function's process is.
# TALLIMO_DEBOOTSTRAP_CACHE=folder: make_release_root fetches a release's base packages once into
# folder/RELEASE.tgz (debootstrap --make-tarball) and makes every root afresh from them.

# The first Debian mirror that this machine's apt uses, in either sources format.
mirror_from_apt_sources() {
    local codename sources=(/etc/apt/sources.list.d/*.sources)
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -e "${sources[0]}" ] && awk -v codename="$codename" '
        /^[[:space:]]*$/ { if (uri != "" && suite) { print uri; exit } uri = ""; suite = 0; next }
        tolower($1) == "uris:" { uri = $2 }
        tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == codename) suite = 1 }
        tolower($1) == "enabled:" && tolower($2) == "no" { uri = "" }
        END { if (uri != "" && suite) print uri }' "${sources[@]}" | head -n 1
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        sed -e 's/\[[^]]*\]//' | awk -v codename="$codename" '$1 == "deb" && $3 == codename { print $2 }'
    return 0
}

release_tag() {
    (
        . "${1:-/etc/os-release}"
        if [ "$ID" = debian ]; then echo "deb$VERSION_ID"; else echo "$ID$VERSION_ID"; fi
    )
}

# The base packages of a release, fetched once into the cache folder; prints the tarball's path.
_cached_base_packages() {
    local release=$1 mirror=$2 log=$3 tarball fetch
    tarball=$(readlink -f "$TALLIMO_DEBOOTSTRAP_CACHE")/$release.tgz
    if [ ! -e "$tarball" ]; then
        fetch=$(mktemp -d "$TALLIMO_DEBOOTSTRAP_CACHE/fetch-$release.XXXXXX")
        debootstrap --variant=minbase --make-tarball="$tarball.part" "$release" "$fetch" "$mirror" \
            >>"$log" 2>&1 || { tail -n 20 "$log" >&2; rm -rf --one-file-system "$fetch"; return 1; }
        rm -rf --one-file-system "$fetch"
        mv "$tarball.part" "$tarball"
    fi
    echo "$tarball"
}

make_release_root() {
    local release=$1 root=$2 log=$3 mirror tarball from=()
    mirror=$(mirror_from_apt_sources | head -n 1) || true
    [ -n "$mirror" ] || { echo "found no Debian mirror in this machine's apt sources" >&2; return 1; }
    : >"$log"
    if [ -n "${TALLIMO_DEBOOTSTRAP_CACHE:-}" ]; then
        mkdir -p "$TALLIMO_DEBOOTSTRAP_CACHE"
        tarball=$(_cached_base_packages "$release" "$mirror" "$log") || return 1
        from=(--unpack-tarball="$tarball")
    fi
    mkdir -p "$root"
    chmod 755 "$root" # a system's root folder: apt's download user must get through it
    debootstrap --variant=minbase "${from[@]}" "$release" "$root" "$mirror" >>"$log" 2>&1 ||
        { tail -n 20 "$log" >&2; return 1; }
    # Services that a package's scripts would start stay stopped in the root.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    # A throwaway root need not survive a power cut: dpkg skips its fsync calls.
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
}

# shellcheck disable=SC2016 # $0 and $1 are the inner shell's
_release_root_enter='
    root=$0 network=$1
    shift
    # The root is a mount point of its own: "ip netns exec" remounts / as a slave inside it.
    mount --bind "$root" "$root" &&
        mount -t proc proc "$root/proc" && mount --rbind /sys "$root/sys" &&
        mount --bind /dev "$root/dev" && mount --bind /dev/pts "$root/dev/pts" || exit 1
    [ "$network" = online ] || ip link set lo up
    if [ "$network" = display ]; then
        mkdir -p "$root/tmp/.X11-unix" && mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" || exit 1
    fi
    exec chroot "$root" "$@"'

in_release_root() {
    local root=$1
    shift
    unshare --mount --propagation private --fork --kill-child -- sh -c "$_release_root_enter" "$root" online "$@"
}

in_release_root_offline() {
    local root=$1
    shift
    unshare --net --mount --propagation private --fork --kill-child -- sh -c "$_release_root_enter" "$root" offline "$@"
}

in_release_root_on_display() {
    local root=$1
    shift
    unshare --net --mount --propagation private --fork --kill-child -- sh -c "$_release_root_enter" "$root" display "$@"
}
