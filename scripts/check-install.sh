#!/usr/bin/env bash
# Installs a build into a scratch user prefix, as `cmake --install BUILD --prefix ~/.local` does,
# and checks what a desktop finds there: the program, its menu entry, icons, software centre
# description and manual page, each as its validator sees it; then starts the program with the
# menu entry's command, with nothing of the prefix on the PATH, and waits for its window; last,
# uninstalls it as the README says and finds nothing left.
# Usage: scripts/check-install.sh BUILD-FOLDER APPLICATION-ID VERSION
set -euo pipefail
build=${1:?usage: check-install.sh BUILD-FOLDER APPLICATION-ID VERSION}
id=${2:?usage: check-install.sh BUILD-FOLDER APPLICATION-ID VERSION}
version=${3:?usage: check-install.sh BUILD-FOLDER APPLICATION-ID VERSION}
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
prefix="$home/.local"
cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
entry="$share/applications/$id.desktop"

expected=(
  bin/velmora-map
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man6/velmora-map.6.gz
  share/doc/velmora-map/copyright
  share/doc/velmora-map/changelog.Debian.gz
  share/doc/velmora-map/faces/LiberationSans.copyright
  share/doc/velmora-map/faces/DejaVuSansMono.copyright
  "share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
failed=0
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || { echo "missing: $file"; failed=1; }
done
# Every icon is drawn at the size its folder names.
for size in 16 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || continue
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w x $h" = "$size x $size" ] || { echo "icon ${size}x${size} is ${w}x${h}"; failed=1; }
done
# The desktop entry names the icon the program really has, and the program where it was installed.
grep -qx "Icon=$id" "$entry" || { echo "desktop entry: wrong Icon"; failed=1; }
command=$(sed -n 's/^Exec=//p' "$entry")
[ "$command" = "$prefix/bin/velmora-map" ] ||
  { echo "desktop entry: Exec=$command, not the installed $prefix/bin/velmora-map"; failed=1; }

desktop-file-validate "$entry" || failed=1
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"; failed=1; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/velmora-map.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man page: $warnings"; failed=1; }

# The entry's command, run as a desktop runs it: from the home folder, with the system's PATH only.
said=$(cd "$home" && env -i "HOME=$home" PATH=/usr/local/bin:/usr/bin:/bin sh -c "exec $command --version" 2>&1) || true
[ "$said" = "velmora-map $version" ] ||
  { echo "the entry's command, asked for its version, said: $said"; failed=1; }
# And it opens the window, on a display of its own; a program that ends first has failed.
opened=$(cd "$home" && "$here/../tests/app/run_on_display.sh" bash -c '
  env -i HOME="$1" PATH="$2" DISPLAY="$DISPLAY" sh -c "exec $3" >/dev/null 2>&1 &
  program=$!
  timeout 60 xdotool search --sync --onlyvisible --name "^Map of Velmora\$" >/dev/null &
  search=$!
  wait -n $program $search || true
  if ! kill -0 $search 2>/dev/null && wait $search; then echo yes; fi
  kill $program $search 2>/dev/null || true' window "$home" /usr/local/bin:/usr/bin:/bin "$command") || true
[ "$opened" = yes ] || { echo "the entry's command opened no window"; failed=1; }

# The README's uninstall: the files the install listed, then the program's own folders; nothing of
# the program is left, and no cache was written beside it.
xargs -d '\n' rm -- <"$build/install_manifest.txt"
rmdir "$share/doc/velmora-map/faces" "$share/doc/velmora-map"
left=$(find "$prefix" -type f -o -name '*velmora*')
[ -z "$left" ] || { printf 'left after the uninstall:\n%s\n' "$left"; failed=1; }

[ "$failed" -eq 0 ] && echo "installed files: all present and valid; the menu entry starts the program; the uninstall leaves nothing"
exit "$failed"
