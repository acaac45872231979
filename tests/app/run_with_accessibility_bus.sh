#!/usr/bin/env bash
# Runs a command on a display of its own (run_on_display.sh) with the desktop's accessibility
# bus: a private session bus, and the accessibility bus launched on it (its registry starts when
# it is first asked for). Each step waits for the one before it to say that it is ready, and
# gives up loudly when it does not within a minute.
set -euo pipefail
if [ "${1:-}" != --on-its-display ]; then
  exec "$(dirname "$0")/run_on_display.sh" "$0" --on-its-display "$@"
fi
shift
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
readonly ready_seconds=60
mkfifo "$work/bus" "$work/bus-pid"
unset AT_SPI_BUS_ADDRESS

dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 \
  4>"$work/bus" 5>"$work/bus-pid" &
exec 6<"$work/bus" 7<"$work/bus-pid"
read -r -t "$ready_seconds" address <&6 || fail "the session bus did not say its address"
read -r -t "$ready_seconds" bus_pid <&7 || fail "the session bus did not say its process"
exec 6<&- 7<&-
pids+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS="$address"
export XDG_RUNTIME_DIR="$work"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
launcher=$!
pids+=("$launcher")

# The launcher owns its name on the session bus once the accessibility bus is up.
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
deadline=$((SECONDS + ready_seconds))
until a11y_bus_up; do
  kill -0 "$launcher" 2>/dev/null || fail "the accessibility bus stopped: $(cat "$work/launcher.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "the accessibility bus did not come up"
  sleep 0.05
done
"$@"
