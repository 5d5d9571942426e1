# Sourced: a minimal root of a Debian release (bookworm, trixie), made with debootstrap from the
# mirror that this machine's apt uses, and commands run inside it. Needs root and debootstrap.
#   make_release_root RELEASE ROOT LOG    debootstraps ROOT (which must not exist yet)
#   in_release_root ROOT COMMAND...       runs COMMAND in ROOT with the network
#   in_release_root_offline ROOT COMMAND...
#                                         the same in a network namespace of its own that has only
#                                         loopback, so nothing the command starts reaches out
# Each command gets a private mount namespace with /proc, /sys, /dev and /dev/pts, so nothing
# stays mounted once it ends, and the root can be removed with rm -rf --one-file-system.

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

make_release_root() {
    local release=$1 root=$2 log=$3 mirror
    mirror=$(mirror_from_apt_sources | head -n 1) || true
    [ -n "$mirror" ] || { echo "found no Debian mirror in this machine's apt sources" >&2; return 1; }
    mkdir -p "$root"
    chmod 755 "$root" # a system's root folder: apt's download user must get through it
    debootstrap --variant=minbase "$release" "$root" "$mirror" >"$log" 2>&1 ||
        { tail -n 20 "$log" >&2; return 1; }
    # Services that a package's scripts would start stay stopped in the root.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
}

# shellcheck disable=SC2016 # $0 and $1 are the inner shell's
_release_root_enter='
    root=$0 offline=$1
    shift
    # The root is a mount point of its own: "ip netns exec" remounts / as a slave inside it.
    mount --bind "$root" "$root" &&
        mount -t proc proc "$root/proc" && mount --rbind /sys "$root/sys" &&
        mount --bind /dev "$root/dev" && mount --bind /dev/pts "$root/dev/pts" || exit 1
    [ "$offline" = 1 ] && ip link set lo up
    exec chroot "$root" "$@"'

in_release_root() {
    local root=$1
    shift
    unshare --mount --propagation private --fork -- sh -c "$_release_root_enter" "$root" 0 "$@"
}

in_release_root_offline() {
    local root=$1
    shift
    unshare --net --mount --propagation private --fork -- sh -c "$_release_root_enter" "$root" 1 "$@"
}
