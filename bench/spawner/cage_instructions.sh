#!/usr/bin/env bash
# Instructions per frame of a running batting cage, by phase, counted under
# callgrind: for machines whose kernel gives the benchmark no CPU counters.
# Needs a build without sanitizers (the release preset).
# Usage: bench/spawner/cage_instructions.sh path/to/kovalt_batting_cage_bench [pitches]
set -euo pipefail
bench=${1:?usage: cage_instructions.sh path/to/kovalt_batting_cage_bench [pitches]}
pitches=${2:-12}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
  "$bench" --pitches "$pitches" >"$work/bench.txt" 2>"$work/valgrind.txt" || {
  cat "$work/valgrind.txt" >&2
  exit 1
}
callgrind_annotate --inclusive=yes --threshold=100 "$work/callgrind.out" >"$work/annotate.txt"

echo "batting cage instructions per frame (callgrind, $pitches pitches)"
# The bench names each phase's frame function and its frame count; callgrind
# gives each function's inclusive instruction count.
awk '
  FNR == NR {
    for (i = 1; i <= NF; ++i)
      if ($i ~ /^CageFrame_/ && $(i + 1) ~ /^[0-9]+$/) frames[$i] = $(i + 1)
    next
  }
  match($0, /CageFrame_[a-z_]+\(/) {
    name = substr($0, RSTART, RLENGTH - 1)
    ir = $1
    gsub(",", "", ir)
    instructions[name] = ir
  }
  END {
    ref = "CageFrame_shell"
    refPerFrame = (frames[ref] > 0) ? instructions[ref] / frames[ref] : 0
    n = split("CageFrame_countdown CageFrame_flight CageFrame_answer_window CageFrame_gap CageFrame_shell", order, " ")
    for (k = 1; k <= n; ++k) {
      f = order[k]
      if (!(f in frames) || frames[f] == 0) continue
      perFrame = instructions[f] / frames[f]
      printf "%-26s %7d frames %12.0f instructions/frame", f, frames[f], perFrame
      if (refPerFrame > 0) printf "   ratio to shell alone %5.2f", perFrame / refPerFrame
      printf "\n"
    }
  }
' "$work/bench.txt" "$work/annotate.txt"
