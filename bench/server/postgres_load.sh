#!/usr/bin/env bash
# Login and the career hit on a throwaway PostgreSQL on this machine (fsync and synchronous commit on,
# as PostgreSQL ships), first with one kovalt-server process and then with four on one port
# (--reuse-port, the kernel sharing the connections out), every process with its default settings.
# Prints, for each run, requests per second, p99, errors, and the CPU that each server process,
# PostgreSQL (all its processes) and wrk used, in cores, with how busy the whole machine was; then the
# ratios: four processes against one, and one against SQLite's rates when load.sh passes them.
#
#   bench/server/postgres_load.sh [path/to/kovalt-server]   (default: build/release/server/kovalt-server)
#
# Settings as load.sh's (DURATION, CONNECTIONS, THREADS, ACCOUNT_SECONDS); FOUR_CONNECTIONS, the wrk
# connections for four processes (4 x CONNECTIONS); SQLITE_LOGIN_RPS and SQLITE_HIT_RPS for the ratios.
set -euo pipefail
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
server=${1:-$root/build/release/server/kovalt-server}
duration=${DURATION:-10}
connections=${CONNECTIONS:-64}
four_connections=${FOUR_CONNECTIONS:-$((4 * connections))}
threads=${THREADS:-$(nproc)}
export WRK_THREADS=$threads
account_seconds=${ACCOUNT_SECONDS:-20}
tick=$(getconf CLK_TCK)

for tool in wrk psql curl; do
  command -v "$tool" >/dev/null || { echo "postgres_load.sh: $tool is missing (scripts/install-deps installs it)" >&2; exit 1; }
done
[ -x "$server" ] || { echo "postgres_load.sh: no server binary at $server" >&2; exit 1; }

work=$(mktemp -d /tmp/kovalt-pgload.XXXXXX)
pids=()
stop_servers() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}
cleanup() {
  stop_servers
  "$root/tests/server/postgres_fixture.sh" stop "$work/pg" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/load_common.sh"

# PostgreSQL's own defaults but for room for four processes' pools (four times one per core).
KOVALT_PG_SETTINGS="-c max_connections=$(( 16 * $(nproc) + 20 ))" \
  "$root/tests/server/postgres_fixture.sh" start "$work/pg" >/dev/null
url=$(cat "$work/pg/url")
postmaster=$(head -1 "$(cat "$work/pg/cluster")/data/postmaster.pid")

declare -A server_cores pg_cores wrk_cores busy
# measure KEY URL SCRIPT SERVER_PID...: one run, with the CPU each part used over it.
measure() {
  local key=$1 url=$2 script=$3; shift 3
  local -a before=()
  local pid machine_before pg_before
  for pid in "$@"; do before+=("$(process_ticks "$pid")"); done
  pg_before=$(process_tree_ticks "$postmaster")
  machine_before=$(machine_ticks)
  run "$key" "$url" "$script"
  local machine_after pg_after i=0 list=""
  machine_after=$(machine_ticks)
  pg_after=$(process_tree_ticks "$postmaster")
  for pid in "$@"; do
    list+="${list:+ + }$(awk -v a="$(process_ticks "$pid")" -v b="${before[$i]}" -v t="$tick" -v d="$duration" \
      'BEGIN { printf "%.1f", (a - b) / t / d }')"
    i=$((i + 1))
  done
  server_cores[$key]=$list
  pg_cores[$key]=$(awk -v a="$pg_after" -v b="$pg_before" -v t="$tick" -v d="$duration" 'BEGIN { printf "%.1f", (a - b) / t / d }')
  wrk_cores[$key]=$(awk -v c="${wrk_cpu[$key]}" -v d="$duration" 'BEGIN { printf "%.1f", c / d }')
  busy[$key]=$(awk -v a="$machine_after" -v b="$machine_before" 'BEGIN {
    split(a, x, " "); split(b, y, " "); printf "%.0f%%", 100 * (x[1] - y[1]) / (x[2] - y[2]) }')
}

start_server pg1 --listen 127.0.0.1:0 --data-dir "$work/server" --database "$url"
one_pid=$started_pid
one_url="https://127.0.0.1:$started_port"
echo "PostgreSQL: creating accounts for ${account_seconds}s ..."
echo "$(create_accounts "$one_url") accounts"
psql -q "$url" -c "UPDATE careers SET current_level = 4, highest_level = 4;"
# Every player has played this season already, as in steady play: the first hit of a season inserts
# the player's season row, and those inserts, all at once for fresh accounts, write index pages that
# the other transactions' predicate locks cover, so most of them lose a serialization race and run
# again. One real hit names the season; the other rows are made here.
first=$(head -1 "$work/accounts.txt")
curl -sk -o /dev/null -d "userId=${first%%:*}&banana=${first#*:}&ballType=0&level=4" \
  "$one_url/UserProfile/RegisterCareerHit"
psql -q "$url" -c "INSERT INTO season_progress (account_id, season, hits, wins)
  SELECT a.id, s.season, 0, 0 FROM accounts a, (SELECT season FROM season_progress LIMIT 1) s
  ON CONFLICT DO NOTHING; ANALYZE;"
measure login.1 "$one_url" login.lua "$one_pid"
measure career_hit.1 "$one_url" career_hit.lua "$one_pid"
stop_servers

port=$(free_port)
four=()
for i in 1 2 3 4; do
  start_server "pg4_$i" --listen "127.0.0.1:$port" --reuse-port --data-dir "$work/server" --database "$url"
  four+=("$started_pid")
done
four_url="https://127.0.0.1:$port"
run_connections=$four_connections
measure login.4 "$four_url" login.lua "${four[@]}"
measure career_hit.4 "$four_url" career_hit.lua "${four[@]}"
run_connections=""
stop_servers

echo
echo "PostgreSQL $(psql -tA "$url" -c 'SHOW server_version;'), fsync $(psql -tA "$url" -c 'SHOW fsync;'),"\
  "synchronous_commit $(psql -tA "$url" -c 'SHOW synchronous_commit;'); $(nproc) cores; CPU in cores over each run"
printf '%-14s %6s %11s %9s %7s   %-26s %10s %6s %8s\n' run conns requests/s p99 errors "server processes" PostgreSQL wrk machine
for key in login.1 career_hit.1 login.4 career_hit.4; do
  printf '%-14s %6s %11s %9s %7s   %-26s %10s %6s %8s\n' "$key" \
    "$([ "${key#*.}" = 4 ] && echo "$four_connections" || echo "$connections")" "${rps[$key]}" "${p99[$key]}" \
    "${errors[$key]}" "${server_cores[$key]}" "${pg_cores[$key]}" "${wrk_cores[$key]}" "${busy[$key]}"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }
echo
echo "four processes against one: login $(ratio "${rps[login.4]}" "${rps[login.1]}"), career hit $(ratio "${rps[career_hit.4]}" "${rps[career_hit.1]}")"
if [ -n "${SQLITE_LOGIN_RPS:-}" ]; then
  echo "one process against SQLite: login $(ratio "${rps[login.1]}" "$SQLITE_LOGIN_RPS") (aim: 0.8 or better)," \
    "career hit $(ratio "${rps[career_hit.1]}" "${SQLITE_HIT_RPS:-0}")"
fi
echo "aims: four processes use the machine to its CPU limit with no error"
