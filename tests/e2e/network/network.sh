# Shared by the network end-to-end scripts: the pupil's and the teacher's machines are two
# network namespaces joined by a veth pair, made here and removed on exit. Neither namespace has
# any other interface, so nothing sent in them can leave this machine. Everything that sends
# runs through in_pupil; the collector runs through in_teacher.
#
# Set COLLECTOR, source this file (it exits 77, skipped, when network namespaces cannot be made),
# define case_... functions, then call run_cases with their names.

if [ "$(id -u)" != 0 ] || ! command -v ip >/dev/null; then
    echo "SKIP: needs root and iproute2 to make network namespaces"
    exit 77
fi

# shellcheck source=../lib/started.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/started.sh"
PUPIL_NS="${TEST_NETNS_PREFIX}pupil-$$"
TEACHER_NS="${TEST_NETNS_PREFIX}teacher-$$"
PUPIL_IF=vp
TEACHER_IF=vt
PUPIL_ADDRESS=10.213.7.1/24
TEACHER_ADDRESS=10.213.7.2/24
WORK=$(mktemp -d)
FAILURES=0

cleanup() {
    # A subshell killed just after it was forked may still run this trap; only the script cleans up.
    [ "$BASHPID" = "$$" ] || return 0
    stop_started
    if declare -F stop_desktop >/dev/null; then
        stop_desktop
    fi
    end_namespace_processes "$PUPIL_NS" "$TEACHER_NS"
    ip netns del "$PUPIL_NS" 2>/dev/null
    ip netns del "$TEACHER_NS" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

PUPIL=(ip netns exec "$PUPIL_NS" env TALLIMO_SENDER_NETNS="$PUPIL_NS")
TEACHER=(ip netns exec "$TEACHER_NS")
in_pupil() { "${PUPIL[@]}" "$@"; }
in_teacher() { "${TEACHER[@]}" "$@"; }

make_network() {
    ip netns add "$PUPIL_NS" && ip netns add "$TEACHER_NS" &&
        ip link add "$PUPIL_IF" netns "$PUPIL_NS" type veth peer name "$TEACHER_IF" netns "$TEACHER_NS" &&
        ip -n "$PUPIL_NS" addr add "$PUPIL_ADDRESS" dev "$PUPIL_IF" &&
        ip -n "$TEACHER_NS" addr add "$TEACHER_ADDRESS" dev "$TEACHER_IF" &&
        ip -n "$PUPIL_NS" link set lo up && ip -n "$TEACHER_NS" link set lo up &&
        ip -n "$PUPIL_NS" link set "$PUPIL_IF" up && ip -n "$TEACHER_NS" link set "$TEACHER_IF" up &&
        ip -n "$PUPIL_NS" route add 224.0.0.0/4 dev "$PUPIL_IF" &&
        ip -n "$TEACHER_NS" route add 224.0.0.0/4 dev "$TEACHER_IF"
}

# The namespaces must hold exactly lo and their end of the veth pair, or nothing is sent.
check_isolated() {
    local pupil teacher
    pupil=$(ip -n "$PUPIL_NS" -o link show | awk -F': ' '{print $2}' | cut -d@ -f1 | sort | tr '\n' ' ')
    teacher=$(ip -n "$TEACHER_NS" -o link show | awk -F': ' '{print $2}' | cut -d@ -f1 | sort | tr '\n' ' ')
    [ "$pupil" = "lo $PUPIL_IF " ] && [ "$teacher" = "lo $TEACHER_IF " ]
}

# UDP datagrams sent so far by anything in the pupil's namespace (the kernel counts per namespace).
udp_sent_by_pupil() {
    ip netns exec "$PUPIL_NS" awk '$1 == "Udp:" {
        if (!column) { for (i = 2; i <= NF; i++) if ($i == "OutDatagrams") column = i }
        else { print $column; exit } }' /proc/net/snmp
}

