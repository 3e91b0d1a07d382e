#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for SECONDS
# (default 60), starting from the seeds in fuzz/corpus/. Fails when a target finds a crash.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTESSELO_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
declare -A seeds=([FuzzLoad]=load [FuzzGeometry]=geometry [FuzzSolver]=solver [FuzzExact]=exact
                  [FuzzInteger]=integer [FuzzLp]=lp [FuzzMps]=mps [FuzzTyped]=typed
                  [FuzzDecimal]=decimal [FuzzQuickRead]=quick)
# The readers must not leak: leaks are looked for in them (the drawing targets hold caches).
declare -A leaks=([FuzzLp]=1 [FuzzMps]=1 [FuzzTyped]=1 [FuzzDecimal]=1 [FuzzQuickRead]=1)
# A typed condition or a row of numbers needs no more than a line.
declare -A lengths=([FuzzTyped]=256 [FuzzDecimal]=256)
status=0
for target in FuzzLoad FuzzGeometry FuzzSolver FuzzExact FuzzInteger FuzzLp FuzzMps FuzzTyped \
              FuzzDecimal FuzzQuickRead; do
  corpus="$work/${seeds[$target]}"
  mkdir -p "$corpus"
  cp "$root/fuzz/corpus/${seeds[$target]}/"* "$corpus/"
  echo "== $target for ${seconds}s"
  export ASAN_OPTIONS="detect_leaks=${leaks[$target]:-0}:allocator_may_return_null=1"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
       -max_len="${lengths[$target]:-4096}" -artifact_prefix="$work/$target-" \
       -print_final_stats=1 "$corpus" 2>"$work/$target.log"; then
    status=1
    tail -n 60 "$work/$target.log"
    mkdir -p "$root/fuzz-out" && cp "$work/$target-"* "$root/fuzz-out/" 2>/dev/null || true
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done' "$work/$target.log" || true
done
exit $status
