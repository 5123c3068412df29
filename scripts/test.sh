#!/usr/bin/env bash
# Installs what is missing, builds and runs every test with ctest.
# GASPIPE_SANITIZE=1 builds into build-sanitize/ with address and undefined
# sanitizers instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
if [[ "${GASPIPE_SANITIZE:-0}" == "1" ]]; then
  export GASPIPE_BUILD_DIR=${GASPIPE_BUILD_DIR:-$root/build-sanitize}
  export GASPIPE_BUILD_TYPE=Debug
  "$root/scripts/build.sh" -DGASPIPE_SANITIZE=ON
else
  export GASPIPE_BUILD_DIR=${GASPIPE_BUILD_DIR:-$root/build}
  "$root/scripts/build.sh"
fi
# The browser build and the npm packages its page tests use, as pinned by
# tests/web/package-lock.json.
"$root/scripts/install-deps.sh" --web --browser
"$root/scripts/build-web.sh"
test_packages=$root/build-web/test-packages
if [[ ! -d "$test_packages/node_modules" ]] ||
   ! cmp -s "$root/tests/web/package-lock.json" "$test_packages/package-lock.json"; then
  mkdir -p "$test_packages"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$test_packages/"
  (cd "$test_packages" && npm ci --no-audit --no-fund --loglevel=error)
fi
cd "$GASPIPE_BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
