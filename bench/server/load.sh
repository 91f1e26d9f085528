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
# Then, in the same run: the career hit while 10,000 idle keep-alive TLS connections are held open (and
# what each costs the server), GET /health while 1,000 connections trickle their headers, the server's
# memory under 16 requests of 10 MiB of header lines each, login and the career hit on a throwaway
# PostgreSQL with one and with four server processes (postgres_load.sh), and the largest size of the
# SQLite log over a long full-speed write run.
#
# Settings: DURATION (seconds per run, 10), CONNECTIONS (64), THREADS (nproc), ACCOUNT_SECONDS (20),
# IDLE_CONNECTIONS (10000), SLOW_CONNECTIONS (1000), POSTGRES (1; 0 leaves it out), LOG_SECONDS (600,
# the write run). Run it under nice on a shared machine.
set -euo pipefail
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)"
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
source "$here/load_common.sh"

# kovalt-server on SQLite.
start_server server --listen 127.0.0.1:0 --data-dir "$work/server"
server_pid=$started_pid
server_port=$started_port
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
nginx_pid=$!
pids+=("$nginx_pid")
for _ in $(seq 1 100); do (exec 3<>"/dev/tcp/127.0.0.1/$nginx_port") 2>/dev/null && break; sleep 0.05; done

echo "creating accounts for ${account_seconds}s ..."
echo "$(create_accounts "$server_url") accounts"
# Put every career at the top level, where hits never run out, without playing 24 requests each.
sqlite3 "$work/server/kovalt.db" "UPDATE careers SET current_level = 4, highest_level = 4;"

# The same accounts on a server that answers writes once committed, not once on disk.
mkdir -p "$work/normal"
sqlite3 "$work/server/kovalt.db" ".backup '$work/normal/kovalt.db'"
start_server normal --listen 127.0.0.1:0 --data-dir "$work/normal" --sqlite-sync normal
normal_port=$started_port
normal_pid=$started_pid

names=(nginx health login career_hit career_hit_normal active_battles)
declare -A urls=([nginx]="https://127.0.0.1:$nginx_port/" [health]="$server_url/health" [login]="$server_url"
                 [career_hit]="$server_url" [career_hit_normal]="https://127.0.0.1:$normal_port"
                 [active_battles]="$server_url")
declare -A scripts=([nginx]=get.lua [health]=get.lua [login]=login.lua [career_hit]=career_hit.lua
                    [career_hit_normal]=career_hit.lua [active_battles]=active_battles.lua)
declare -A serving=([nginx]=$nginx_pid [health]=$server_pid [login]=$server_pid [career_hit]=$server_pid
                    [career_hit_normal]=$normal_pid [active_battles]=$server_pid)
for name in "${names[@]}"; do
  serving_pid=${serving[$name]} run "$name" "${urls[$name]}" "${scripts[$name]}"
done
# Half the peak rate: each connection sends one request every 2 x connections / peak seconds.
for name in "${names[@]}"; do
  pace=$(awk -v c="$connections" -v r="${rps[$name]}" 'BEGIN { printf "%.3f", 2000 * c / r }')
  run "$name.half" "${urls[$name]}" "${scripts[$name]}" "$pace"
done

printf '\n%-18s %12s %10s %10s %8s %8s %10s %8s   %12s %10s\n' "run" "requests/s" "p50" "p99" "x nginx" "errors" \
  "CPU/req" "x nginx" "half: req/s" "half: p99"
for name in "${names[@]}"; do
  ratio=$(awk -v a="${rps[$name]}" -v b="${rps[nginx]}" 'BEGIN { printf "%.3f", a / b }')
  cpu_ratio=$(awk -v a="${cpu_per_request[$name]}" -v b="${cpu_per_request[nginx]}" 'BEGIN { printf "%.3f", b / a }')
  printf '%-18s %12s %10s %10s %8s %8s %8sus %8s   %12s %10s\n' "$name" "${rps[$name]}" "${p50[$name]}" "${p99[$name]}" \
    "$ratio" "${errors[$name]:-0}" "${cpu_per_request[$name]}" "$cpu_ratio" "${rps[$name.half]}" "${p99[$name.half]}"
