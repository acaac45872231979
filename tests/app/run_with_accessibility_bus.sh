#!/usr/bin/env bash
# Runs a command on a display of its own with the desktop's accessibility bus: a virtual X
# server with a window manager, a private session bus, and the accessibility bus launched on it
# (its registry starts when it is first asked for).
set -euo pipefail
# The bus and the server outlive a run that is killed; they must not keep open what the caller
# had open (such as a lock held while the tests run), so this script lets go of all but 0 to 2.
for fd in /proc/$$/fd/*; do
  fd=${fd##*/}
  if [ "$fd" -gt 2 ] 2>/dev/null; then eval "exec $fd>&-" 2>/dev/null || true; fi
done
work=$(mktemp -d)
pids=()
cleanup() {
  # The launcher's own bus and the registry it started go with it.
  for pid in "${pids[@]}"; do
    pkill -TERM -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and says which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS

dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 \
  4>"$work/bus" 5>"$work/bus-pid"
for _ in $(seq 100); do [ -s "$work/bus-pid" ] && break; sleep 0.05; done
pids+=("$(head -n1 "$work/bus-pid")")
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
export DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
"$@"
