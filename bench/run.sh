#!/usr/bin/env bash
# Builds what the benchmarks need (Release) and prints every figure with its ratio to its floor,
# measured side by side in this one run.
#
#   bench/run.sh [build folder]          (default: build-bench next to this tree)
#   RUNS=30 ROUNDS=10 bench/run.sh       (start-up runs per program, whole rounds played)
#   COLD_RUNS=7 bench/run.sh             (first starts after the page cache is dropped, each)
#   NO_BUILD=1 bench/run.sh              (measure what is already built)
#
# The programs run on a private Xvfb with a private PulseAudio null sink, under a D-Bus session
# bus of their own (as on a desktop), each in a network namespace with no route out (needs root),
# and with no key file beside the bundle.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-bench}
runs=${RUNS:-30}
rounds=${ROUNDS:-10}
cold_runs=${COLD_RUNS:-7}
settle_ms=${SETTLE_MS:-500}

# shellcheck source=../tests/e2e/lib/desktop.sh
source "$top/tests/e2e/lib/desktop.sh"

[ "$(id -u)" -eq 0 ] || fail "run this as root: each program runs in a network namespace of its own"
for tool in unshare dbus-run-session Xvfb pulseaudio; do
    command -v "$tool" >/dev/null || fail "$tool is missing; run scripts/install-deps.sh"
done

if [ -z "${NO_BUILD:-}" ]; then
    echo "== Building (Release) in $build =="
    # -O2, as the distribution builds it (GCC 12 misreads some of the tree at -O3).
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DTALLIMO_BENCH=ON >/dev/null
    cmake --build "$build" -j "$(nproc)" --target VumoTallimo tallimo_resources \
        tallimo_floor_window tallimo_floor_window_linked tallimo_floor_window_sounding \
        tallimo_first_map tallimo_play_rounds \
        tallimo_problem_path_benchmark tallimo_marklo_live_benchmark >/dev/null
fi

bundle="$build/Vumo Tallimo.app"
program="$bundle/Contents/MacOS/VumoTallimo"
floor="$build/bench/tallimo_floor_window"
linked_floor="$build/bench/tallimo_floor_window_linked"
sounding_floor="$build/bench/tallimo_floor_window_sounding"
[ ! -e "$build/MarkloKeyFile" ] || fail "a key file lies beside the bundle: $build/MarkloKeyFile"

start_desktop

# Isolated: no network but loopback (down), a session bus of its own.
isolated() {
    unshare --net -- dbus-run-session -- "$@"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

verdict() { # value goal
    awk -v r="$1" -v g="$2" 'BEGIN { print (r <= g ? "met" : "NOT met") }'
}

samples=$(mktemp -d)
trap 'rm -rf "$samples"; stop_desktop' EXIT

echo "== Start-up: $runs interleaved runs each, to the first window mapped =="
for ((i = 1; i <= runs; i++)); do
    for who in floor linked sounding program; do
        case $who in
        floor) exe=$floor ;;
        linked) exe=$linked_floor ;;
        sounding) exe=$sounding_floor ;;
        program) exe=$program ;;
        esac
        line=$(isolated "$build/bench/tallimo_first_map" "$settle_ms" "$exe" 2>/dev/null | tail -n 1)
        case $line in
        map_ms=*) ;;
        *) fail "$who did not map a window" ;;
        esac
        eval "${line//=/_=}" # map_ms_=… peak_kb_at_map_=… peak_kb_settled_=…
        echo "$map_ms_" >>"$samples/$who.map"
        echo "$peak_kb_at_map_" >>"$samples/$who.rss"
        echo "$peak_kb_settled_" >>"$samples/$who.settled"
    done
done
floor_ms=$(median <"$samples/floor.map")
program_ms=$(median <"$samples/program.map")
floor_kb=$(median <"$samples/floor.rss")
program_kb=$(median <"$samples/program.rss")
floor_settled_kb=$(median <"$samples/floor.settled")
program_settled_kb=$(median <"$samples/program.settled")
linked_ms=$(median <"$samples/linked.map")
linked_settled_kb=$(median <"$samples/linked.settled")
sounding_settled_kb=$(median <"$samples/sounding.settled")

# What a pupil waits for after switching the machine on: nothing of either program, Qt or the
# other libraries in the page cache. The cache is dropped before every start, the floor and the
# program by turns.
echo "== First start after the page cache is dropped: $cold_runs interleaved runs each =="
for ((i = 1; i <= cold_runs; i++)); do
    for who in floor program; do
        case $who in
        floor) exe=$floor ;;
        program) exe=$program ;;
        esac
        sync
        echo 3 >/proc/sys/vm/drop_caches
        line=$(isolated "$build/bench/tallimo_first_map" 0 "$exe" 2>/dev/null | tail -n 1)
        case $line in
        map_ms=*) ;;
        *) fail "$who did not map a window after the cache was dropped" ;;
        esac
        eval "${line//=/_=}"
        echo "$map_ms_" >>"$samples/$who.cold"
    done
done
floor_cold_ms=$(median <"$samples/floor.cold")
program_cold_ms=$(median <"$samples/program.cold")

