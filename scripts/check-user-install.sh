#!/usr/bin/env bash
# Follows the README as a new user does, in a fresh, minimal Debian 12 root: as root, git and a
# plain user without sudo; as that user, the clone and `./run`, which names the packages to install
# as root and stops; as root, that line; as the user, `./run` again, which builds the program and
# opens its window; then the README's install line into ~/.local, and the installed menu entry's
# command, which must open the window too.
# Needs root (debootstrap, chroot) and committed work: the root clones this repository's HEAD.
# A minimal root is made once in build/check-user-root.base; each run starts from a fresh copy.
# Usage: scripts/check-user-install.sh
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "check-user-install.sh needs root (debootstrap, chroot)" >&2; exit 2; }
scripts/setup.sh check-package
source scripts/fresh-root.bash

base=$PWD/build/check-user-root.base
root=$PWD/build/check-user-root
make_root "$base"
unmount_root "$root"
if mountpoint -q "$root/dev" || mountpoint -q "$root/proc"; then
  echo "$root still has mounts; unmount them first" >&2
  exit 1
fi
rm -rf "$root"
cp -a "$base" "$root"
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; unmount_root "$root"' EXIT
mount_root "$root"
git clone -q --bare . "$root/srv/velmora-map.git"
step "a fresh copy of the minimal root in $root, with this repository at $(git rev-parse --short HEAD)"

as_root() { chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
              HOME=/root DEBIAN_FRONTEND=noninteractive sh -c "$1"; }
# A login shell of the user's, so the PATH is the one Debian's profile gives.
as_user() { chroot "$root" su - player -c "$1"; }

# Waits for the window on display $1 while process $2 runs, for at most $3 seconds.
cat >"$root/usr/local/bin/wait-for-window" <<'SCRIPT'
#!/bin/sh
export DISPLAY=$1
pid=$2
ticks=$(($3 * 5))
# Running: there, and not a zombie that no one has reaped yet.
running() { state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1); [ -n "$state" ] && [ "$state" != Z ]; }
while [ $ticks -gt 0 ] && running "$pid"; do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Map of Velmora"'; then
    xwininfo -root -tree | grep '"Map of Velmora"'
    echo "  the window's program: $(readlink /proc/$pid/exe)"
    exit 0
  fi
  sleep 0.2
  ticks=$((ticks - 1))
done
echo "no window: the program ended or took too long"
exit 1
SCRIPT
# Ends process $2 and waits until it and its window on display $1 are gone, so that the next
# window looked for is not this one.
cat >"$root/usr/local/bin/end-program" <<'SCRIPT'
#!/bin/sh
export DISPLAY=$1
running() { state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1); [ -n "$state" ] && [ "$state" != Z ]; }
kill "$2"
for i in $(seq 100); do
  if ! running "$2" && ! xwininfo -root -tree | grep -q '"Map of Velmora"'; then
    exit 0
  fi
  sleep 0.2
done
echo "the program $2 did not end"
exit 1
SCRIPT
chmod 755 "$root/usr/local/bin/wait-for-window" "$root/usr/local/bin/end-program"

step "as root: the virtual display this check watches (not part of the README's steps)"
as_root "apt-get update -qq && apt-get install -y -qq --no-install-recommends xvfb x11-utils >/dev/null"
# The server picks a free display number itself and writes it once it is ready.
as_root "Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/display >/tmp/xvfb.log 2>&1 &
         echo \$! >/tmp/xvfb.pid"
xvfb=$(cat "$root/tmp/xvfb.pid")
as_root 'for i in $(seq 100); do [ -s /tmp/display ] && exit 0; sleep 0.1; done; exit 1'
display=":$(cat "$root/tmp/display")"
echo "display $display"

step "as root, as the README says: apt-get install git; and a user without sudo"
as_root "apt-get install -y -qq --no-install-recommends git >/dev/null"
as_root "useradd --create-home --shell /bin/bash player && chown -R player: /srv/velmora-map.git"
as_root "command -v sudo" && { echo "sudo is there: the user's first ./run would not stop"; exit 1; }

# The README's own lines: the clone (from this repository instead of its public address) and the
# install.
clone_line=$(grep -m1 '^git clone ' README.md | sed 's|https://[^ ]*|/srv/velmora-map.git|')
install_line=$(grep -m1 '^cmake --install ' README.md)

step "as the user: the README's clone line, then ./run"
echo "  \$ $clone_line"
as_user "$clone_line"
set +e
said=$(as_user "cd velmora-map && ./run" 2>&1)
status=$?
set -e
echo "$said" | sed 's/^/  | /'
[ $status -ne 0 ] || { echo "./run without the packages did not stop"; exit 1; }
line=$(echo "$said" | sed -n 's/^  \(apt-get update && apt-get install .*\)$/\1/p')
[ -n "$line" ] || { echo "./run named no apt-get line to run as root"; exit 1; }

step "as root: the line ./run named"
as_root "$line >/tmp/apt.log 2>&1" || { tail -n 20 "$root/tmp/apt.log"; exit 1; }

step "as the user: ./run again, on the display; it builds the program and starts it"
as_user "cd velmora-map && (DISPLAY=$display CMAKE_BUILD_PARALLEL_LEVEL=4 ./run >/tmp/run.log 2>&1 & echo \$! >/tmp/run.pid)"
pid=$(cat "$root/tmp/run.pid")
if ! as_root "wait-for-window $display $pid 1800"; then tail -n 30 "$root/tmp/run.log"; exit 1; fi
as_root "end-program $display $pid"
tail -n 3 "$root/tmp/run.log" | sed 's/^/  | /'

step "as the user: the README's install line"
echo "  \$ $install_line"
as_user "cd velmora-map && $install_line" | tail -n 4 | sed 's/^/  | /'

step "as the user: the installed menu entry's command"
as_user 'echo "PATH=$PATH"'
entry=$(as_user 'ls ~/.local/share/applications/*.desktop')
command=$(sed -n 's/^Exec=//p' "$root$entry")
echo "$entry: Exec=$command"
as_user "(DISPLAY=$display sh -c 'exec $command' >/tmp/entry.log 2>&1 & echo \$! >/tmp/entry.pid)"
pid=$(cat "$root/tmp/entry.pid")
if ! as_root "wait-for-window $display $pid 60"; then cat "$root/tmp/entry.log"; exit 1; fi
as_root "end-program $display $pid"
step "the menu entry installed into ~/.local opened the window, as a plain user in a fresh root"
