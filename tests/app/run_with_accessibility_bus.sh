#!/usr/bin/env bash
# Runs a command on a display of its own with the desktop's accessibility bus: a virtual X
# server with a window manager, a private session bus, and the accessibility bus launched on it
# (its registry starts when it is first asked for). Each step waits for the one before it to say
# that it is ready, and gives up loudly when it does not.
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
fail() {
  echo "run_with_accessibility_bus.sh: $*" >&2
  exit 1
}
mkfifo "$work/display" "$work/bus" "$work/bus-pid" "$work/wm"

# The server picks a free display itself and says which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 number <"$work/display" || fail "the X server did not say its display"
export DISPLAY=":${number}"
unset QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS

dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 \
  4>"$work/bus" 5>"$work/bus-pid" &
exec 6<"$work/bus" 7<"$work/bus-pid"
read -r -t 20 address <&6 || fail "the session bus did not say its address"
read -r -t 20 bus_pid <&7 || fail "the session bus did not say its process"
exec 6<&- 7<&-
pids+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS="$address"
export XDG_RUNTIME_DIR="$work"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# The window manager runs its start-up command once it manages the screen.
openbox --startup "sh -c 'echo ready >\"$work/wm\"'" >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 _ <"$work/wm" || fail "the window manager did not start"

# The launcher owns its name on the session bus once the accessibility bus is up.
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
deadline=$((SECONDS + 20))
until a11y_bus_up; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the accessibility bus did not come up"
  sleep 0.05
done
"$@"
