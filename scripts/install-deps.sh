#!/usr/bin/env bash
# Installs the Debian packages gaspipe needs to build, run and test, skipping
# those already present. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n
  libgtest-dev libgmock-dev
  nlohmann-json3-dev libeigen3-dev
  dpkg-dev desktop-file-utils man-db python3
  fonts-dejavu-core fonts-liberation fonts-wine
)
if [[ "${1:-}" == "--dev" ]]; then
  # Benchmarks and fuzzing.
  packages+=(libbenchmark-dev libmuparser-dev clang libclang-rt-dev)
fi
for option in "$@"; do
  case "$option" in
    # The browser build: em++ and its tools.
    --web) packages+=(emscripten) ;;
    # Screenshots of the window on a virtual display (scripts/window-shots.sh).
    --screens) packages+=(xvfb openbox xcompmgr xdotool x11-utils imagemagick) ;;
    # The browser tests: Debian's Chromium, driven from node through npm.
    --browser)
      packages+=(chromium)
      command -v npm >/dev/null || packages+=(npm)
      ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "error: these packages are missing and sudo is not available: ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -qq; then
  echo "error: apt-get update failed" >&2
  exit 1
fi
if ! "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "error: could not install: ${missing[*]}" >&2
  exit 1
fi
