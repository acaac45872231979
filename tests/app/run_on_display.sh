#!/usr/bin/env bash
# Runs a test program on a display of its own: a virtual X server with a window manager. The
# server picks a free display number itself and reports it, so runs side by side never race for
# one; each step waits for the one before it to report that it is ready. VELMORA_TEST_SCREEN sets
# the screen size (default 1280x1024).
set -euo pipefail
work=$(mktemp -d)
wm=
xvfb=
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/display" "$work/wm"

Xvfb -displayfd 3 -screen 0 "${VELMORA_TEST_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 number <"$work/display"
export DISPLAY=":${number}"
unset QT_QPA_PLATFORM

# The window manager runs its start-up command once it manages the screen.
openbox --startup "sh -c 'echo ready >\"$work/wm\"'" >/dev/null 2>&1 &
wm=$!
read -r -t 20 _ <"$work/wm"
"$@"
