#!/usr/bin/env bash
# The kill -9 test: a write load on kovalt-server (SQLite) with every acknowledged reply recorded, a
# SIGKILL in the middle of it, a restart, and a check that every acknowledged write is in the database.
# Prints acknowledged, lost (must be 0) and the restart time, for each sync mode.
#
#   bench/server/kill9.sh [path/to/kovalt-server]    Settings: ROUNDS (2 per mode), WRITERS (32), SECONDS (5)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
server=${1:-$root/build/release/server/kovalt-server}
rounds=${ROUNDS:-2}
writers=${WRITERS:-32}
seconds=${SECONDS_OF_LOAD:-${SECONDS_RUN:-5}}
for tool in sqlite3 python3; do command -v "$tool" >/dev/null || { echo "kill9.sh: $tool is missing" >&2; exit 1; }; done
work=$(mktemp -d /tmp/kovalt-kill9.XXXXXX)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

start() { # mode dir: starts the server; sets pid, port and took (seconds until it listened)
  local begin=$(date +%s.%N)
  "$server" --listen 127.0.0.1:0 --data-dir "$2" --quiet --account-rate 0 --sqlite-sync "$1" >"$2.out" 2>"$2.err" &
  pid=$!
  for _ in $(seq 1 600); do grep -q 'listening on' "$2.out" 2>/dev/null && break; sleep 0.01; done
  port=$(sed -n 's/.*listening on https:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$2.out")
  took=$(awk -v a="$begin" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
}

printf '%-8s %6s %14s %6s %14s\n' mode round acknowledged lost "restart (s)"
for mode in full normal; do
  for round in $(seq 1 "$rounds"); do
    dir="$work/$mode-$round"
    mkdir -p "$dir"
    start "$mode" "$dir"
    : >"$dir.acks"
    python3 "$here/ack_writer.py" 127.0.0.1 "$port" "$writers" "$dir.acks" 2>/dev/null &
    load=$!
    sleep "$seconds"
    kill -9 "$pid"
    wait "$load" 2>/dev/null || true
    start "$mode" "$dir"
    restart=$took
    kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
    # The last acknowledged token of each account against the one stored.
    sort -k1,1n -k2,2n "$dir.acks" | awk '{ last[$1] = $2 } END { for (a in last) print a, last[a] }' >"$dir.last"
    sqlite3 "$dir/kovalt.db" "SELECT id, push_token FROM accounts" | tr '|' ' ' | sed 's/ t/ /' >"$dir.stored"
    lost=$(awk 'NR == FNR { stored[$1] = $2; next } { if (!($1 in stored) || stored[$1] + 0 < $2 + 0) lost++ } END { print lost + 0 }' \
      "$dir.stored" "$dir.last")
    printf '%-8s %6s %14s %6s %14s\n' "$mode" "$round" "$(wc -l <"$dir.acks")" "$lost" "$restart"
  done
done
