#!/usr/bin/env bash
# Runs a test program on a display of its own: a virtual X server with a window manager. The
# server picks a free display number itself and reports it, so runs side by side never race for
# one; each step waits for the one before it to report that it is ready, and gives up loudly,
# with what the step wrote, when it does not within a minute or stops on the way. A busy machine
# takes seconds for each. VELMORA_TEST_SCREEN sets the screen size (default 1280x1024).
set -euo pipefail
# The server outlives a run that is killed; it must not keep open what the caller had open (such
# as a lock held while the tests run), so this script lets go of all but 0 to 2.
for fd in /proc/$$/fd/*; do
  fd=${fd##*/}
  if [ "$fd" -gt 2 ] 2>/dev/null; then eval "exec $fd>&-" 2>/dev/null || true; fi
done
work=$(mktemp -d)
wm=
xvfb=
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "run_on_display.sh: $1" >&2
  cat "$2" >&2 2>/dev/null || true
  exit 1
}
readonly ready_seconds=60
# Reads the line a started process writes into a pipe once it is ready, while it runs. The pipe
# is opened for writing too, so the wait never hangs on a process that ended before opening it.
await() {
  local pipe=$1 pid=$2 what=$3 log=$4 line
  exec 8<>"$pipe"
  for ((waited = 0; waited < ready_seconds; waited++)); do
    if read -r -t 1 -u 8 line; then
      exec 8<&-
      ready_line=$line
      return
    fi
    kill -0 "$pid" 2>/dev/null || fail "$what stopped before it was ready" "$log"
  done
  fail "$what was not ready within ${ready_seconds}s" "$log"
}
mkfifo "$work/display" "$work/wm"

Xvfb -displayfd 3 -screen 0 "${VELMORA_TEST_SCREEN:-1280x1024}x24" -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
await "$work/display" "$xvfb" "the X server" "$work/xvfb.log"
export DISPLAY=":${ready_line}"
unset QT_QPA_PLATFORM

# The window manager runs its start-up command once it manages the screen.
openbox --startup "sh -c 'echo ready >\"$work/wm\"'" >"$work/wm.log" 2>&1 &
wm=$!
await "$work/wm" "$wm" "the window manager" "$work/wm.log"
"$@"
