#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# in their own build folder, and runs each for a bounded time from the seed corpus in fuzz/corpus.
#
#   scripts/fuzz.sh [SECONDS-EACH [BUILD-FOLDER [TARGET...]]]
#
# New inputs that reach new code are kept in BUILD-FOLDER/corpus/<target>; a crashing input is
# written to BUILD-FOLDER/artifacts/ and the script fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$top/build-fuzz}
shift $(($# < 2 ? $# : 2))
targets=("$@")
[ ${#targets[@]} -gt 0 ] ||
    targets=(key_file scramble group_address datagram picture_store help_page)

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTALLIMO_FUZZ=ON >/dev/null
cmake --build "$build" --target tallimo_fuzzers

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
failed=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    echo "== fuzz_$target for ${seconds}s =="
    if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 \
        "$corpus" "$top/fuzz/corpus/$target" 2>"$build/fuzz_$target.log"; then
        tail -60 "$build/fuzz_$target.log"
        failed+=("$target")
        continue
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/fuzz_$target.log" | tr '\n' ' '
    echo
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found faults in: ${failed[*]} (inputs in $build/artifacts)"
    exit 1
fi