echo "== Whole rounds: $rounds rounds, every mode =="
isolated "$build/bench/tallimo_play_rounds" "$bundle" "$rounds" 2>/dev/null | tee "$samples/rounds"
last_peak=$(awk -F'peak_kb=' 'END { split($2, v, " "); print v[1] }' "$samples/rounds")
rss_of_round() { awk -v n="$1" '$1 == "round=" n { sub("rss_kb=", "", $3); print $3 }' "$samples/rounds"; }
rss2=$(rss_of_round 2)
rssN=$(rss_of_round "$rounds")
[ -n "$last_peak" ] && [ -n "$rss2" ] && [ -n "$rssN" ] || fail "the rounds did not finish"

echo "== Per-problem path (Google Benchmark, offscreen) =="
isolated "$build/bench/tallimo_problem_path_benchmark" "$bundle" --benchmark_format=csv \
    --benchmark_min_time=0.3 \
    2>/dev/null >"$samples/path.csv"
# name,iterations,real_time,cpu_time,time_unit,…  →  mean real time per benchmark and mode
path_time() { awk -F, -v n="\"$1/$2\"" '$1 == n { print $4 }' "$samples/path.csv"; }

echo
echo "== Figures =="
printf '%-46s %12s %12s %7s %7s  %s\n' figure program floor ratio goal verdict
row() { # name program floor unit goal
    local r
    r=$(ratio "$2" "$3")
    printf '%-46s %9s %s %9s %s %6s× %6s×  %s\n' "$1" "$2" "$4" "$3" "$4" "$r" "$5" "$(verdict "$r" "$5")"
}
row "start-up to the chooser mapped (median)" "$program_ms" "$floor_ms" ms 1.15
row "first start, page cache dropped (median)" "$program_cold_ms" "$floor_cold_ms" ms 1.30
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
row "peak RSS at the chooser's MapNotify (median)" "$(mb "$program_kb")" "$(mb "$floor_kb")" MB 1.15
row "peak RSS, chooser shown ${settle_ms} ms (median)" "$(mb "$program_settled_kb")" \
    "$(mb "$floor_settled_kb")" MB 1.20
row "peak RSS after $rounds whole rounds" "$(mb "$last_peak")" "$(mb "$floor_settled_kb")" MB 1.30
growth=$(ratio "$rssN" "$rss2")
printf '%-46s %9s kB %9s kB %6s×  %s\n' "RSS round $rounds vs round 2 (flat from round 2)" "$rssN" \
    "$rss2" "$growth" "$(awk -v g="$growth" 'BEGIN { print (g <= 1.01 ? "flat" : "GROWS") }')"
for mode in 1 2 3 4 5; do
    row "per-problem path, mode $mode (CPU mean)" "$(path_time BM_ProblemPath "$mode")" \
        "$(path_time BM_Floor_ReadAndDecodePng "$mode")" µs 1.5
done

echo
echo "== What stands between the floor and the program (same runs, medians) =="
awk -v f="$floor_ms" -v l="$linked_ms" -v p="$program_ms" 'BEGIN {
    printf "start-up: %+.1f ms for the libraries the program maps before main (the floor linked to them), %+.1f ms for the rest (its windows, pictures and checks)\n", l - f, p - l }'
awk -v f="$floor_settled_kb" -v l="$linked_settled_kb" -v s="$sounding_settled_kb" -v p="$program_settled_kb" 'BEGIN {
    printf "memory, chooser shown: %+.1f MB for opening the sound library and device (the floor doing it), %+.1f MB for the other libraries, %+.1f MB for the rest\n", (s - f) / 1024, (l - f) / 1024, (p - s - l + f) / 1024
    printf "the floor opening sound alone is %.2f× the floor\n", s / f }'

echo
echo "== Where the per-problem time goes (share of the sum of the steps) =="
printf '%-6s %14s %14s %14s %14s\n' mode selection store decode "update+paint"
for mode in 1 2 3 4 5; do
    s=$(path_time BM_Step_Selection "$mode")
    f=$(path_time BM_Step_StoreFetch "$mode")
    d=$(path_time BM_Step_Decode "$mode")
    p=$(path_time BM_Step_UpdateAndPaint "$mode")
    awk -v m="$mode" -v s="$s" -v f="$f" -v d="$d" -v p="$p" 'BEGIN {
        t = s + f + d + p
        printf "%-6s %7.1f µs %2.0f%% %7.1f µs %2.0f%% %7.1f µs %2.0f%% %7.1f µs %2.0f%%\n",
            m, s, 100 * s / t, f, 100 * f / t, d, 100 * d / t, p, 100 * p / t }'
done

echo
echo "== Marklo: 600 live results stored and shown, against an empty database (goal ≤ 1.5×) =="
# name,iterations,real_time,cpu_time,…  (process CPU time, every thread)
isolated "$build/bench/tallimo_marklo_live_benchmark" --benchmark_filter=storeAndShowBurst \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /storeAndShowBurst/ {
        split($1, part, "/"); stored = part[2]; wall[stored] = $3; cpu[stored] = $4; order[++n] = stored }
        END { for (i = 1; i <= n; i++) { s = order[i]
            printf "%7d stored: %7.0f ms wall %6.2f×, %7.0f ms CPU %6.2f×\n", s, wall[s],
                wall[s] / wall[0], cpu[s], cpu[s] / cpu[0] } }'
