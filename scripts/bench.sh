#!/usr/bin/env bash
# Builds (optimised) and runs every benchmark, printing each figure against its target. Every
# benchmark runs; the script exits with 1 when any figure missed its target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
export BUILD_DIR="$root/build-bench"
bash "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release
export QT_QPA_PLATFORM=offscreen
status=0
for bench in load_bench draw_bench exact_bench integer_bench sensitivity_bench region_clip_bench \
  whatif_bench; do
  "$BUILD_DIR/bench/$bench" || status=1
done
bash "$root/bench/solve_process.sh" "$BUILD_DIR/tools/tesselo-solve" || status=1
bash "$root/bench/answer_process.sh" "$BUILD_DIR/tools/tesselo-solve" || status=1
[ "$status" -eq 0 ] || echo "Some targets were not met." >&2
exit $status
