#!/usr/bin/env bash
# Network files full of keys the program does not read, just under 60 MB
# each: the whole `gaspipe network FILE --check --json` process on them, CPU
# time (user + system) and the largest resident memory, as a share of the
# file's size; then a --save of the file with a key kept on every row, saved
# again, which must give the same bytes.
#   same      ~10 M "k":0 in the document (a repeated key: refused, exit 2)
#   distinct  ~4.6 M "k0000000":0 .. in the document
#   nested    ~4.7 M "a0":0 .. in one kept object
#   rows      a 100 000-section tree, kept keys on every node and section
# Usage: bench/keys_benchmark.sh GASPIPE
set -euo pipefail
(($# == 1)) || { echo "usage: $0 GASPIPE" >&2; exit 2; }
gaspipe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'EOF'
import sys
work = sys.argv[1]
head = '{"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "S", "pressure": 3000}, '
tail = ('"nodes": [{"id": "S"}, {"id": "A", "demand": 10}], '
        '"sections": [{"id": "1", "from": "S", "to": "A", "length": 100, "diameter": 50}]}\n')
def keys(name, member, open_='', close=''):
    parts, size, i = [], len(head) + len(tail) + len(open_) + len(close), 0
    while size < 60_000_000:
        parts.append(member(i) + ','); size += len(parts[-1]); i += 1
    body = ''.join(parts)
    if close: body = body[:-1]
    with open(f'{work}/{name}.json', 'w') as f: f.write(head + open_ + body + close + tail)
keys('same', lambda i: '"k":0')
keys('distinct', lambda i: '"k%07d":0' % i)
keys('nested', lambda i: '"a%d":0' % i, '"plan": {', '}, ')
n = 100000
with open(f'{work}/rows.json', 'w') as f:
    f.write('{"format": "gaspipe-network", "version": 1, "category": 0, '
            '"source": {"node": "N0", "pressure": 3000, "kind": "GRP"}, "project": {"name": "t", "tags": [1, 2]},\n"nodes": [\n')
    f.write(',\n'.join('  {"id": "N%d", "demand": 0.001, "note": "n\\u00e9 %d", "tags": [%d, {"a": null}]}' % (i, i, i)
                       for i in range(n)))
    f.write('],\n"sections": [\n')
    f.write(',\n'.join('  {"id": "s%d", "from": "N%d", "to": "N%d", "length": 10, "diameter": 150, "laid": %d, '
                       '"owner": {"name": "x"}}' % (i, (i - 1) // 2, i, 1990 + i % 30) for i in range(1, n)))
    f.write(']}\n')
EOF

printf "%-9s %8s %5s %7s %7s %s\n" file "file MB" exit "cpu s" "max MB" "max / file"
for file in same distinct nested rows; do
  path=$work/$file.json
  bytes=$(stat -c %s "$path")
  /usr/bin/time -f "%x %U %S %M" -o "$work/time" "$gaspipe" network "$path" --check --json >/dev/null 2>&1 || true
  read -r status user system kb < <(tail -1 "$work/time")
  printf "%-9s %8.1f %5s %7.2f %7.1f %.2f\n" "$file" "$(echo "$bytes / 1000000" | bc -l)" "$status" \
    "$(echo "$user + $system" | bc -l)" "$(echo "$kb * 1024 / 1000000" | bc -l)" "$(echo "$kb * 1024 / $bytes" | bc -l)"
done
"$gaspipe" network "$work/rows.json" --check --save "$work/saved.json" >/dev/null
"$gaspipe" network "$work/saved.json" --check --save "$work/again.json" >/dev/null
cmp -s "$work/saved.json" "$work/again.json" && echo "rows: saved again, the same bytes" || echo "rows: saved again, DIFFERENT bytes"
