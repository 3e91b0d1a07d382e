#!/usr/bin/env bash
# tesselo-solve's plain report of random conditions read from a condition file (.tsc), from a
# free MPS file and from an LP file of the same problem, whole processes, against reading the
# .tsc file once (cat to a null sink) and against clp reading and solving the same MPS and LP
# file; peak resident memory per condition (/usr/bin/time). 10^6 conditions always; 10^7 when
# the machine has 16 GB available (the files take 1.5 GB of the temporary folder, and GLPK's
# reading of them several GB). Times are the best of three (one at 10^7) on the same processors
# in the same run, so that the ratios hold on a busy machine. Exits with 1 when a figure
# misses its target.
set -euo pipefail
solve="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

row() { # label, figure, unit, target ("" for none), and "le" when the figure may equal it
  local verdict=""
  if [ -n "$4" ]; then
    if awk -v a="$2" -v b="$4" 'BEGIN { exit !(a < b) }'; then verdict="met"; else verdict="NOT MET"; status=1; fi
    verdict="target < $4: $verdict"
  fi
  printf '%-58s %12s %-8s %s\n' "$1" "$2" "$3" "$verdict"
}
# Best of $1 runs of the rest: "seconds peak-kB", the output kept in $work/out.txt.
best() {
  local runs="$1" bestS=999999 kb=0 t s m
  shift
  for _ in $(seq "$runs"); do
    /usr/bin/time -o "$work/time.txt" -f '%e %M' "$@" >"$work/out.txt" 2>"$work/err.txt"
    read -r s m <"$work/time.txt"
    if awk -v a="$s" -v b="$bestS" 'BEGIN { exit !(a < b) }'; then bestS=$s; kb=$m; fi
  done
  echo "$bestS $kb"
}

avail_kb=$(awk '/MemAvailable/ { print $2 }' /proc/meminfo)
sizes=(1000000)
if [ "${TESSELO_BENCH_HUGE:-1}" = 1 ] && [ "$avail_kb" -ge $((16 * 1024 * 1024)) ]; then sizes+=(10000000); else
  echo "10,000,000 conditions left out: $((avail_kb / 1024)) MB of memory available, 16 GB wanted"
fi

for n in "${sizes[@]}"; do
  # Random "<=" conditions with coefficients 1 to 1000 and right-hand sides 10^4 to 10^6,
  # maximising 5x1 + 4x2: 100 copies of n/100 conditions, written quickly.
  python3 - "$work" "$n" <<'PY'
import random, struct, sys
work, n = sys.argv[1], int(sys.argv[2])
rng = random.Random(n)
block = [(rng.randint(1, 1000), rng.randint(1, 1000), rng.randint(10000, 1000000))
         for _ in range(n // 100)]
conds = block * 100
with open(f"{work}/rand.tsc", "wb") as f:
    f.write(b"".join(struct.pack("<iiB3xi", b, a, 1, c) for a, b, c in block) * 100)
with open(f"{work}/rand.mps", "w") as f:
    f.write("NAME rand\nROWS\n N z\n")
    f.write("".join(f" L r{i}\n" for i in range(n)))
    f.write("COLUMNS\n x1 z -5\n")
    f.write("".join(f" x1 r{i} {a}\n" for i, (a, _, _) in enumerate(conds)))
    f.write(" x2 z -4\n")
    f.write("".join(f" x2 r{i} {b}\n" for i, (_, b, _) in enumerate(conds)))
    f.write("RHS\n")
    f.write("".join(f" rhs r{i} {c}\n" for i, (_, _, c) in enumerate(conds)))
    f.write("ENDATA\n")
with open(f"{work}/rand.lp", "w") as f:
    f.write("Maximize\n z: 5 x1 + 4 x2\nSubject To\n")
    f.write("".join(f" r{i}: {a} x1 + {b} x2 <= {c}\n" for i, (a, b, c) in enumerate(conds)))
    f.write("End\n")
PY
  runs=3; [ "$n" -ge 10000000 ] && runs=1
  label=$(printf "%'d" "$n")
  read -r cat_s _ < <(best 3 cat "$work/rand.tsc")
  read -r tsc_s tsc_kb < <(best "$runs" "$solve" --lang en --c1 5 --c2 4 "$work/rand.tsc")
  tail -n 1 "$work/out.txt" >"$work/tsc-answer.txt"
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $label conditions"
  row "reading the .tsc file once (cat), $label" "$cat_s" "s" ""
  row "tesselo-solve report (.tsc), $label" "$tsc_s" "s" ""
  cat_floor=$(awk -v c="$cat_s" 'BEGIN { print (c < 0.01 ? 0.01 : c) }') # time's resolution
  if [ "$n" -ge 10000000 ]; then
    row "  against reading its file (at $cat_floor s at least)" \
      "$(awk -v a="$tsc_s" -v b="$cat_floor" 'BEGIN { printf "%.1f", a / b }')" "times" 50
    row "  peak per condition" "$((tsc_kb * 1024 / n))" "bytes" 48
  fi
  for format in mps lp; do
    read -r s kb < <(best "$runs" "$solve" --lang en --max --c1 5 --c2 4 "$work/rand.$format")
    if ! tail -n 1 "$work/out.txt" | cmp -s - "$work/tsc-answer.txt"; then
      echo "  the $format answer differs from the .tsc one"; status=1
    fi
    row "tesselo-solve report (.$format), $label" "$s" "s" ""
    row "  against the .tsc path" "$(awk -v a="$s" -v b="$tsc_s" 'BEGIN { printf "%.2f", a / b }')" "times" 2
    row "  peak per condition" "$((kb * 1024 / n))" "bytes" 200
    if command -v clp >/dev/null 2>&1; then
      read -r c _ < <(best "$runs" clp "$work/rand.$format" -solve)
      row "  clp reading and solving the same file" "$c" "s" ""
      row "  against clp's" "$(awk -v a="$s" -v b="$c" 'BEGIN { printf "%.2f", a / b }')" "times" 0.334
    else
      echo "  clp is not installed (Debian: coinor-clp)"
    fi
  done
  rm -f "$work"/rand.*
done
exit $status
