#!/bin/bash
# A round in German and one in Ukrainian on the private network (see network.sh): the program's
# real windows, started with LANGUAGE=de or uk, show the bank's questions as the language's
# catalogue translates them and the answers as the bank has them, and the teacher's collector
# receives exactly the record that the same round sends in English. Only the time of closing may
# differ, and it is written alike.
#
# Usage (as root): language-round-network.sh COLLECTOR ROUND-PLAYER BUNDLE
# Exits 77 (skipped) when network namespaces cannot be made or the German catalogue is not built.
set -uo pipefail

COLLECTOR=$(realpath "$1")
PLAYER=$(realpath "$2")
CATALOGUES="$3/Contents/Resources/translations"
if [ ! -f "$CATALOGUES/tallimo_de.qm" ]; then
    echo "SKIP: no German catalogue in $CATALOGUES"
    exit 77
fi
source "$(dirname "$0")/network.sh"
source "$(dirname "$0")/../lib/pupil-program.sh"

PROGRAM_ID="Klasse-5b-Sprache"
PUPIL_NAME="Zoë Müller, 5b"
SEED=20261214

# play_round_in LABEL LANGUAGE [CATALOGUE]: one round on the pupil's machine in LANGUAGE (empty:
# the program's own English); what it showed in $WORK/LABEL.round, the record the collector
# printed in $WORK/LABEL.out, the seconds around the round in $WORK/LABEL.when.
play_round_in() {
    local label=$1 language=$2
    shift 2
    start_collector in_teacher "$label" --timeout 60 "$PROGRAM_ID" || return 1
    local from
    from=$(date +%s)
    local environment=(env -u LANGUAGE LC_ALL=C.UTF-8 LANG=C.UTF-8)
    [ -n "$language" ] && environment+=(LANGUAGE="$language")
    in_pupil "${environment[@]}" "$PLAYER" "$PROGRAM_ID" "$PUPIL_NAME" "$SEED" "$@" \
        >"$WORK/$label.round" 2>"$WORK/$label.err" || {
        echo "the round in ${language:-English} was not as expected:"
        cat "$WORK/$label.round" "$WORK/$label.err"
        return 1
    }
    echo "$from $(date +%s)" >"$WORK/$label.when"
    wait_for_lines "$WORK/$label.out" 1 || true # the checks below say what is missing
    stop_collector "$label"
    if [ "$(grep -c '' "$WORK/$label.out")" != 1 ]; then
        echo "the collector printed for the round in ${language:-English}:"
        cat -A "$WORK/$label.out"
        return 1
    fi
}

# closed_within LABEL: the record's time and date is a moment of its round, written as the
# program writes it in English.
closed_within() {
    local line time_and_date second from to
    line=$(head -n 1 "$WORK/$1.out")
    time_and_date=${line##*,}
    time_and_date=${time_and_date%$'\r'}
    read -r from to <"$WORK/$1.when"
    for ((second = from; second <= to; second++)); do
        [ "$time_and_date" = "$(time_and_date_at "$second")" ] && return 0
    done
    echo "the time and date \"$time_and_date\" of the round in $1 is not a moment of the round"
    return 1
}

# round_sends_the_english_record LABEL LANGUAGE: a round in LANGUAGE sends what the English one
# sends, and shows its questions translated.
round_sends_the_english_record() {
    local label=$1 language=$2
    play_round_in english "" || return 1
    play_round_in "$label" "$language" "$CATALOGUES/tallimo_$language.qm" || return 1
    closed_within english && closed_within "$label" || return 1
    local english translated
    english=$(head -n 1 "$WORK/english.out")
    translated=$(head -n 1 "$WORK/$label.out")
    if [ "${english%,*}" != "${translated%,*}" ]; then
        echo "the record of the round in $label differs from the English one:"
        cat -A "$WORK/english.out" "$WORK/$label.out"
        return 1
    fi
    if ! diff <(grep '^answers:' "$WORK/english.round") <(grep '^answers:' "$WORK/$label.round"); then
        echo "the answers shown in $label differ from the English ones"
        return 1
    fi
    if [ "$(grep '^question' "$WORK/english.round")" = "$(grep '^question' "$WORK/$label.round")" ]; then
        echo "the round in $label showed the English questions"
        return 1
    fi
    grep '^question' "$WORK/$label.round" | head -n 3
    echo "received in English and $label: ${translated%,*},..."
}

case_german_round_sends_the_english_record() { round_sends_the_english_record german de; }
case_ukrainian_round_sends_the_english_record() { round_sends_the_english_record ukrainian uk; }

run_cases case_german_round_sends_the_english_record case_ukrainian_round_sends_the_english_record
