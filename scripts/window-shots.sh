#!/usr/bin/env bash
# Screenshots of the window as a user meets it: on a virtual X display with
# openbox as the window manager, once with no compositing manager and once
# under xcompmgr. Frames are read from the display's framebuffer
# (Xvfb -fbdir), which is what a screen would show; tools that read windows
# back (xwd, import) can show a composited window's stale contents instead.
#
#   scripts/window-shots.sh [output folder]      (default: build/window-shots)
#
# Builds gaspipe-window if needed; installs the X tools it uses when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/window-shots}
build=${GASPIPE_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" --screens
GASPIPE_BUILD_DIR=$build GASPIPE_TARGET=gaspipe-window "$root/scripts/build.sh" >&2
window=$build/app/gaspipe-window
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
export DISPLAY=$display
# A white desktop, so a black window or black trails would show.
Xvfb "$display" -screen 0 1024x768x24 -wr -fbdir "$work" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

frame() { cp "$work/Xvfb_screen0" "$work/frame.xwd" && convert "xwd:$work/frame.xwd" "$@"; }

# The main window's client area on the screen.
origin() {
  local id
  id=$(xdotool search --sync --name 'Расчет диаметра газопровода' | head -n 1)
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; sleep 0.3; }
# One key at a time, as a user types: the menu takes its keys one by one.
keys() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
}
window_shot() { sleep 0.5; frame -crop 640x620+0+60 +repage "$out/$1.png"; }

for mode in nocomp comp; do
  compositor=
  if [[ $mode == comp ]]; then
    xcompmgr >/dev/null 2>&1 &
    compositor=$!
    sleep 0.5
  fi
  config=$work/config-$mode
  mkdir -p "$config/gaspipe"
  # The splash switch on, as after unticking "Отключить загрузочную заставку".
  printf '[SOFTWARE]\nMicrosoft\\Windows\\CurrentVersion\\kx\\trolvane4_61.exe=0\n' >"$config/gaspipe/gaspipe.conf"
  XDG_CONFIG_HOME=$config "$window" >/dev/null 2>&1 &
  app=$!
  # The splash: seven letters of 50 ticks each. Frames are copied as they
  # come and converted afterwards, which is slower than the letters.
  for i in $(seq -w 0 39); do
    cp "$work/Xvfb_screen0" "$work/splash-$i.xwd"
    sleep 0.015
  done
  for i in $(seq -w 0 39); do
    convert "xwd:$work/splash-$i.xwd" -crop 720x362+100+300 +repage -resize 50% "$work/splash-$i.png"
  done
  montage "$work"/splash-*.png -tile 5x -geometry +2+2 "$out/splash-$mode.png"
  read -r ox oy < <(origin)
  window_shot "start-$mode"
  keys F10
  window_shot "menu-f10-$mode"
  keys Right Right
  window_shot "menu-right-$mode"
  keys Escape Tab Tab Tab
  window_shot "tab-$mode"
  keys ctrl+Tab
  window_shot "velocity-$mode"
  keys ctrl+Tab
  # Category and material from their lists, a flow no pipe carries, and
  # "Рассчитать": the data-error box with its empty caption.
  click 217 90
  keys Down Return
  click 309 209
  keys Down Return
  xdotool mousemove $((ox + 104)) $((oy + 209)) click --repeat 3 1
  xdotool type 99999999
  click 109 306
  sleep 0.7
  frame -crop 1024x620+0+60 +repage "$out/box-$mode.png"
  # Every box of the chain closed, the main window is active again.
  for _ in 1 2 3 4 5; do
    [[ $(xdotool getactivewindow getwindowname) == "Расчет диаметра газопровода"* ]] && break
    keys Return
    sleep 0.3
  done
  keys F10 Right Right Return
  sleep 0.5
  frame -crop 1024x620+0+60 +repage "$out/settings-$mode.png"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  # The information box of "/ih", its caption whole.
  XDG_CONFIG_HOME=$config "$window" /ih >/dev/null 2>&1 &
  app=$!
  sleep 1.5
  frame -crop 640x400+192+184 +repage "$out/ih-$mode.png"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  [[ -n $compositor ]] && kill "$compositor" 2>/dev/null
done

