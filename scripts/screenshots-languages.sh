#!/usr/bin/env bash
# Takes the pictures of the pupil's windows in other languages into docs/<language>/: the
# chooser, a drill window after a wrong answer, the results and a help page. It starts the built
# program on a virtual X display with the whole locale a desktop in that language has: LANGUAGE
# and LANG (de_DE.UTF-8 for de), so that dates and times read as such a pupil sees them.
#   scripts/screenshots-languages.sh [build folder] [language...]
# The languages are by default those the build makes (TALLIMO_LANGUAGES in
# cmake/Translations.cmake).
# TALLIMO_SCREENSHOT_DIR names another folder for the pictures than docs/.
# The program runs in a network namespace of its own with no route out, and without a key file.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$top/build}")
shift || true
languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
    read -r -a languages < <(sed -n 's/^set(TALLIMO_LANGUAGES \(.*\))$/\1/p' \
        "$top/cmake/Translations.cmake")
fi
bundle="$build/Vumo Tallimo.app"
program="$bundle/Contents/MacOS/VumoTallimo"
[ -x "$program" ] || { echo "$0: no program at $program; run scripts/build.sh first" >&2; exit 2; }
[ ! -e "$build/MarkloKeyFile" ] || { echo "$0: remove $build/MarkloKeyFile first" >&2; exit 2; }
pictures=${TALLIMO_SCREENSHOT_DIR:-$top/docs}
source "$top/tests/e2e/lib/desktop.sh"

offline=(unshare --net)
[ "$(id -u)" = 0 ] || offline=(unshare --net --map-root-user)
"${offline[@]}" true || fail "cannot make a network namespace (unshare --net)"

shoot() {
    import -window "$1" "$pictures/$2.png"
    echo "$pictures/$2.png"
}

# The OK button's place in the drill window: the divider covers it until an answer was wrong.
ok_place() { region_sum "$1" 429 367 76 24 400; }

# locale_of LANGUAGE: the locale of a desktop in that language: pt_BR.UTF-8 for pt_BR, and for a
# bare language its main country's (de_DE.UTF-8, uk_UA.UTF-8).
locale_of() {
    case $1 in
    *_*) echo "$1.UTF-8" ;;
    uk) echo "uk_UA.UTF-8" ;;
    *) echo "$1_${1^^}.UTF-8" ;;
    esac
}

# shoot_language LANGUAGE: one run of the program in LANGUAGE, from the chooser to Help.
shoot_language() {
    local language=$1
    local catalogue="$bundle/Contents/Resources/translations/tallimo_$language.qm"
    [ -f "$catalogue" ] || fail "no catalogue for $language at $catalogue; build it first"
    mkdir -p "$pictures/$language"
    env -u LC_ALL -u LC_MESSAGES -u LC_TIME LANGUAGE="$language" LANG="$(locale_of "$language")" \
        "${offline[@]}" "$program" >/dev/null 2>&1 &
    PROGRAM_PID=$!

    local chooser
    chooser=$(window_sized 440 264) || fail "$language: the chooser did not appear"
    sleep 0.5
    shoot "$chooser" "$language/chooser"
    click_in "$chooser" 71 110 264
    sleep 0.3
    click_in "$chooser" 365 225 264

    local drill resting shot=
    drill=$(window_sized 589 400) || fail "$language: no drill window after Begin"
    region_settles "$drill" 429 367 76 24 400 || fail "$language: the divider kept moving"
    resting=$(ok_place "$drill")
    for _ in $(seq 1 10); do
        click_in "$drill" 70 346 400
        click_in "$drill" 467 347 400
        sleep 0.9
        xdotool getwindowname "$drill" >/dev/null 2>&1 || break
        if [ "$(ok_place "$drill")" != "$resting" ]; then
            if [ -z "$shot" ]; then
                region_settles "$drill" 429 367 76 24 400 || true
                shoot "$drill" "$language/drill-answered"
                shot=1
            fi
            click_in "$drill" 467 379 400 || true
            sleep 0.8
        fi
    done
    [ -n "$shot" ] || echo "$language: every answer was right; no picture after a wrong one" >&2

    local results help
    results=$(window_sized 449 249) || fail "$language: no results window after ten problems"
    sleep 1.2
    shoot "$results" "$language/results"
    xdotool mousemove --window "$results" 100 100 key ctrl+h
    help=$(window_sized 700 500) || fail "$language: Ctrl+H opened no Help window"
    click_in "$help" 40 40 500 # the first topic
    sleep 0.5
    shoot "$help" "$language/help"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
}

start_desktop
for language in "${languages[@]}"; do
    shoot_language "$language"
done
