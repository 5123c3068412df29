#!/usr/bin/env bash
# Installs what is missing, builds and starts gaspipe; arguments go to the
# program (so `scripts/run.sh calc --category 0 --material 0` works too).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
GASPIPE_BUILD_DIR=${GASPIPE_BUILD_DIR:-$root/build} GASPIPE_TARGET=gaspipe "$root/scripts/build.sh" >&2
exec "${GASPIPE_BUILD_DIR:-$root/build}/app/gaspipe" "$@"
