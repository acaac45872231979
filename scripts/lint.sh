#!/usr/bin/env bash
# Format and lint checks: every C++ file as .clang-format lays it out, and the program's own
# sources clean under .clang-tidy. Needs a configured debug build for its compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"

build=${1:-build/debug}
git ls-files 'app/*.cpp' 'geometry/*.cpp' 'finder/*.cpp' |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option
echo "lint: clean"