# The network window on a street of ten sections, sized by F9.
cat >"$work/street.gpnet.json" <<'JSON'
{"format": "gaspipe-network", "version": 1, "category": 0, "method": "program", "density": 0.73,
 "alpha": 0.55, "local_losses": 10, "source": {"node": "ГРП", "pressure": 3000}, "permissible_loss": 1200,
 "nodes": [{"id": "ГРП", "demand": 0}, {"id": "У1", "demand": 12.5}, {"id": "У2", "demand": 30},
           {"id": "У3", "demand": 40}, {"id": "У4", "demand": 0}, {"id": "У5", "demand": 55.5},
           {"id": "У6", "demand": 8.25}, {"id": "У7", "demand": 14}, {"id": "У8", "demand": 6.5},
           {"id": "У9", "demand": 10}, {"id": "У10", "demand": 22.75}],
 "sections": [{"id": "1", "from": "ГРП", "to": "У1", "length": 150, "path_flow": 44.4, "material": "steel"},
              {"id": "2", "from": "У1", "to": "У2", "length": 150, "path_flow": 20},
              {"id": "3", "from": "У2", "to": "У3", "length": 300, "path_flow": 10, "material": "polyethylene"},
              {"id": "4", "from": "У1", "to": "У4", "length": 250, "path_flow": 34.16},
              {"id": "5", "from": "У4", "to": "У5", "length": 280, "path_flow": 5, "diameter": 100},
              {"id": "6", "from": "У5", "to": "У6", "length": 120.5, "path_flow": 3.5},
              {"id": "7", "from": "У3", "to": "У7", "length": 90.5, "path_flow": 7, "material": "polyethylene"},
              {"id": "8", "from": "У7", "to": "У8", "length": 60, "path_flow": 2.25},
              {"id": "9", "from": "У4", "to": "У9", "length": 75.5, "path_flow": 4},
              {"id": "10", "from": "У9", "to": "У10", "length": 40, "path_flow": 1.5, "material": "polyethylene"}]}
JSON
XDG_CONFIG_HOME=$work/config-nocomp "$window" network-window "$work/street.gpnet.json" >/dev/null 2>&1 &
app=$!
id=$(xdotool search --sync --name 'street.gpnet.json' | head -n 1)
sleep 1
xdotool windowactivate --sync "$id"
keys F9
sleep 1
frame "$out/network.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true

# The network window on a laptop's 1366×768 screen: a street of 13 sections
# with its pipes given, checked by Shift+F9, every column of both tables in view.
kill "${pids[@]}" 2>/dev/null || true
wait "${pids[@]}" 2>/dev/null || true
pids=()
Xvfb "$display" -screen 0 1366x768x24 -wr -fbdir "$work" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
cat >"$work/street13.gpnet.json" <<'JSON'
{"format": "gaspipe-network", "version": 1, "category": 0, "method": "program", "density": 0.73,
 "alpha": 0.55, "local_losses": 10, "source": {"node": "ГРП", "pressure": 3000},
 "nodes": [{"id": "ГРП", "demand": 0}, {"id": "У1", "demand": 5}, {"id": "У2", "demand": 12.5},
           {"id": "У3", "demand": 0}, {"id": "У4", "demand": 8}, {"id": "У5", "demand": 15},
           {"id": "У6", "demand": 3.5}, {"id": "У7", "demand": 20}, {"id": "У8", "demand": 0},
           {"id": "У9", "demand": 10}, {"id": "У10", "demand": 6.5}, {"id": "У11", "demand": 4},
           {"id": "У12", "demand": 30}],
 "sections": [{"id": "1", "from": "ГРП", "to": "У1", "length": 120, "path_flow": 15, "material": "steel", "diameter": 150},
              {"id": "2", "from": "У1", "to": "У2", "length": 200, "path_flow": 22.5, "material": "steel", "diameter": 125},
              {"id": "3", "from": "У2", "to": "У3", "length": 150, "path_flow": 18, "material": "steel", "diameter": 100},
              {"id": "4", "from": "У3", "to": "У4", "length": 180, "path_flow": 12.4, "material": "steel", "diameter": 82},
              {"id": "5", "from": "У4", "to": "У5", "length": 250, "path_flow": 20, "material": "steel", "diameter": 69},
              {"id": "6", "from": "У1", "to": "У6", "length": 90, "path_flow": 8.5, "material": "steel", "diameter": 50},
              {"id": "7", "from": "У6", "to": "У7", "length": 140, "path_flow": 10.2, "material": "steel", "diameter": 50},
              {"id": "8", "from": "У2", "to": "У8", "length": 60, "path_flow": 6, "material": "steel", "diameter": 82},
              {"id": "9", "from": "У8", "to": "У9", "length": 300, "path_flow": 25, "material": "steel", "diameter": 69},
              {"id": "10", "from": "У3", "to": "У10", "length": 45, "path_flow": 4.5, "material": "steel", "diameter": 27.1},
              {"id": "11", "from": "У5", "to": "У11", "length": 110, "path_flow": 9.8, "material": "steel", "diameter": 35.9},
              {"id": "12", "from": "У9", "to": "У12", "length": 80, "path_flow": 7, "material": "steel", "diameter": 69},
              {"id": "13", "from": "У7", "to": "У8", "length": 170, "path_flow": 5, "material": "steel", "diameter": 50}]}
JSON
XDG_CONFIG_HOME=$work/config-nocomp "$window" network-window "$work/street13.gpnet.json" >/dev/null 2>&1 &
app=$!
id=$(xdotool search --sync --name 'street13.gpnet.json' | head -n 1)
sleep 1
xdotool windowactivate --sync "$id"
keys shift+F9
sleep 1
frame "$out/network-check.png"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
ls "$out"
