#!/usr/bin/env bash
# Builds (optimised) and runs every benchmark, printing each figure against its target. Every
# benchmark runs; the script exits with 1 when any figure missed its target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
BUILD_DIR="$root/build-bench"
benches=(load_bench draw_bench exact_bench integer_bench sensitivity_bench region_clip_bench
  whatif_bench view_bench window_bench chapter_bench)
# Only what is timed: the tests are built and run by test.sh (GCC 12 at -O3 also raises false
# alarms inside std::string in some of them).
cmake -S "$root" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target "${benches[@]}" tesselo-solve
export QT_QPA_PLATFORM=offscreen
status=0
for bench in "${benches[@]}"; do
  "$BUILD_DIR/bench/$bench" || status=1
done
# The sweep's pace, the same in a small and a large window.
"$BUILD_DIR/bench/window_bench" sweep || status=1
# A save of a million conditions as LP, written off the window's thread.
"$BUILD_DIR/bench/window_bench" save || status=1
bash "$root/bench/solve_process.sh" "$BUILD_DIR/tools/tesselo-solve" || status=1
bash "$root/bench/answer_process.sh" "$BUILD_DIR/tools/tesselo-solve" || status=1
bash "$root/bench/read_process.sh" "$BUILD_DIR/tools/tesselo-solve" || status=1
[ "$status" -eq 0 ] || echo "Some targets were not met." >&2
exit $status
