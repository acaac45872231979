#!/usr/bin/env bash
# Installs the Debian package into a fresh, minimal Debian 12 root and starts the installed
# program there on a virtual display: proof that the package brings everything it needs.
# Needs root (debootstrap, chroot). Usage: scripts/check-package.sh [PACKAGE.deb]
# The root is made once in build/check-root and reused; delete it for a fresh one.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls build/package/velmora-map_*.deb 2>/dev/null | head -n 1)}
[ -f "$deb" ] || { echo "no package: run ./package first" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "check-package.sh needs root (debootstrap, chroot)" >&2; exit 2; }
scripts/setup.sh check-package

source scripts/fresh-root.bash
root=$PWD/build/check-root
make_root "$root"
trap 'unmount_root "$root"' EXIT
mount_root "$root"

step "installing $(basename "$deb") and a virtual display in the root"
cp "$deb" "$root/tmp/velmora-map.deb"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  /tmp/velmora-map.deb xvfb x11-utils >"$root.install.log" 2>&1 ||
  { tail -n 20 "$root.install.log"; exit 1; }
chroot "$root" dpkg-query -W velmora-map

step "starting the installed program from the menu entry's command"
entry=$(chroot "$root" dpkg -L velmora-map | grep '^/usr/share/applications/.*\.desktop$')
exec_line=$(sed -n 's/^Exec=//p' "$root$entry")
echo "the menu entry's command: $exec_line"
# With root's PATH, which has no /usr/games: the entry names the program by its installed path.
chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root sh -c "
  rm -f /tmp/Xvfb_screen0
  Xvfb :57 -screen 0 1280x1024x24 -nolisten tcp -fbdir /tmp >/tmp/xvfb.log 2>&1 &
  xvfb=\$!
  for i in \$(seq 100); do [ -e /tmp/.X11-unix/X57 ] && break; sleep 0.1; done
  DISPLAY=:57 $exec_line >/tmp/program.log 2>&1 &
  program=\$!
  mapped=no
  for i in \$(seq 150); do
    if DISPLAY=:57 xwininfo -root -tree 2>/dev/null | grep -q '\"Map of Velmora\"'; then
      mapped=yes; break
    fi
    sleep 0.2
  done
  DISPLAY=:57 xwininfo -root -tree | grep '\"Map of Velmora\"' || true
  sleep 1
  cp /tmp/Xvfb_screen0 /tmp/screen.xwd
  kill \$program \$xvfb 2>/dev/null
  echo \"window mapped: \$mapped\"
  [ -s /tmp/program.log ] && { echo 'the program said:'; cat /tmp/program.log; }
  [ \$mapped = yes ]
"
step "the installed program opened its window in the fresh root"
if command -v convert >/dev/null 2>&1; then
  # A picture of the screen, where ImageMagick can make one; the check has passed either way.
  if convert "xwd:$root/tmp/screen.xwd" build/check-package-screen.png 2>/dev/null; then
    echo "screen: build/check-package-screen.png"
  fi
fi
