#!/usr/bin/env bash
# Sets up, builds and starts Tesselo from the current directory (where def.tsc is looked for).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/ui/tesselo" "$@"
