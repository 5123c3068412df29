#!/usr/bin/env bash
# Configures and builds gaspipe into build/ (or $GASPIPE_BUILD_DIR); only the
# target $GASPIPE_TARGET when it is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GASPIPE_BUILD_DIR:-$root/build}
type=${GASPIPE_BUILD_TYPE:-RelWithDebInfo}

# ccache, where installed, shares compiled objects between build folders and
# checkouts at the same depth.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
fi
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" >/dev/null
elif (($# > 0)); then
  cmake "$build" "$@" >/dev/null
fi
if [[ -n "${GASPIPE_TARGET:-}" ]]; then
  cmake --build "$build" --target "$GASPIPE_TARGET"
else
  cmake --build "$build"
fi
