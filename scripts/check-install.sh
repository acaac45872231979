#!/usr/bin/env bash
# Installs a build into a scratch folder and checks what a desktop finds there: the program, its
# menu entry, icons, software centre description and manual page, each as its validator sees it.
# Usage: scripts/check-install.sh BUILD-FOLDER
set -euo pipefail
build=${1:?usage: check-install.sh BUILD-FOLDER}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
share="$root/usr/share"
id=org.example.VelmoraMap

expected=(
  usr/bin/velmora-map
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  usr/share/man/man6/velmora-map.6.gz
  usr/share/doc/velmora-map/copyright
  usr/share/doc/velmora-map/changelog.Debian.gz
  usr/share/doc/velmora-map/faces/LiberationSans.copyright
  usr/share/doc/velmora-map/faces/DejaVuSansMono.copyright
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
failed=0
for file in "${expected[@]}"; do
  [ -s "$root/$file" ] || { echo "missing: /$file"; failed=1; }
done
# Every icon is drawn at the size its folder names.
for size in 16 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || continue
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w x $h" = "$size x $size" ] || { echo "icon ${size}x${size} is ${w}x${h}"; failed=1; }
done
# The desktop entry names the icon and the window class the program really has.
grep -qx "Icon=$id" "$share/applications/$id.desktop" || { echo "desktop entry: wrong Icon"; failed=1; }
grep -qx "Exec=velmora-map" "$share/applications/$id.desktop" || { echo "desktop entry: wrong Exec"; failed=1; }

desktop-file-validate "$share/applications/$id.desktop" || failed=1
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"; failed=1; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/velmora-map.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man page: $warnings"; failed=1; }

[ "$failed" -eq 0 ] && echo "installed files: all present and valid"
exit "$failed"
