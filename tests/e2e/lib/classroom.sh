# A classroom on a private network: one teacher's and N pupils' machines, each a network
# namespace with a single veth link into a hub namespace that holds one bridge. The hub has no
# other interface and no addresses, so nothing sent in the classroom can leave this machine.
#
#   source classroom.sh          (exits 77, skipped, without root or iproute2)
#   classroom_make N             makes the hub, the teacher and pupils 1..N; false on failure
#   classroom_check_isolated     true when every namespace holds exactly lo and its own link
#   in_teacher CMD...            runs CMD on the teacher's machine
#   in_pupil_n I CMD...          runs CMD on pupil I's machine (TALLIMO_SENDER_NETNS names it)
#   "${TEACHER[@]}" CMD... &     the same in the background, with $! the program itself
#   on_pupil_n I                 sets PUPIL_N to the same for pupil I: "${PUPIL_N[@]}" CMD... &
#   classroom_udp_sent I         UDP datagrams sent so far on pupil I's machine
#   classroom_remove             ends every process left in the namespaces, then deletes every
#                                namespace made (safe to call twice)
#
# Addresses: the teacher is 10.214.0.2/16, pupil I is 10.214.(I / 200 + 1).(I % 200 + 10).
# Every machine routes 224.0.0.0/4 through its link, the way a classroom's hosts reach the group.

if [ "$(id -u)" != 0 ] || ! command -v ip >/dev/null; then
    echo "SKIP: needs root and iproute2 to make network namespaces"
    exit 77
fi

source "$(dirname "${BASH_SOURCE[0]}")/started.sh"

CLASSROOM_ID=${CLASSROOM_ID:-$$}
CLASSROOM_HUB="${TEST_NETNS_PREFIX}hub-$CLASSROOM_ID"
CLASSROOM_TEACHER="${TEST_NETNS_PREFIX}teacher-$CLASSROOM_ID"
CLASSROOM_PUPILS=()
TEACHER=(ip netns exec "$CLASSROOM_TEACHER")

classroom_pupil_ns() { echo "${TEST_NETNS_PREFIX}pupil$1-$CLASSROOM_ID"; }

# _classroom_host NS ADDRESS: sets up a machine's own end of its link (run with ip -n NS -batch).
_classroom_host() {
    local ns=$1 address=$2
    printf '%s\n' "addr add $address dev net0" "link set lo up" "link set net0 up" \
        "route add 224.0.0.0/4 dev net0" | ip -n "$ns" -batch -
}

classroom_make() {
    local count=$1 i
    for ((i = 1; i <= count; i++)); do
        CLASSROOM_PUPILS+=("$(classroom_pupil_ns "$i")")
    done
    # Few ip processes: making thirty machines one command at a time takes long on a busy host.
    # The hub is a switch, not a host: no addresses, not even IPv6 link-local ones.
    ip netns add "$CLASSROOM_HUB" &&
        ip netns exec "$CLASSROOM_HUB" sysctl -qw net.ipv6.conf.all.disable_ipv6=1 \
            net.ipv6.conf.default.disable_ipv6=1 &&
        {
            echo "netns add $CLASSROOM_TEACHER"
            echo "link add net0 netns $CLASSROOM_TEACHER type veth peer name t0 netns $CLASSROOM_HUB"
            for ((i = 1; i <= count; i++)); do
                echo "netns add ${CLASSROOM_PUPILS[i - 1]}"
                echo "link add net0 netns ${CLASSROOM_PUPILS[i - 1]} type veth peer name p$i netns $CLASSROOM_HUB"
            done
        } | ip -batch - &&
        {
            echo "link add br0 type bridge mcast_snooping 0"
            echo "link set br0 up"
            for port in t0 $(seq -f 'p%g' 1 "$count"); do
                echo "link set $port master br0"
                echo "link set $port up"
            done
        } | ip -n "$CLASSROOM_HUB" -batch - &&
        _classroom_host "$CLASSROOM_TEACHER" 10.214.0.2/16 || return 1
    for ((i = 1; i <= count; i++)); do
        _classroom_host "${CLASSROOM_PUPILS[i - 1]}" "10.214.$((i / 200 + 1)).$((i % 200 + 10))/16" ||
            return 1
    done
}

_classroom_links() {
    ip -n "$1" -o link show | awk -F': ' '{print $2}' | cut -d@ -f1 | sort | tr '\n' ' '
}

classroom_check_isolated() {
    local ns expected_hub="br0 lo t0 " i
    for ns in "$CLASSROOM_TEACHER" "${CLASSROOM_PUPILS[@]}"; do
        [ "$(_classroom_links "$ns")" = "lo net0 " ] || return 1
    done
    for ((i = 1; i <= ${#CLASSROOM_PUPILS[@]}; i++)); do
        expected_hub+="p$i "
    done
    expected_hub=$(echo "$expected_hub" | tr ' ' '\n' | grep . | sort | tr '\n' ' ')
    [ "$(_classroom_links "$CLASSROOM_HUB")" = "$expected_hub" ] &&
        [ -z "$(ip -n "$CLASSROOM_HUB" -o addr show | grep -v ' lo ')" ] &&
        [ "$(ip -n "$CLASSROOM_TEACHER" -o -4 route show | grep -v '^10\.214\.0\.0/16 ' | awk '{print $1}')" = 224.0.0.0/4 ]
}

in_teacher() { ip netns exec "$CLASSROOM_TEACHER" "$@"; }

on_pupil_n() {
    local ns
    ns=$(classroom_pupil_ns "$1")
    PUPIL_N=(ip netns exec "$ns" env TALLIMO_SENDER_NETNS="$ns")
}

in_pupil_n() {
    on_pupil_n "$1"
    shift
    "${PUPIL_N[@]}" "$@"
}

classroom_udp_sent() {
    ip netns exec "$(classroom_pupil_ns "$1")" awk '$1 == "Udp:" {
        if (!column) { for (i = 2; i <= NF; i++) if ($i == "OutDatagrams") column = i }
        else { print $column; exit } }' /proc/net/snmp
}

classroom_remove() {
    local ns
    end_namespace_processes "${CLASSROOM_PUPILS[@]}" "$CLASSROOM_TEACHER" "$CLASSROOM_HUB"
    for ns in "${CLASSROOM_PUPILS[@]}" "$CLASSROOM_TEACHER" "$CLASSROOM_HUB"; do
        ip netns del "$ns" 2>/dev/null
    done
    CLASSROOM_PUPILS=()
    return 0
}