# start_collector in_pupil|in_teacher LABEL COLLECTOR-ARGS...: runs the collector in the
# background with its output in $WORK/LABEL.out and .err, and waits until it listens.
start_collector() {
    local where=$1 label=$2
    shift 2
    # Started as a plain command, not through the function, so that $! is the collector itself.
    local machine
    case $where in
    in_pupil) machine=("${PUPIL[@]}") ;;
    in_teacher) machine=("${TEACHER[@]}") ;;
    *) return 1 ;;
    esac
    "${machine[@]}" "$COLLECTOR" "$@" >"$WORK/$label.out" 2>"$WORK/$label.err" &
    local pid=$!
    STARTED_PIDS+=("$pid")
    eval "PID_${label//-/_}=$pid"
    for _ in $(seq 100); do
        grep -q "Waiting for results" "$WORK/$label.err" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "collector $label did not start:"
    cat "$WORK/$label.err"
    return 1
}

# finish_collector LABEL EXPECTED-STATUS: waits for the collector to stop by itself.
finish_collector() {
    local label=$1 expected=$2 pidvar="PID_${1//-/_}"
    wait "${!pidvar}"
    local status=$?
    if [ "$status" != "$expected" ]; then
        echo "collector $label exited with $status, expected $expected:"
        cat "$WORK/$label.err"
        return 1
    fi
}

# wait_for_lines FILE N: waits (at most 5 s) until FILE holds N lines or more.
wait_for_lines() {
    local deadline=$((SECONDS + 5))
    until [ "$(wc -l <"$1" 2>/dev/null || echo 0)" -ge "$2" ]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.02
    done
}

# stop_collector LABEL: ends a collector before its --count or --timeout would.
stop_collector() {
    local pidvar="PID_${1//-/_}"
    kill "${!pidvar}" 2>/dev/null
    wait "${!pidvar}" 2>/dev/null
    return 0
}

csv_field() {
    local field=$1
    if [[ $field == *[,\"$'\r\n']* ]]; then
        printf '"%s"' "${field//\"/\"\"}"
    else
        printf '%s' "$field"
    fi
}

# csv_line NAME MODE-LINE SCORE-LINE TIME-AND-DATE: the line the collector prints for a record.
csv_line() {
    csv_field "$1"
    printf ',Vumo Tallimo 2.2,'
    csv_field "$2"
    printf ','
    csv_field "$3"
    printf ','
    csv_field "$4"
    printf '\r\n'
}

mode_line() {
    case $1 in
    1) echo "Skill Level 1: Simple Recognition" ;;
    2) echo "Skill Level 4: Addition Practice" ;;
    3) echo "Skill Level 4: Subtraction Practice" ;;
    4) echo "Skill Level 3: Reduce Fractions" ;;
    5) echo "Skill Level 2: Estimate Fractional Values" ;;
    esac
}

write_key_file() { printf 'Marklo\n%s\n' "$2" >"$1"; }

same_file() {
    cmp -s "$1" "$2" && return 0
    echo "expected:"
    od -c "$1" | head -20
    echo "got:"
    od -c "$2" | head -20
    return 1
}

run_case() {
    local name=$1
    rm -rf "${WORK:?}"/*
    if "$name"; then
        echo "PASS: $name"
    else
        echo "FAIL: $name"
        FAILURES=$((FAILURES + 1))
    fi
    stop_started
}

# run_cases CASE...: makes the network, checks that it is closed, runs each case and exits with
# the overall result.
run_cases() {
    if ! make_network; then
        echo "SKIP: cannot make network namespaces here"
        exit 77
    fi
    if ! check_isolated; then
        echo "FAIL: the test namespaces hold unexpected interfaces; nothing was sent"
        exit 1
    fi
    local c
    for c in "$@"; do
        run_case "$c"
    done
    echo "$FAILURES failed of $#"
    [ "$FAILURES" = 0 ]
    exit
}

# The private desktop that a script's cases share; the script's cleanup stops it.
start_cases_desktop() {
    # window_sized reads these before any window has been measured when a window vanishes under it.
    WIDTH=0
    HEIGHT=0
    start_desktop
    # A client that stays connected keeps the server up between the cases.
    xprop -root -spy >/dev/null 2>&1 &
    DESKTOP_PIDS+=($!)
    trap cleanup EXIT
}
