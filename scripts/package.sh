#!/usr/bin/env bash
# Installs what is missing, builds gaspipe for release and makes the Debian
# package gaspipe_<version>-1_<architecture>.deb in build-package/ (or
# $GASPIPE_BUILD_DIR); prints its path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export GASPIPE_BUILD_DIR=${GASPIPE_BUILD_DIR:-$root/build-package}
export GASPIPE_BUILD_TYPE=${GASPIPE_BUILD_TYPE:-Release}
"$root/scripts/build.sh" -DGASPIPE_BUILD_TESTS=OFF >&2
cd "$GASPIPE_BUILD_DIR"
cpack -G DEB >&2
ls "$GASPIPE_BUILD_DIR"/gaspipe_*.deb
