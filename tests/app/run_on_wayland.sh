#!/usr/bin/env bash
# Runs a test program under a headless Wayland compositor of its own: a fresh runtime folder, a
# socket name no other run uses, the compositor started here and stopped on the way out. The
# program starts once the compositor's socket is there.
set -euo pipefail
runtime=$(mktemp -d)
chmod 0700 "$runtime"
compositor=
trap 'kill $compositor 2>/dev/null || true; wait $compositor 2>/dev/null || true; rm -rf "$runtime"' EXIT
socket="velmora-$$-$RANDOM"
export XDG_RUNTIME_DIR="$runtime"

weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1280 --height=1024 \
  >"$runtime/weston.log" 2>&1 &
compositor=$!

# The socket appears once the compositor listens; give up after ten seconds or when it dies.
for _ in $(seq 1 200); do
  [ -S "$runtime/$socket" ] && break
  if ! kill -0 "$compositor" 2>/dev/null; then
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
  echo "the compositor did not open its socket" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

export WAYLAND_DISPLAY="$socket"
export QT_QPA_PLATFORM=wayland
unset DISPLAY
# Under the sanitizers, the display libraries' own leaks are known by library name only from
# whole stacks: the graphics driver they load is gone by the time leaks are listed.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
"$@"
