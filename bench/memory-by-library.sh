#!/usr/bin/env bash
# Where the program's resident memory goes, against the floor window: both are started the way
# bench/run.sh starts them, and once each has been shown for a few seconds the resident pages of
# every mapping are summed by file and compared.
#
#   bench/memory-by-library.sh [build folder]   (default: build-bench, as bench/run.sh builds it)
#   SHOWN_SECONDS=3 LINES=40 bench/memory-by-library.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-bench}
shown_seconds=${SHOWN_SECONDS:-3}
lines=${LINES:-40}

# shellcheck source=../tests/e2e/lib/desktop.sh
source "$top/tests/e2e/lib/desktop.sh"

[ "$(id -u)" -eq 0 ] || fail "run this as root: each program runs in a network namespace of its own"
program="$build/Vumo Tallimo.app/Contents/MacOS/VumoTallimo"
floor="$build/bench/tallimo_floor_window"
[ -x "$program" ] && [ -x "$floor" ] || fail "build first: bench/run.sh $build"
[ ! -e "$build/MarkloKeyFile" ] || fail "a key file lies beside the bundle: $build/MarkloKeyFile"

samples=$(mktemp -d)
start_desktop
trap 'rm -rf "$samples"; stop_desktop' EXIT

# Resident kilobytes per mapped file (anonymous memory as [anon], the heap as [heap]).
resident_by_file() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / {
             name = $6
             for (i = 7; i <= NF; i++) name = name " " $i
             if (name == "") name = "[anon]"
         }
         /^Rss:/ { rss[name] += $2 }
         END { for (n in rss) printf "%s\t%d\n", n, rss[n] }' "/proc/$1/smaps"
}

for who in floor program; do
    exe=$floor
    [ "$who" = program ] && exe=$program
    unshare --net -- dbus-run-session -- "$exe" >/dev/null 2>&1 &
    launcher=$!
    sleep "$shown_seconds"
    pid=$(pgrep -n -f -x "$exe") || fail "$who is not running"
    grep -E '^Vm(HWM|RSS)' "/proc/$pid/status" | sed "s/^/$who /"
    resident_by_file "$pid" | sort >"$samples/$who"
    kill "$pid"
    wait "$launcher" 2>/dev/null || true
done

echo
echo "== Resident kB by mapped file: program, floor, difference (largest differences first) =="
join -t $'\t' -a 1 -a 2 -e 0 -o 0,1.2,2.2 "$samples/program" "$samples/floor" |
    awk -F'\t' '{ printf "%8d %8d %8d  %s\n", $2, $3, $2 - $3, $1 }' >"$samples/both"
sort -k3,3nr "$samples/both" | head -n "$lines"
awk '$2 == 0 { only += $1 } { p += $1; f += $2 }
     END { printf "%8d %8s %8d  files the floor does not map\n", only, "", only
           printf "%8d %8d %8d  all mappings\n", p, f, p - f }' "$samples/both"
