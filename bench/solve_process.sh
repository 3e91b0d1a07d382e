#!/usr/bin/env bash
# tesselo-solve on a three-condition problem, whole process: the best of 20 runs.
set -euo pipefail
solve="$1"
file="$(mktemp --suffix=.tsc)"
trap 'rm -f "$file"' EXIT
# 6x1 + 4x2 <= 24, x1 + 2x2 <= 6, x1 + x2 >= 1 as 16-byte records (X2, X1, Rel, Rhs)
printf '\x04\0\0\0\x06\0\0\0\x01\0\0\0\x18\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\0\0\x06\0\0\0\x01\0\0\0\x01\0\0\0\0\0\0\0\x01\0\0\0' >"$file"
best=999999
for _ in $(seq 20); do
  start=$(date +%s%N)
  "$solve" --c1 5 --c2 4 "$file" >/dev/null
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$ms" -lt "$best" ] && best=$ms
done
verdict="met"; [ "$best" -lt 150 ] || verdict="NOT MET"
printf '%-58s %12d %-8s target < 150: %s\n' "tesselo-solve, three conditions, whole process" "$best" "ms" "$verdict"
