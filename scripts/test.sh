#!/usr/bin/env bash
# Installs what is missing, builds and runs every test with ctest: the native
# program and, unless --native is given, the browser page and its tests.
# GASPIPE_SANITIZE=1 builds into build-sanitize/ with address and undefined
# sanitizers instead.
#
#   scripts/test.sh            everything, as CI runs it
#   scripts/test.sh --native   the native build and its tests only (no emscripten, no Chromium)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native_only=0
for option in "$@"; do
  case "$option" in
    --native) native_only=1 ;;
    *) echo "usage: scripts/test.sh [--native]" >&2; exit 2 ;;
  esac
done

"$root/scripts/install-deps.sh"
web_build=${GASPIPE_WEB_BUILD_DIR:-$root/build-web}
# The native build knows where the page's build is, or that there is none.
web_options=(-DGASPIPE_WEB_TESTS=ON -DGASPIPE_WEB_DIR="$web_build")
((native_only)) && web_options=(-DGASPIPE_WEB_TESTS=OFF)
if [[ "${GASPIPE_SANITIZE:-0}" == "1" ]]; then
  export GASPIPE_BUILD_DIR=${GASPIPE_BUILD_DIR:-$root/build-sanitize}
  export GASPIPE_BUILD_TYPE=Debug
  "$root/scripts/build.sh" -DGASPIPE_SANITIZE=ON "${web_options[@]}"
else
  export GASPIPE_BUILD_DIR=${GASPIPE_BUILD_DIR:-$root/build}
  "$root/scripts/build.sh" "${web_options[@]}"
fi

if ((!native_only)); then
  # The browser build and the npm packages its page tests use, as pinned by
  # tests/web/package-lock.json.
  "$root/scripts/install-deps.sh" --web --browser
  GASPIPE_WEB_BUILD_DIR=$web_build "$root/scripts/build-web.sh"
  test_packages=$web_build/test-packages
  if [[ ! -d "$test_packages/node_modules" ]] ||
     ! cmp -s "$root/tests/web/package-lock.json" "$test_packages/package-lock.json"; then
    mkdir -p "$test_packages"
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$test_packages/"
    (cd "$test_packages" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
cd "$GASPIPE_BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
