#!/usr/bin/env bash
# Configures and builds gaspipe into build/ (or $GASPIPE_BUILD_DIR); only the
# target $GASPIPE_TARGET when it is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GASPIPE_BUILD_DIR:-$root/build}
type=${GASPIPE_BUILD_TYPE:-RelWithDebInfo}

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
elif (($# > 0)); then
  cmake "$build" "$@" >/dev/null
fi
if [[ -n "${GASPIPE_TARGET:-}" ]]; then
  cmake --build "$build" --target "$GASPIPE_TARGET"
else
  cmake --build "$build"
fi
