#!/usr/bin/env bash
# Sets up, builds and runs every test. SANITIZE=1 builds with ASan and UBSan into build-asan/.
# Extra arguments go to ctest: `bash scripts/test.sh -L ui` runs the windows' tests only,
# `-R Golden` the tests whose names match.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
# Warnings are errors here, as in CI; a packager's or a user's build (scripts/start.sh) keeps
# them warnings.
args=(-DTESSELO_WERROR=ON)
if [ "${SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR="${BUILD_DIR:-$root/build-asan}"
  args+=(-DTESSELO_SANITIZE=ON -DTESSELO_BENCH=OFF)
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
fi
bash "$root/scripts/build.sh" "${args[@]}"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)" --timeout 600 "$@"
