#!/usr/bin/env bash
# The suite's last test (leftovers.sh) on leaks made on purpose: a program of a build folder of
# its own left running and, as root, a network namespace with a prefix of its own left behind.
# It must fail naming both, end them, then pass; and it must leave alone a program of the same
# folder started before the suite, and one of another folder.
set -u
guard="$(dirname "$0")/leftovers.sh"
work=$(mktemp -d)
pids=()
prefix="tallimo-guard-test-$$-"
cleanup() {
    kill "${pids[@]}" 2>/dev/null
    wait 2>/dev/null
    ip netns del "${prefix}left" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
fail() {
    echo "FAIL: $*"
    exit 1
}

mkdir -p "$work/build/bin" "$work/other-build/bin"
cp "$(command -v sleep)" "$work/build/bin/leaky-program"
cp "$(command -v sleep)" "$work/other-build/bin/leaky-program"
"$work/build/bin/leaky-program" 301 &
before=$!
pids+=("$before")
sleep 0.1 # clock ticks are 10 ms: the suite starts strictly later
sleep 300 &
suite=$!
pids+=("$suite")
sleep 0.1
"$work/build/bin/leaky-program" 302 &
leak=$!
pids+=("$leak")
"$work/other-build/bin/leaky-program" 303 &
other=$!
pids+=("$other")
namespace=no
if [ "$(id -u)" = 0 ] && command -v ip >/dev/null && ip netns add "${prefix}left" 2>/dev/null; then
    namespace=yes
fi

output=$(bash "$guard" "$work/build" "$prefix" "$suite" 2>&1)
status=$?
echo "$output"
[ "$status" = 1 ] || fail "the guard did not fail on the leak (status $status)"
grep -q "^left running: pid $leak: $work/build/bin/leaky-program 302$" <<<"$output" ||
    fail "the guard did not name the leaked program with its command line"
if [ "$namespace" = yes ]; then
    grep -q "^left behind: network namespace ${prefix}left$" <<<"$output" ||
        fail "the guard did not name the namespace left behind"
    ! ip netns list | grep -q "^${prefix}left\b" || fail "the guard left the namespace"
fi
grep -q "leaky-program 30[13]" <<<"$output" && fail "the guard named a program not the suite's"
wait "$leak" 2>/dev/null
kill -0 "$leak" 2>/dev/null && fail "the guard did not end the leaked program"
kill -0 "$before" && kill -0 "$other" || fail "the guard ended a program not the suite's"

bash "$guard" "$work/build" "$prefix" "$suite" || fail "the guard failed with nothing left"
echo "PASS: the guard fails on a leak, names it, ends it, and touches nothing else"
