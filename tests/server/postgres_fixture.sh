#!/usr/bin/env bash
# Starts or stops the throwaway PostgreSQL of the server tests: a fresh cluster under /tmp, listening
# on a free loopback port, trust authentication for the loopback only. Writes its URL to DIR/url.
# PostgreSQL refuses to run as root, so as root the cluster belongs to the unprivileged "nobody"
# (and lives under /tmp, where nobody can reach it whatever the permissions of the build tree).
# KOVALT_PG_SETTINGS replaces the tests' settings (no fsync, 300 connections) with others, as "-c name=value ...".
set -euo pipefail
settings=${KOVALT_PG_SETTINGS:--c fsync=off -c max_connections=300}
action=${1:?start or stop}
dir=${2:?data directory}
bindir=${KOVALT_PG_BINDIR:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
if [ ! -x "$bindir/pg_ctl" ]; then
  echo "postgres_fixture: no PostgreSQL server binaries (install the postgresql package)" >&2
  exit 1
fi

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

stop() {
  local cluster
  cluster=$(cat "$dir/cluster" 2>/dev/null || true)
  if [ -n "$cluster" ] && [ -f "$cluster/data/postmaster.pid" ]; then
    as_owner "$bindir/pg_ctl" -D "$cluster/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  case "$cluster" in /tmp/kovalt-pg.*) rm -rf "$cluster" ;; esac
}

case "$action" in
  start)
    stop
    rm -rf "$dir"
    mkdir -p "$dir"
    cluster=$(mktemp -d /tmp/kovalt-pg.XXXXXX)
    echo "$cluster" >"$dir/cluster"
    if [ "$(id -u)" -eq 0 ]; then chown nobody "$cluster"; fi
    as_owner "$bindir/initdb" -D "$cluster/data" -U kovalt --auth=trust --no-sync -E UTF8 >"$dir/initdb.log" 2>&1 || {
      cat "$dir/initdb.log" >&2; exit 1; }
    # A port below the kernel's range for outgoing connections, which a free-looking port in it
    # may be taken by at any moment; another suite on the machine may still take it first, so a
    # start that cannot bind tries the next candidate.
    low=$(cut -f1 /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || echo 32768)
    port=""
    for _ in $(seq 1 20); do
      candidate=$(( 20000 + RANDOM % (low > 21000 ? low - 20000 : 1000) ))
      if (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then continue; fi
      if as_owner "$bindir/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
        -o "-c listen_addresses=127.0.0.1 -c port=$candidate -c unix_socket_directories='' $settings" \
        start >/dev/null; then
        port=$candidate
        break
      fi
      grep -q "could not create any TCP/IP sockets" "$cluster/server.log" || { cat "$cluster/server.log" >&2; exit 1; }
    done
    [ -n "$port" ] || { echo "postgres_fixture: no free port" >&2; cat "$cluster/server.log" >&2; exit 1; }
    echo "postgresql://kovalt@127.0.0.1:$port/postgres" >"$dir/url"
    echo "postgres_fixture: PostgreSQL on port $port"
    ;;
  stop)
    stop
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
