# Shared by the load scripts (sourced): free ports, starting kovalt-server, wrk runs and CPU accounting.
# Expects $work (a scratch directory), $pids (an array the caller's cleanup kills), $here, $threads,
# $connections and $duration.

free_port() {
  local port
  for _ in $(seq 1 100); do
    port=$(( 20000 + RANDOM % 30000 ))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "$port"; return; fi
  done
  echo "load: no free port" >&2; exit 1
}

# start_server NAME ARGS...: kovalt-server with no per-request log and no account rate limit; waits
# until it listens and sets started_pid and started_port.
start_server() {
  local name=$1; shift
  "$server" --quiet --account-rate 0 "$@" >"$work/$name.out" 2>"$work/$name.err" &
  started_pid=$!
  pids+=("$started_pid")
  for _ in $(seq 1 400); do grep -q 'listening on' "$work/$name.out" 2>/dev/null && break; sleep 0.05; done
  started_port=$(sed -n 's/.*listening on https:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$work/$name.out")
  [ -n "$started_port" ] || { echo "load: $name did not start" >&2; cat "$work/$name.err" >&2; exit 1; }
}

declare -A rps p50 p99 errors wrk_cpu cpu_per_request
# run KEY URL SCRIPT [PACE_DELAY_MS]: one wrk run; its figures land in the arrays above (wrk_cpu in
# CPU seconds, user and system together). With serving_pid set, cpu_per_request is the CPU that process
# and its children used over the run, in microseconds a request: on a shared machine a steadier
# comparison than the rate, which other work sways.
run() {
  local key=$1 url=$2 script=$3 pace=${4:-}
  local out="$work/$key.txt" ticks_before=0
  sync # the previous run's writes reach the disk before this run, not during it
  [ -n "${serving_pid:-}" ] && ticks_before=$(process_tree_ticks "$serving_pid")
  PACE_DELAY_MS="$pace" ACCOUNTS_FILE="$work/accounts.txt" \
    /usr/bin/time -f '%U %S' -o "$work/$key.time" \
    wrk -t "$threads" -c "${run_connections:-$connections}" -d "${duration}s" --latency -s "$here/$script" "$url" >"$out"
  rps[$key]=$(awk '/^Requests\/sec:/ {print $2}' "$out")
  p50[$key]=$(awk '$1 == "50%" {print $2}' "$out")
  p99[$key]=$(awk '$1 == "99%" {print $2}' "$out")
  errors[$key]=$(awk '/Non-2xx or 3xx responses:/ {print $5}' "$out")
  local socket_errors
  socket_errors=$(awk '/Socket errors:/ {gsub(",", ""); print $4 + $6 + $8 + $10}' "$out")
  errors[$key]=$(( ${errors[$key]:-0} + ${socket_errors:-0} ))
  wrk_cpu[$key]=$(awk 'NR == 1 {print $1 + $2}' "$work/$key.time")
  if [ -n "${serving_pid:-}" ]; then
    cpu_per_request[$key]=$(awk -v a="$(process_tree_ticks "$serving_pid")" -v b="$ticks_before" -v r="${rps[$key]}" \
      -v d="$duration" -v t="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", (a - b) / t * 1e6 / (r * d) }')
  fi
}

# create_accounts URL: as many accounts as the server makes in $account_seconds, into accounts.txt.
create_accounts() {
  ACCOUNTS_FILE="$work/accounts.txt" wrk -t "$threads" -c "$connections" -d "${account_seconds}s" \
    -s "$here/create_accounts.lua" "$1" >"$work/create.txt"
  wc -l <"$work/accounts.txt"
}

# CPU time of processes in clock ticks: their own, and with process_tree_ticks that of every child
# that has ended (reaped) or still runs, as PostgreSQL's backends.
process_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
process_tree_ticks() {
  local total
  total=$(awk '{print $14 + $15 + $16 + $17}' "/proc/$1/stat")
  for child in $(cat "/proc/$1/task/"*/children 2>/dev/null); do
    total=$(( total + $(process_ticks "$child") ))
  done
  echo "$total"
}
# The machine's busy and total ticks across all cores (what every process used, ours or not).
machine_ticks() { awk '/^cpu / {busy = $2 + $3 + $4 + $7 + $8 + $9; print busy, busy + $5 + $6}' /proc/stat; }
