#!/bin/bash
# Runs a command in a network namespace of its own that holds only the loopback interface, with
# multicast routed to it, so that nothing the command sends can leave this machine.
# Exits 77 (skipped) when no namespace can be made (not root).
set -u
if ! unshare --net true 2>/dev/null; then
    echo "SKIP: making a network namespace needs root" >&2
    exit 77
fi
exec unshare --net -- bash -c 'ip link set lo up && ip route add 224.0.0.0/4 dev lo && exec "$@"' \
    run-without-network "$@"
