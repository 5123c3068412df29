#!/usr/bin/env bash
# Batch throughput of one or two gaspipe programs on the same generated rows:
# sections per CPU-second (user + system time, runs of the programs taken in
# turn), instructions per row (callgrind: the count for 3000 rows less the
# count for 1000, over 2000), and, with two programs, whether their outputs
# are the same byte for byte.
# Usage: bench/batch_benchmark.sh GASPIPE [OTHER_GASPIPE]
set -euo pipefail
programs=("$@")
(($# >= 1)) || { echo "usage: $0 GASPIPE [OTHER_GASPIPE]" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Rows of every category and material, with pressure, flow, length and the
# velocity page on or off; the same rows on every run.
rows() {
  awk -v n="$1" 'BEGIN {
    srand(42);
    print "category,material,pressure,flow,length,velocity";
    for (i = 0; i < n; i++)
      printf "%d,%d,%.3f,%d,%d,%d\n", int(rand() * 4), int(rand() * 2), 0.1 + rand() * 0.5,
             10 + int(rand() * 5000), 5 + int(rand() * 500), int(rand() * 2);
  }'
}
rows 100000 >"$work/rows.csv"
rows 1000 >"$work/rows-1000.csv"
rows 3000 >"$work/rows-3000.csv"

for program in "${programs[@]}"; do
  if command -v valgrind >/dev/null; then
    counts=()
    for n in 1000 3000; do
      valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" batch "$work/rows-$n.csv" \
        >/dev/null 2>"$work/callgrind.log" || true
      counts+=("$(sed -n 's/.*refs: *//p' "$work/callgrind.log" | tr -d ,)")
    done
    echo "$program: $(((counts[1] - counts[0]) / 2000)) instructions per row"
  fi
done

for round in 1 2 3; do
  for program in "${programs[@]}"; do
    /usr/bin/time -f "%U %S" -o "$work/time" "$program" batch "$work/rows.csv" >"$work/out-$round-$(basename "$program")" || true
    read -r user system <"$work/time"
    echo "$program: round $round, $(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.0f", 100000 / (u + s) }') sections per CPU-second"
  done
done

if (($# == 2)); then
  if cmp -s "$work/out-1-$(basename "$1")" "$work/out-1-$(basename "$2")"; then
    echo "outputs: the same byte for byte"
  else
    echo "outputs: DIFFERENT"
  fi
fi
