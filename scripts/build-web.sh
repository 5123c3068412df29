#!/usr/bin/env bash
# Builds the browser page build-web/gaspipe.html and the node command line
# build-web/gaspipe-cli.js with Debian's emscripten (installed when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GASPIPE_WEB_BUILD_DIR:-$root/build-web}
"$root/scripts/install-deps.sh" --web

# Debian's emscripten runs its JavaScript tools with the Debian node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
fi
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target gaspipe_web_cli gaspipe_web_page
