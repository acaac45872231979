#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those missing. Safe to run again.
# Usage: scripts/setup.sh [run|test|package|check-package]   (default: test)
#   run            building and starting the program
#   test           also the tests, the lint checks and the install checks
#   package        also building the Debian package and checking it with lintian
#   check-package  also installing that package into a fresh Debian root
set -euo pipefail
task=${1:-test}

run=(cmake ninja-build make g++ pkg-config qt6-base-dev libturbojpeg0-dev libjpeg62-turbo-dev
     libfontconfig-dev
     fonts-dejavu-core fonts-dejavu-extra fonts-liberation2)
test=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool openbox
      clang-format clang-tidy desktop-file-utils appstream man-db
      # the accessibility tests: the platform's private headers, to switch accessibility on without
      # a screen reader; the desktop's accessibility bus and its Python client, to read the window
      qt6-base-private-dev at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-daemon dbus-bin
      # the screen reader test: Orca, and speech-dispatcher with its Python client for its speech
      orca speech-dispatcher python3-speechd
      # the window on a headless Wayland compositor, with Qt's Wayland platform plugin
      weston qt6-wayland
      # lintian's spelling check, run over the program's strings as the package check runs it
      lintian)
package=(dpkg-dev file lintian)
check_package=(debootstrap xvfb x11-utils)

case "$task" in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  package) packages=("${run[@]}" "${package[@]}") ;;
  check-package) packages=("${run[@]}" "${package[@]}" "${check_package[@]}") ;;
  *) echo "usage: scripts/setup.sh [run|test|package|check-package]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  {
    echo "These Debian packages are missing, and without root or sudo they cannot be installed here."
    echo "As root (for example after 'su -'), run:"
    echo "  apt-get update && $line"
    echo "then run this command again."
  } >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
