#!/bin/bash
# The score report end to end on a real, private network (see network.sh), sent the way the
# results window sends it by a small sender built from the program's own units.
#
# Usage (as root): score-report-network.sh COLLECTOR REPORT-SENDER
# Exits 77 (skipped) when network namespaces cannot be made.
set -uo pipefail

COLLECTOR=$(realpath "$1")
SENDER=$(realpath "$2")
source "$(dirname "$0")/network.sh"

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

# Names that would run as spreadsheet formulas, or steer the teacher's terminal: the CSV file
# gets them as text (a leading apostrophe) and otherwise unchanged; the terminal sees every
# control character escaped.
case_hostile_names() {
    local id="class-4b-hostile" time1 time2
    local formula=$'=HYPERLINK("http://x.example/","Click")\e[31m\e]0;owned\a'
    local lines=$'-Anna\nBen,Vumo Tallimo 2.2,fake\r'
    start_collector in_teacher teacher --count 2 --timeout 20 --append-to "$WORK/results.csv" \
        "$id" || return 1
    time1=$(in_pupil "$SENDER" send "$id" "$formula" 1 9 10 2>>"$WORK/sender.err") || return 1
    time2=$(in_pupil "$SENDER" send "$id" "$lines" 2 3 10 2>>"$WORK/sender.err") || return 1
    finish_collector teacher 0 || return 1
    {
        printf 'Name,Product,Skill level,Score,Time and date\r\n'
        csv_line "'$formula" "$(mode_line 1)" "You scored 9 correct out of 10 questions." "$time1"
        csv_line "'$lines" "$(mode_line 2)" "You scored 3 correct out of 10 questions." "$time2"
    } >"$WORK/expected.csv"
    same_file "$WORK/expected.csv" "$WORK/results.csv" || return 1
    local shown1 shown2
    shown1=$(csv_field "'$formula")
    shown1=${shown1//$'\e'/'\x1b'}
    shown1=${shown1//$'\a'/'\x07'}
    shown2=$(csv_field "'$lines")
    shown2=${shown2//$'\n'/'\n'}
    shown2=${shown2//$'\r'/'\r'}
    {
        printf '%s,Vumo Tallimo 2.2,%s,%s,%s\r\n' "$shown1" "$(mode_line 1)" \
            "You scored 9 correct out of 10 questions." "$time1"
        printf '%s,Vumo Tallimo 2.2,%s,%s,%s\r\n' "$shown2" "$(mode_line 2)" \
            "You scored 3 correct out of 10 questions." "$time2"
    } >"$WORK/expected.out"
    same_file "$WORK/expected.out" "$WORK/teacher.out" || return 1
    if grep -q $'[\x01-\x08\x0b-\x0c\x0e-\x1f\x7f]' "$WORK/teacher.out" "$WORK/teacher.err"; then
        echo "control characters reached the terminal"
        return 1
    fi
}

run_cases \
    case_report_arrives \
    case_dotted_program_id \
    case_malformed_datagrams \
    case_datagram_size_limit \
    case_collection_off \
    case_hostile_names
