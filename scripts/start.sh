#!/usr/bin/env bash
# Sets up, builds and starts Tesselo from the current directory (where def.tsc is looked for).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
# A user's build keeps warnings warnings (a newer compiler's new warning must not stop it); a
# build folder that scripts/test.sh set up keeps its own choice.
build="${BUILD_DIR:-$root/build}"
args=()
[ -f "$build/CMakeCache.txt" ] || args=(-DTESSELO_WERROR=OFF)
bash "$root/scripts/build.sh" "${args[@]}"
exec "$build/ui/tesselo" "$@"