done
echo "(CPU/req: the CPU the serving process used a request; its x nginx is nginx's CPU a request over it)"
echo
echo "aims: health >= 0.8 x nginx; login >= 0.4 x nginx; career_hit (SQLite, full) at least as before (43,000/s)"\
  "with p99 < 5ms at half the peak rate"

# --- Connections that should cost the server a socket and a small buffer, never a thread ---
rss_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
start_holder() { # mode count: holds the connections open until stop_holder
  python3 "$here/hold_connections.py" "$1" "$2" 127.0.0.1 "$server_port" >"$work/hold_$1.txt" 2>&1 &
  holder=$!
  for _ in $(seq 1 1200); do grep -q '^held' "$work/hold_$1.txt" && return; sleep 0.25; done
  echo "load.sh: the $1 connections did not open: $(cat "$work/hold_$1.txt")" >&2
}
stop_holder() { kill -TERM "$holder"; wait "$holder" 2>/dev/null || true; tail -1 "$work/hold_$1.txt"; }

idle=${IDLE_CONNECTIONS:-10000}
slow=${SLOW_CONNECTIONS:-1000}
# The header attack first, while the server has not yet held (and kept the heap of) thousands of
# connections.
rss_before=$(rss_mb "$server_pid")
start_holder headers 16
rss_attack=$(rss_mb "$server_pid")
headers_result=$(stop_holder headers)
rss_quiet_kb=$(awk '/VmRSS/ {print $2}' "/proc/$server_pid/status")
start_holder idle "$idle"
rss_idle=$(rss_mb "$server_pid")
per_connection_kb=$(awk -v q="$rss_quiet_kb" -v i="$rss_idle" -v n="$idle" 'BEGIN { printf "%.1f", (i * 1024 - q) / n }')
run career_hit.idle "$server_url" career_hit.lua
idle_result=$(stop_holder idle)
start_holder slow "$slow"
run health.slow "$server_url/health" get.lua
slow_result=$(stop_holder slow)

echo
printf '%-42s %12s %10s   %s\n' "with held connections" "requests/s" "p99" "same run without"
printf '%-42s %12s %10s   %s req/s, p99 %s\n' "career hit, $idle idle TLS connections" "${rps[career_hit.idle]}" \
  "${p99[career_hit.idle]}" "${rps[career_hit]}" "${p99[career_hit]}"
printf '%-42s %12s %10s   %s req/s, p99 %s\n' "GET /health, $slow slow-header connections" "${rps[health.slow]}" \
  "${p99[health.slow]}" "${rps[health]}" "${p99[health]}"
echo "idle: $idle_result (server RSS with them open: ${rss_idle} MB, $(( rss_quiet_kb / 1024 )) MB before:" \
  "${per_connection_kb} KB a connection)"
echo "slow: $slow_result"
echo "header attack, 16 x 10 MiB: server RSS ${rss_before} MB before, ${rss_attack} MB after; $headers_result (aim: under 100 MB)"

# --- PostgreSQL: one server process and four on one port ---
if [ "${POSTGRES:-1}" != 0 ]; then
  echo
  SQLITE_LOGIN_RPS=${rps[login]} SQLITE_HIT_RPS=${rps[career_hit]} "$here/postgres_load.sh" "$server"
fi

# --- The SQLite log under a long write run at full speed ---
log_seconds=${LOG_SECONDS:-600}
largest=0
( while sleep 0.2; do stat -c %s "$work/server/kovalt.db-wal" 2>/dev/null || echo 0; done ) >"$work/wal_sizes.txt" &
sampler=$!
saved=$duration
duration=$log_seconds
run career_hit.long "$server_url" career_hit.lua
duration=$saved
kill "$sampler" 2>/dev/null || true
largest=$(sort -n "$work/wal_sizes.txt" | tail -1)
echo "SQLite log over ${log_seconds}s of career hits at full speed (${rps[career_hit.long]} req/s, p99 ${p99[career_hit.long]}):" \
  "largest $(awk -v b="${largest:-0}" 'BEGIN { printf "%.1f", b / 1048576 }') MB (aim: under 256 MB)"
