#!/usr/bin/env bash
# tesselo-solve's answer without a picture, against COIN-OR's clp on the same problems: 100,000
# and 1,000,000 conditions that are all sides of the region (lines tangent to a circle, in
# random order, half of them written as ">="), maximising x1 + x2. Whole processes, best of
# three; detail mode and the picture with and without its extras; the pictures of 1,000,000
# sides as files; the peak resident memory of the 100,000 run above that of a three-condition
# run, per condition. Exits with 1 when a figure misses its target. clp reads the same problem
# as a free MPS file (the target negated: clp minimises).
set -euo pipefail
solve="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import math, random, struct, sys
work = sys.argv[1]
def triples(count):
    # the primitive Pythagorean triples with the smallest hypotenuses (Euclid's formula)
    limit = 1024
    while True:
        t = []
        m = 2
        while m * m < limit:
            n = 1 + m % 2
            while n < m and m * m + n * n <= limit:
                if math.gcd(m, n) == 1:
                    t.append((m * m - n * n, 2 * m * n, m * m + n * n))
                n += 2
            m += 1
        if len(t) >= count:
            break
        limit *= 2
    t.sort(key=lambda x: x[2])
    return t[:count]
r = 1000  # the circle round (r, r) touches both axes
for sides in (100000, 1000000):
    conds = []
    for a0, b0, c in triples(sides // 8):
        for k in range(8):  # every sign and order of the normal (a, b) / c
            a = (-1 if k & 1 else 1) * (b0 if k & 4 else a0)
            b = (-1 if k & 2 else 1) * (a0 if k & 4 else b0)
            rhs = r * (c + a + b)  # a (x1 - r) + b (x2 - r) <= r c touches the circle
            assert -2**31 <= rhs < 2**31
            if len(conds) % 2:
                conds.append((-a, -b, 0, -rhs))  # the same side as ">="
            else:
                conds.append((a, b, 1, rhs))
    random.Random(sides).shuffle(conds)
    with open(f"{work}/sides-{sides}.tsc", "wb") as f:
        f.write(b"".join(struct.pack("<iiB3xi", x2, x1, rel, rhs) for x1, x2, rel, rhs in conds))
    with open(f"{work}/sides-{sides}.mps", "w") as f:
        f.write("NAME sides\nROWS\n N z\n")
        f.writelines(f" {'G' if rel == 0 else 'L'} r{i}\n" for i, (_, _, rel, _) in enumerate(conds))
        f.write("COLUMNS\n x1 z -1\n")
        f.writelines(f" x1 r{i} {x1}\n" for i, (x1, _, _, _) in enumerate(conds) if x1)
        f.write(" x2 z -1\n")
        f.writelines(f" x2 r{i} {x2}\n" for i, (_, x2, _, _) in enumerate(conds) if x2)
        f.write("RHS\n")
        f.writelines(f" rhs r{i} {rhs}\n" for i, (_, _, _, rhs) in enumerate(conds) if rhs)
        f.write("ENDATA\n")
# a three-condition problem: the process's own memory without a problem to speak of
with open(f"{work}/three.tsc", "wb") as f:
    for x1, x2, rel, rhs in ((6, 4, 1, 24), (1, 2, 1, 6), (1, 1, 0, 1)):
        f.write(struct.pack("<iiB3xi", x2, x1, rel, rhs))
PY

# Best of three whole runs of a command: "wall-ms cpu-ms", the processor time (user and system)
# beside the wall-clock time, which a busy machine stretches.
best_ms() {
  local best=999999999 cpu=0 start ms t
  for _ in 1 2 3; do
    start=$(date +%s%N)
    t=$( { /usr/bin/time -f '%U %S' "$@" >"$work/out.txt"; } 2>&1 | tail -n 1)
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    [ "$ms" -lt "$best" ] && { best=$ms; cpu=$(awk '{printf "%d", ($1 + $2) * 1000}' <<<"$t"); }
  done
  echo "$best $cpu"
}
row() { # label, figure, unit, target (a figure below it is met), or "" for no target
  local verdict=""
  [ -n "$4" ] && { verdict="met"; [ "$2" -lt "$4" ] || { verdict="NOT MET"; status=1; }; verdict="target < $4: $verdict"; }
  printf '%-58s %12s %-8s %s\n' "$1" "$2" "$3" "$verdict"
}

status=0
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
for sides in 100000 1000000; do
  target=400; [ "$sides" -eq 1000000 ] && target=2000
  read -r ms cpu < <(best_ms "$solve" --c1 1 --c2 1 --json "$work/sides-$sides.tsc")
  grep -q '"status": "optimal"' "$work/out.txt" || echo "tesselo-solve did not find the optimum"
  echo "  tesselo-solve's optimum: $(grep -A 2 '^    "value": {' "$work/out.txt" | tail -n 2 | tr -s ' \n' ' ')"
  row "tesselo-solve --json, $sides sides" "$ms" "ms" "$target"
  row "  (processor time)" "$cpu" "ms" "$target"
  json_ms=$ms
  read -r ms cpu < <(best_ms "$solve" --c1 1 --c2 1 "$work/sides-$sides.tsc")
  row "tesselo-solve (report), $sides sides" "$ms" "ms" "$target"
  row "  (processor time)" "$cpu" "ms" "$target"
  # --ranges writes a row for every condition as the JSON does, as it goes.
  read -r ms cpu < <(best_ms "$solve" --c1 1 --c2 1 --ranges "$work/sides-$sides.tsc")
  row "tesselo-solve --ranges, $sides sides" "$ms" "ms" ""
  row "  (against 1.5 times --json's $json_ms ms)" "$ms" "ms" "$(( json_ms * 3 / 2 ))"
  if command -v clp >/dev/null 2>&1; then
    read -r ms cpu < <(best_ms clp "$work/sides-$sides.mps" -solve)
    echo "  clp: $(grep -i "objective value" "$work/out.txt" | tail -n 1) (the negated target)"
    row "clp, the same problem as MPS, $sides sides" "$ms" "ms" ""
    row "  (processor time)" "$cpu" "ms" ""
  else
    echo "clp is not installed (Debian: coinor-clp)"
  fi
done

# Detail mode stops at every condition, each stop clipping the last region by one condition; the
# picture is drawn at the end, with every extra (labels placed round 100,000 vertices) and plain.
read -r ms cpu < <(best_ms "$solve" --c1 1 --c2 1 --detail --png "$work/detail.png" "$work/sides-100000.tsc")
row "tesselo-solve --detail --png, 100,000 sides" "$ms" "ms" 5000
row "  (processor time)" "$cpu" "ms" 5000
read -r plain plaincpu < <(best_ms "$solve" --c1 1 --c2 1 --plain --png "$work/plain.png" "$work/sides-100000.tsc")
read -r ms cpu < <(best_ms "$solve" --c1 1 --c2 1 --png "$work/full.png" "$work/sides-100000.tsc")
row "tesselo-solve --png (every extra), 100,000 sides" "$ms" "ms" "$(( 2 * plain ))"
row "  (processor time, against twice the plain picture's)" "$cpu" "ms" "$(( 2 * plaincpu ))"
# The plain picture draws less than the one with every extra: never slower (10% for noise).
row "tesselo-solve --plain --png, 100,000 sides" "$plain" "ms" ""
row "  (against every extra's, 10% for noise)" "$plain" "ms" "$(( ms * 11 / 10 ))"

# Pictures of 1,000,000 sides at 800 x 600: the files' size follows the pixels, not the
# conditions; the PNG's time and peak memory.
big="$work/sides-1000000.tsc"
for kind in svg pdf; do
  for extras in --plain ""; do
    "$solve" --c1 1 --c2 1 $extras --size 800x600 --$kind "$work/p.$kind" "$big" >/dev/null
    row "tesselo-solve --$kind ${extras:-(every extra)}, 1,000,000 sides, 800x600" \
      "$(( $(stat -c %s "$work/p.$kind") / 1000 ))" "kB" 5000
    rm -f "$work/p.$kind"
  done
done
read -r ms cpu < <(best_ms "$solve" --c1 1 --c2 1 --size 800x600 --png "$work/p.png" "$big")
row "tesselo-solve --png, 1,000,000 sides, 800x600" "$ms" "ms" 2000
kb=$( { /usr/bin/time -f '%M' "$solve" --c1 1 --c2 1 --size 800x600 --png "$work/p.png" "$big" >/dev/null; } 2>&1 | tail -n 1)
row "  (peak resident memory)" "$(( kb / 1024 ))" "MB" 500
read -r plain plaincpu < <(best_ms "$solve" --c1 1 --c2 1 --plain --size 800x600 --png "$work/p.png" "$big")
row "tesselo-solve --plain --png, 1,000,000 sides, 800x600" "$plain" "ms" ""
row "  (against every extra's, 10% for noise)" "$plain" "ms" "$(( ms * 11 / 10 ))"

base=$( { /usr/bin/time -f '%M' "$solve" --json "$work/three.tsc" >/dev/null; } 2>&1 | tail -n 1)
for mode in --json --report --ranges; do
  args=(--c1 1 --c2 1); [ "$mode" != --report ] && args+=("$mode")
  kb=$( { /usr/bin/time -f '%M' "$solve" "${args[@]}" "$work/sides-100000.tsc" >/dev/null; } 2>&1 | tail -n 1)
  row "tesselo-solve $mode, 100,000 sides, peak per condition" "$(( (kb - base) * 1024 / 100000 ))" "bytes" 200
  row "  (above a 3-condition run of $base kB; whole process)" "$(( kb * 1024 / 100000 ))" "bytes" ""
done
kb=$( { /usr/bin/time -f '%M' "$solve" --c1 1 --c2 1 --ranges "$work/sides-1000000.tsc" >/dev/null; } 2>&1 | tail -n 1)
row "tesselo-solve --ranges, 1,000,000 sides, peak per condition" "$(( (kb - base) * 1024 / 1000000 ))" "bytes" 200
row "  (above a 3-condition run of $base kB; whole process)" "$(( kb * 1024 / 1000000 ))" "bytes" ""
exit $status
