#!/usr/bin/env bash
# Makes the Debian package from the build, unpacks it and checks what it holds:
# both programs run from the unpacked tree, the desktop entry validates, the
# manual page renders, the icons and the licence are there; the network file
# type is known and opens with the program, on the network window.
# Usage: package_test.sh BUILD_DIR CPACK; exit 77 (skipped) without dpkg-deb.
set -euo pipefail
build=$1
cpack=$2
if ! command -v dpkg-deb >/dev/null; then
  echo "SKIPPED: dpkg-deb is missing, so no Debian package can be made here"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/out/gaspipe_${version}-1_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || fail "no $(basename "$deb") among: $(ls "$work/out")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libc6 qt6-qpa-plugins qt6-translations-l10n; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"
for file in bin/gaspipe libexec/gaspipe/gaspipe-window share/applications/gaspipe.desktop \
  share/man/man1/gaspipe.1.gz share/doc/gaspipe/copyright share/gaspipe/pipe-catalogue.csv \
  share/mime/packages/gaspipe.xml; do
  [[ -f "$usr/$file" ]] || fail "the package lacks /usr/$file"
done
for size in 16 24 32 48 64 128 256; do
  [[ -f "$usr/share/icons/hicolor/${size}x${size}/apps/gaspipe.png" ]] || fail "no ${size}x${size} icon"
done
grep -q "ЛИЦЕНЗИОННОЕ СОГЛАШЕНИЕ" "$usr/share/doc/gaspipe/copyright" || fail "the licence text is missing"

[[ "$("$usr/bin/gaspipe" --version)" == "gaspipe ${version}"* ]] || fail "--version: $("$usr/bin/gaspipe" --version)"
json=$("$usr/bin/gaspipe" calc --category 0 --material 0 --json)
[[ "$json" == '{"hydraulic": {"design_diameter": "126.6", "standard_diameter": "150",'* ]] || fail "calc --json: $json"
# Without a display the command line finds the window program in libexec and
# that one says why it cannot open.
status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/gaspipe" 2>&1) || status=$?
[[ $status == 2 && "$message" == "gaspipe: cannot open the window: no display"* ]] ||
  fail "the window program from the package: status $status, $message"

desktop-file-validate "$usr/share/applications/gaspipe.desktop" || fail "desktop-file-validate"
grep -q "^Name=Расчет диаметра газопровода$" "$usr/share/applications/gaspipe.desktop" || fail "the entry's name"

# The network file's type: the shared MIME database built from the package
# alone knows *.gpnet.json, and the desktop entry is its handler.
grep -q "^MimeType=application/x-gaspipe-network;$" "$usr/share/applications/gaspipe.desktop" ||
  fail "the entry names no network file type"
grep -q "^Exec=gaspipe %f$" "$usr/share/applications/gaspipe.desktop" || fail "the entry passes no file"
if command -v update-mime-database >/dev/null && command -v update-desktop-database >/dev/null; then
  cp -r "$usr/share/mime" "$work/mime"
  update-mime-database "$work/mime" 2>/dev/null || fail "update-mime-database refuses the network type"
  grep -q "^60:application/x-gaspipe-network:\*\.gpnet\.json" "$work/mime/globs2" ||
    fail "the MIME database has no *.gpnet.json: $(cat "$work/mime/globs2")"
  grep -q "application/x-gaspipe-network" "$work/mime/subclasses" || fail "the network type is no JSON"
  mkdir -p "$work/apps"
  cp "$usr/share/applications/gaspipe.desktop" "$work/apps/"
  update-desktop-database "$work/apps"
  grep -q "^application/x-gaspipe-network=gaspipe.desktop;$" "$work/apps/mimeinfo.cache" ||
    fail "the desktop entry does not open network files"
fi
# The entry's command line with a network file, as the file manager runs it:
# the window program starts on it without a complaint from the launcher and
# stays open until it is closed.
printf '%s' '{"format": "gaspipe-network", "version": 1, "source": {"node": "A", "pressure": 3000},
 "nodes": [{"id": "A"}, {"id": "B", "demand": 10}],
 "sections": [{"id": "1", "from": "A", "to": "B", "length": 100}]}' >"$work/street.gpnet.json"
command=$(sed -n 's/^Exec=//p' "$usr/share/applications/gaspipe.desktop")
command=${command/\%f/$work/street.gpnet.json}
status=0
message=$(cd "$work" && PATH="$usr/bin:$PATH" QT_QPA_PLATFORM=offscreen timeout 3 $command 2>&1) || status=$?
[[ $status == 124 && "$message" != *"gaspipe:"* ]] ||
  fail "the network file from the desktop entry: status $status, $message"

page=$(MANPAGER=cat MANWIDTH=80 man -l "$usr/share/man/man1/gaspipe.1.gz" 2>&1)
for heading in NAME SYNOPSIS COMMANDS "EXIT STATUS" FILES "Отчет.doc" "gaspipe.conf" "batch [--csv] FILE"; do
  [[ "$page" == *"$heading"* ]] || fail "the manual page lacks \"$heading\""
done
echo "package $(basename "$deb") checked"
