#!/usr/bin/env bash
# with-postgres.sh COMMAND [ARGS...]: starts a PostgreSQL server of its own in a temporary
# folder, runs the command with MARKLO_TEST_POSTGRES naming a database on it, and stops the server.
# The server listens on a Unix socket in that folder only (no TCP) and asks for a password,
# which the command finds through PGPASSFILE, as a teacher's Marklo would through ~/.pgpass.
# As root, the server runs as the unprivileged user "nobody". MARKLO_TEST_POSTGRES_CONTROL names a
# script that stops, starts, freezes (SIGSTOP to the server and every backend) or thaws it.
set -u
# The newest installed server: the release's postgresql package decides which version that is.
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -t/ -k5,5n | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "SKIP: no PostgreSQL server is installed (the postgresql package)"
    exit 77
fi

work=$(mktemp -d)
data=$work/data
socket=$work/socket
mkdir -p "$data" "$socket"
password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
printf '%s\n' "$password" >"$work/password"
as_server=()
if [ "$(id -u)" = 0 ]; then
    chown -R nobody "$work"
    as_server=(runuser -u nobody --)
fi

stop() {
    [ -x "$work/control" ] && "$work/control" thaw 2>/dev/null
    "${as_server[@]}" "$bin/pg_ctl" -D "$data" -m immediate stop >/dev/null 2>&1
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

"${as_server[@]}" "$bin/initdb" -D "$data" -U marklo --pwfile="$work/password" \
    --auth-local=scram-sha-256 --auth-host=reject -E UTF8 --locale=C.UTF-8 >"$work/initdb.log" 2>&1 ||
    { cat "$work/initdb.log"; exit 1; }
"${as_server[@]}" "$bin/pg_ctl" -D "$data" -w -t 60 -l "$work/server.log" \
    -o "-c listen_addresses='' -c unix_socket_directories='$socket' -c port=5432 -c fsync=on" \
    start >/dev/null || { cat "$work/server.log"; exit 1; }

printf '*:*:*:marklo:%s\n' "$password" >"$work/pgpass"
chmod 600 "$work/pgpass"
[ "$(id -u)" = 0 ] && chown root "$work/pgpass"
rm -f "$work/password"

PGPASSFILE=$work/pgpass "$bin/psql" -h "$socket" -U marklo -d postgres -qc 'CREATE DATABASE marklo_test' ||
    { cat "$work/server.log"; exit 1; }

control=$work/control
cat >"$control" <<EOF
#!/usr/bin/env bash
# control stop|start|freeze|thaw
server() { ${as_server[*]:+$(printf '%q ' "${as_server[@]}")}"$bin/pg_ctl" -D "$data" "\$@"; }
processes() {
    local main
    main=\$(head -n 1 "$data/postmaster.pid" 2>/dev/null) || return 1
    echo "\$main" \$(ps -o pid= --ppid "\$main")
}
case "\${1:-}" in
stop) server -m fast -w stop >/dev/null ;;
start) server -w -t 60 -l "$work/server.log" -o "-c listen_addresses='' -c unix_socket_directories='$socket' -c port=5432 -c fsync=on" start >/dev/null ;;
freeze) kill -STOP \$(processes) ;;
thaw) kill -CONT \$(processes) ;;
*) echo "usage: \$0 stop|start|freeze|thaw" >&2; exit 2 ;;
esac
EOF
chmod 755 "$control"

export PGPASSFILE=$work/pgpass
export MARKLO_TEST_POSTGRES="postgresql://marklo@/marklo_test?host=$socket&port=5432"
export MARKLO_TEST_POSTGRES_SOCKET=$socket
export MARKLO_TEST_POSTGRES_CONTROL=$control
# In the background, so that a signal to this script reaches the command too before the server
# stops under it.
"$@" &
command_pid=$!
trap 'kill -TERM "$command_pid" 2>/dev/null; wait "$command_pid"; exit 130' INT TERM
wait "$command_pid"
