#!/bin/bash
# The score report end to end on a real, private network: the pupil's and the teacher's
# machines are two network namespaces joined by a veth pair, made here and removed on exit.
# Neither namespace has any other interface, so nothing sent here can leave this machine.
# Everything that sends runs through in_pupil; the collector runs through in_teacher.
#
# Usage (as root): score-report-network.sh COLLECTOR REPORT-SENDER
# Exits 77 (skipped) when network namespaces cannot be made.
set -uo pipefail

COLLECTOR=$(realpath "$1")
SENDER=$(realpath "$2")

if [ "$(id -u)" != 0 ] || ! command -v ip >/dev/null; then
    echo "SKIP: needs root and iproute2 to make network namespaces"
    exit 77
fi

PUPIL_NS="tallimo-pupil-$$"
TEACHER_NS="tallimo-teacher-$$"
PUPIL_IF=vp
TEACHER_IF=vt
PUPIL_ADDRESS=10.213.7.1/24
TEACHER_ADDRESS=10.213.7.2/24
WORK=$(mktemp -d)
STARTED_PIDS=()
FAILURES=0

cleanup() {
    local pid
    for pid in "${STARTED_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    ip netns del "$PUPIL_NS" 2>/dev/null
    ip netns del "$TEACHER_NS" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

in_pupil() { ip netns exec "$PUPIL_NS" env TALLIMO_SENDER_NETNS="$PUPIL_NS" "$@"; }
in_teacher() { ip netns exec "$TEACHER_NS" "$@"; }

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

# start_collector NAMESPACE-FUNCTION LABEL COLLECTOR-ARGS...: runs the collector in the
# background with its output in $WORK/LABEL.out and .err, and waits until it listens.
start_collector() {
    local where=$1 label=$2
    shift 2
    "$where" "$COLLECTOR" "$@" >"$WORK/$label.out" 2>"$WORK/$label.err" &
    local pid=$!
    STARTED_PIDS+=("$pid")
    eval "PID_${label//-/_}=$pid"
    local tries
    for tries in $(seq 50); do
        grep -q "Waiting for results" "$WORK/$label.err" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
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

# send_report KEYFILE NAME MODE SCORE TOTAL EXPECTED-FILE: sends from the pupil's machine as
# the results window does and appends the line the collector must print.
send_report() {
    local time
    time=$(in_pupil "$SENDER" report "$1" "$2" "$3" "$4" "$5" 2>>"$WORK/sender.err") || {
        echo "the report was not sent:"
        cat "$WORK/sender.err"
        return 1
    }
    [ "${2}" = "" ] && set -- "$1" NoName "$3" "$4" "$5" "$6"
    csv_line "$2" "$(mode_line "$3")" "You scored $4 correct out of $5 questions." "$time" >>"$6"
}

same_file() {
    cmp -s "$1" "$2" && return 0
    echo "expected:"
    od -c "$1" | head -20
    echo "got:"
    od -c "$2" | head -20
    return 1
}

# The teacher collects; a collector on the pupil's own machine shares port 5563 and gets the
# report through multicast loopback. The id differs in letter case from the key file's.
case_report_arrives() {
    local key="$WORK/pupil-key" name=$'Zo\xc3\xab "Z" M\xc3\xbcller, 4b'
    write_key_file "$key" "Klasse5b-Test"
    start_collector in_teacher teacher --count 1 --timeout 20 \
        --append-to "$WORK/results.csv" KLASSE5B-TEST || return 1
    start_collector in_pupil pupil-local --count 1 --timeout 20 klasse5b-test || return 1
    send_report "$key" "$name" 4 10 10 "$WORK/expected" || return 1
    finish_collector teacher 0 && finish_collector pupil-local 0 || return 1
    same_file "$WORK/expected" "$WORK/teacher.out" &&
        same_file "$WORK/expected" "$WORK/pupil-local.out" || return 1
    { printf 'Name,Product,Skill level,Score,Time and date\r\n'; cat "$WORK/expected"; } >"$WORK/expected.csv"
    same_file "$WORK/expected.csv" "$WORK/results.csv"
}

# A program id that is itself a multicast address is the group; an empty name is "NoName".
case_dotted_program_id() {
    local key="$WORK/pupil-key"
    write_key_file "$key" "239.12.34.56"
    start_collector in_teacher teacher --count 1 --timeout 20 239.12.34.56 || return 1
    send_report "$key" "" 2 0 10 "$WORK/expected" || return 1
    finish_collector teacher 0 && same_file "$WORK/expected" "$WORK/teacher.out"
}

# Malformed datagrams are counted and do not cost the good report that follows them.
case_malformed_datagrams() {
    local key="$WORK/pupil-key" id="class-4b-malformed"
    write_key_file "$key" "$id"
    start_collector in_teacher teacher --count 1 --timeout 20 "$id" || return 1
    local hex
    for hex in 0102 \
        0000000c000001fe616263 \
        0000000b000001ff616263 \
        0000000b000001feff6263; do
        in_pupil "$SENDER" raw "$id" "$hex" || return 1
    done
    send_report "$key" "Anna" 1 7 10 "$WORK/expected" || return 1
    finish_collector teacher 0 && same_file "$WORK/expected" "$WORK/teacher.out" || return 1
    grep -q "ignored 4 malformed datagrams" "$WORK/teacher.err" || {
        cat "$WORK/teacher.err"
        return 1
    }
}

# A record too large for one datagram is not sent; the largest names still arrive whole.
case_datagram_size_limit() {
    local key="$WORK/pupil-key" long huge
    write_key_file "$key" "class-4b-long"
    long=$(printf 'w%.0s' $(seq 65000))
    huge=$(printf 'h%.0s' $(seq 70000))
    start_collector in_teacher teacher --count 1 --timeout 20 class-4b-long || return 1
    if in_pupil "$SENDER" report "$key" "$huge" 3 5 10 >/dev/null 2>>"$WORK/sender.err"; then
        echo "a record too large for one datagram was sent"
        return 1
    fi
    send_report "$key" "$long" 3 5 10 "$WORK/expected" || return 1
    finish_collector teacher 0 && same_file "$WORK/expected" "$WORK/teacher.out"
}

# A program id of 4 characters leaves collection off: nothing is sent. The probe afterwards
# shows the collector was listening on that very group.
case_collection_off() {
    local key="$WORK/pupil-key"
    write_key_file "$key" "abcd"
    start_collector in_teacher teacher --count 1 --timeout 20 abcd || return 1
    in_pupil "$SENDER" report "$key" "Should Not Arrive" 1 1 10 >/dev/null 2>>"$WORK/sender.err"
    local status=$?
    if [ "$status" != 3 ]; then
        echo "the sender did not find collection off (status $status)"
        return 1
    fi
    sleep 0.5
    local time
    time=$(in_pupil "$SENDER" send abcd "Probe" 1 2 10 2>>"$WORK/sender.err") || return 1
    csv_line "Probe" "$(mode_line 1)" "You scored 2 correct out of 10 questions." "$time" >"$WORK/expected"
    finish_collector teacher 0 && same_file "$WORK/expected" "$WORK/teacher.out"
}

run_case() {
    local name=$1
    rm -rf "$WORK"/*
    STARTED_PIDS=()
    if "$name"; then
        echo "PASS: $name"
    else
        echo "FAIL: $name"
        FAILURES=$((FAILURES + 1))
    fi
    local pid
    for pid in "${STARTED_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
}

if ! make_network; then
    echo "SKIP: cannot make network namespaces here"
    exit 77
fi
if ! check_isolated; then
    echo "FAIL: the test namespaces hold unexpected interfaces; nothing was sent"
    exit 1
fi

CASES=(
    case_report_arrives
    case_dotted_program_id
    case_malformed_datagrams
    case_datagram_size_limit
    case_collection_off
)
for c in "${CASES[@]}"; do
    run_case "$c"
done
echo "$FAILURES failed of ${#CASES[@]}"
[ "$FAILURES" = 0 ]
