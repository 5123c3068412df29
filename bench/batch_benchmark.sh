#!/usr/bin/env bash
# Batch throughput of gaspipe programs on the same generated rows: sections
# per CPU-second (user + system time, runs of the programs taken in turn),
# instructions per row (callgrind: the count for 3000 rows less the count for
# 1000, over 2000), the instructions of one `calc --json` call from start to
# exit, and, with more than one program, whether each one's batch output is
# the first one's byte for byte.
# Usage: bench/batch_benchmark.sh GASPIPE [OTHER_GASPIPE...]
set -euo pipefail
programs=("$@")
(($# >= 1)) || { echo "usage: $0 GASPIPE [OTHER_GASPIPE...]" >&2; exit 2; }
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
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" calc --json >/dev/null 2>"$work/callgrind.log" || true
    echo "$program: $(sed -n 's/.*refs: *//p' "$work/callgrind.log") instructions for calc --json"
  fi
done

for round in 1 2 3; do
  for i in "${!programs[@]}"; do
    program=${programs[i]}
    /usr/bin/time -f "%U %S" -o "$work/time" "$program" batch "$work/rows.csv" >"$work/out-$round-$i" || true
    read -r user system <"$work/time"
    echo "$program: round $round, $(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.0f", 100000 / (u + s) }') sections per CPU-second"
  done
done

# Outputs are kept by the program's place on the line: two builds are often
# both called gaspipe.
first="$work/out-1-0"
for ((i = 1; i < $#; ++i)); do
  if cmp -s "$first" "$work/out-1-$i"; then
    echo "${programs[i]}: output the same byte for byte as ${programs[0]}'s"
  else
    echo "${programs[i]}: output DIFFERENT from ${programs[0]}'s"
  fi
done
