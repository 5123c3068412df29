#!/usr/bin/env bash
# The whole `gaspipe network FILE --json` process on the benchmark's networks:
# CPU time (user + system) and the largest resident memory, with the memory
# per section beyond the file itself (less the program's own at rest, the
# resident size of `gaspipe --version`). Runs each network three times.
# Usage: bench/network_benchmark.sh GASPIPE NETWORK_BENCH
set -euo pipefail
(($# == 2)) || { echo "usage: $0 GASPIPE NETWORK_BENCH" >&2; exit 2; }
gaspipe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$2" --write-networks "$work"

measure() {  # prints "cpu_seconds max_kb"; the output is left in $work/out
  /usr/bin/time -f "%U %S %M" -o "$work/time" "$@" >"$work/out" || true
  awk '{ printf "%.2f %d\n", $1 + $2, $3 }' "$work/time"
}
rest_kb=$(measure "$gaspipe" --version | cut -d' ' -f2)
printf "%-14s %9s %10s %8s %12s %10s %s\n" network sections "cpu s" "max MB" "B/section" iterations "(three runs)"
for file in grid100 grid300 overloaded100 overloaded300 tree100k; do
  path=$work/$file.json
  sections=$(grep -o '"from"' "$path" | wc -l)
  bytes=$(stat -c %s "$path")
  for run in 1 2 3; do
    read -r cpu kb < <(measure "$gaspipe" network "$path" --json)
    per=$(( (kb - rest_kb) * 1024 - bytes ))
    # The check's Newton iterations, from the head of its JSON ("null" for a sizing).
    iterations=$(head -c 200 "$work/out" | sed -n 's/.*"iterations": \([0-9a-z]*\).*/\1/p')
    printf "%-14s %9d %10s %8.1f %12d %10s\n" "$file" "$sections" "$cpu" "$(echo "$kb / 1024" | bc -l)" $(( per / sections )) "$iterations"
  done
done
