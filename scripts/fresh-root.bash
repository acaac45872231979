# Sourced by the fresh-root checks: a minimal Debian 12 root made with debootstrap from the mirror
# this machine's own package lists use, and the mounts a program needs inside it.

step() { printf '%s  %s\n' "$(date +%T)" "$*"; }

# The first Debian mirror of this machine's package lists.
debian_mirror() {
  local mirror
  mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
             sed -n -E 's/^(URIs:|deb) +([^ []+).*/\2/p' | grep -v security | head -n 1 || true)
  [ -n "$mirror" ] || { echo "no Debian mirror found in /etc/apt" >&2; return 1; }
  echo "$mirror"
}

# Makes a minimal Debian 12 root in $1, unless one is there already.
make_root() {
  local root=$1 mirror
  [ -x "$root/usr/bin/apt-get" ] && return 0
  mirror=$(debian_mirror)
  step "making a minimal Debian 12 root in $root from $mirror"
  # Never delete through a mount left by an interrupted run.
  unmount_root "$root"
  if mountpoint -q "$root/dev" || mountpoint -q "$root/proc"; then
    echo "$root still has mounts; unmount them first" >&2
    return 1
  fi
  rm -rf "$root"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
    { tail -n 20 "$root.log"; return 1; }
}

mount_root() {
  mount -t proc proc "$1/proc"
  mount --bind /dev "$1/dev"
  cp /etc/resolv.conf "$1/etc/resolv.conf" 2>/dev/null || true
}

unmount_root() { umount -l "$1/proc" "$1/dev" 2>/dev/null || true; }
