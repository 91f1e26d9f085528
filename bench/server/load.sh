#!/usr/bin/env bash
# Load test of kovalt-server beside nginx, both over HTTPS with the same certificate on this machine,
# measured by wrk in the same run. Not part of the test suite.
#
#   bench/server/load.sh [path/to/kovalt-server]     (default: build/release/server/kovalt-server)
#
# Measures requests per second and p50/p99 latency of: nginx answering a fixed 200, the no-database
# path (GET /health), the login, a career hit at the top level (one write transaction each) and the
# active-battles list, and prints each as a ratio of nginx's rate. The career hit runs twice: on the
# default server, which answers a write once it is on disk (--sqlite-sync full), and on a second server
# over a copy of the same database that answers once committed (--sqlite-sync normal). Accounts are
# created first, enough that no account plays faster than the game allows (a hit every 2 s); 429
# replies in the hit run mean there were too few. A second pass paces every run at about half its peak rate (each connection waits
# between requests, through wrk's delay hook) and reports the latency there.
#
# Settings: DURATION (seconds per run, 10), CONNECTIONS (64), THREADS (nproc), ACCOUNT_SECONDS (20).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
server=${1:-$root/build/release/server/kovalt-server}
duration=${DURATION:-10}
connections=${CONNECTIONS:-64}
threads=${THREADS:-$(nproc)}
export WRK_THREADS=$threads
account_seconds=${ACCOUNT_SECONDS:-20}

for tool in wrk nginx sqlite3; do
  command -v "$tool" >/dev/null || { echo "load.sh: $tool is missing (scripts/install-deps installs it)" >&2; exit 1; }
done
[ -x "$server" ] || { echo "load.sh: no server binary at $server (cmake --preset release && cmake --build --preset release)" >&2; exit 1; }

work=$(mktemp -d /tmp/kovalt-load.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  local port
  for _ in $(seq 1 100); do
    port=$(( 20000 + RANDOM % 30000 ))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "$port"; return; fi
  done
  echo "load.sh: no free port" >&2; exit 1
}

# kovalt-server on SQLite, no per-request log, no account rate limit.
"$server" --listen 127.0.0.1:0 --data-dir "$work/server" --quiet --account-rate 0 --threads 64 \
  >"$work/server.out" 2>"$work/server.err" &
pids+=($!)
for _ in $(seq 1 200); do grep -q 'listening on' "$work/server.out" 2>/dev/null && break; sleep 0.05; done
server_port=$(sed -n 's/.*listening on https:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$work/server.out")
[ -n "$server_port" ] || { cat "$work/server.err" >&2; exit 1; }
server_url="https://127.0.0.1:$server_port"

# nginx with the same certificate, answering a fixed 200.
nginx_port=$(free_port)
mkdir -p "$work/nginx/logs"
cat >"$work/nginx/nginx.conf" <<CONF
daemon off;
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log warn;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  keepalive_requests 1000000;
  server {
    listen 127.0.0.1:$nginx_port ssl;
    ssl_certificate $work/server/tls/localhost.crt;
    ssl_certificate_key $work/server/tls/localhost.key;
    location / { return 200 "ok"; }
  }
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
pids+=($!)
for _ in $(seq 1 100); do (exec 3<>"/dev/tcp/127.0.0.1/$nginx_port") 2>/dev/null && break; sleep 0.05; done

echo "creating accounts for ${account_seconds}s ..."
ACCOUNTS_FILE="$work/accounts.txt" wrk -t "$threads" -c "$connections" -d "${account_seconds}s" \
  -s "$here/create_accounts.lua" "$server_url" >"$work/create.txt"
accounts=$(wc -l <"$work/accounts.txt")
echo "$accounts accounts"
# Put every career at the top level, where hits never run out, without playing 24 requests each.
sqlite3 "$work/server/kovalt.db" "UPDATE careers SET current_level = 4, highest_level = 4;"

# The same accounts on a server that answers writes once committed, not once on disk.
mkdir -p "$work/normal"
sqlite3 "$work/server/kovalt.db" ".backup '$work/normal/kovalt.db'"
"$server" --listen 127.0.0.1:0 --data-dir "$work/normal" --quiet --account-rate 0 --threads 64 --sqlite-sync normal \
  >"$work/normal.out" 2>"$work/normal.err" &
pids+=($!)
for _ in $(seq 1 200); do grep -q 'listening on' "$work/normal.out" 2>/dev/null && break; sleep 0.05; done
normal_port=$(sed -n 's/.*listening on https:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$work/normal.out")
[ -n "$normal_port" ] || { cat "$work/normal.err" >&2; exit 1; }

declare -A rps p50 p99 errors
run() { # key url script [pace delay ms]
  local key=$1 url=$2 script=$3 pace=${4:-}
  local out="$work/$key.txt"
  sync # the previous run's writes reach the disk before this run, not during it
  PACE_DELAY_MS="$pace" ACCOUNTS_FILE="$work/accounts.txt" \
    wrk -t "$threads" -c "$connections" -d "${duration}s" --latency -s "$here/$script" "$url" >"$out"
  rps[$key]=$(awk '/^Requests\/sec:/ {print $2}' "$out")
  p50[$key]=$(awk '$1 == "50%" {print $2}' "$out")
  p99[$key]=$(awk '$1 == "99%" {print $2}' "$out")
  errors[$key]=$(awk '/Non-2xx or 3xx responses:/ {print $5}' "$out")
}

names=(nginx health login career_hit career_hit_normal active_battles)
declare -A urls=([nginx]="https://127.0.0.1:$nginx_port/" [health]="$server_url/health" [login]="$server_url"
                 [career_hit]="$server_url" [career_hit_normal]="https://127.0.0.1:$normal_port"
                 [active_battles]="$server_url")
declare -A scripts=([nginx]=get.lua [health]=get.lua [login]=login.lua [career_hit]=career_hit.lua
                    [career_hit_normal]=career_hit.lua [active_battles]=active_battles.lua)
for name in "${names[@]}"; do run "$name" "${urls[$name]}" "${scripts[$name]}"; done
# Half the peak rate: each connection sends one request every 2 x connections / peak seconds.
for name in "${names[@]}"; do
  pace=$(awk -v c="$connections" -v r="${rps[$name]}" 'BEGIN { d = 2000 * c / r; printf "%d", (d < 1 ? 1 : d) }')
  run "$name.half" "${urls[$name]}" "${scripts[$name]}" "$pace"
done

printf '\n%-18s %12s %10s %10s %10s %10s   %12s %10s\n' "run" "requests/s" "p50" "p99" "x nginx" "non-2xx" "half: req/s" "half: p99"
for name in "${names[@]}"; do
  ratio=$(awk -v a="${rps[$name]}" -v b="${rps[nginx]}" 'BEGIN { printf "%.3f", a / b }')
  printf '%-18s %12s %10s %10s %10s %10s   %12s %10s\n' "$name" "${rps[$name]}" "${p50[$name]}" "${p99[$name]}" "$ratio" \
    "${errors[$name]:-0}" "${rps[$name.half]}" "${p99[$name.half]}"
done
echo
echo "aims: health >= 0.5 x nginx; career_hit (SQLite) >= 0.083 x nginx; p99 < 5ms at half the peak rate"
