#!/usr/bin/env bash
# leftovers.sh BUILD-FOLDER NETNS-PREFIX [SINCE-PID]: the suite's last test. Fails, naming each
# with its command line, when a process still runs whose executable lies in BUILD-FOLDER and that
# started after SINCE-PID did (by default this script's parent: ctest, which runs the suite), or
# when a network namespace whose name starts with NETNS-PREFIX (the prefix the build gives its
# tests) remains. It then ends those processes and deletes those namespaces, so that the next run
# starts clean. Programs of other build folders, programs started before the suite and other
# namespaces are neither reported nor touched.
set -u
if [ ! -e /proc/self/exe ]; then
    echo "SKIP: needs /proc to see what runs"
    exit 77
fi
source "$(dirname "$0")/../e2e/lib/started.sh"
build=$(realpath "$1")
prefix=$2
since_pid=${3:-$PPID}

# When a process started, in clock ticks since boot (field 22 of its stat, after its name).
start_ticks() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f20; }
command_line() { tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null | sed 's/ $//'; }

since=$(start_ticks "$since_pid")
[ -n "$since" ] || {
    echo "cannot tell when process $since_pid started"
    exit 2
}

left_pids=()
for proc in /proc/[0-9]*; do
    pid=${proc#/proc/}
    exe=$(readlink "$proc/exe" 2>/dev/null) || continue
    exe=${exe% (deleted)} # rebuilt while it ran
    case $exe in
    "$build"/*) ;;
    *) continue ;;
    esac
    started=$(start_ticks "$pid")
    [ -n "$started" ] && [ "$started" -ge "$since" ] || continue
    where=$(ip netns identify "$pid" 2>/dev/null)
    echo "left running: pid $pid${where:+ in network namespace $where}: $(command_line "$pid")"
    left_pids+=("$pid")
done

left_namespaces=()
while read -r name _; do
    case $name in
    "$prefix"*) ;;
    *) continue ;;
    esac
    echo "left behind: network namespace $name"
    for pid in $(ip netns pids "$name" 2>/dev/null); do
        echo "    holding it: pid $pid: $(command_line "$pid")"
    done
    left_namespaces+=("$name")
done < <(ip netns list 2>/dev/null)

if [ ${#left_pids[@]} -eq 0 ] && [ ${#left_namespaces[@]} -eq 0 ]; then
    echo "nothing left running from $build, no network namespace named $prefix*"
    exit 0
fi
end_processes "${left_pids[@]}"
end_namespace_processes "${left_namespaces[@]}"
for name in "${left_namespaces[@]}"; do
    ip netns del "$name"
done
echo "FAIL: the tests left these behind (now ended): every test must end what it starts"
exit 1
