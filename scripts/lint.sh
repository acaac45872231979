#!/usr/bin/env bash
# Format and lint checks: every C++ file as .clang-format lays it out, and every source of every
# folder (app, pictures, found, geometry, catalogue through its users, tools, tests, bench) clean under
# .clang-tidy. Needs a configured debug build for its compile commands. LINT_JOBS bounds the
# number of clang-tidy processes (unless set, one a processor and at most 8, as the machine may
# be shared).
set -euo pipefail
cd "$(dirname "$0")/.."

# The copies a merge tool leaves beside a file are not sources: none may be committed.
leftovers=$(git ls-files '*.orig' '*.rej' '*_BACKUP_*' '*_BASE_*' '*_LOCAL_*' '*_REMOTE_*')
[ -z "$leftovers" ] || { printf 'lint: merge leftovers in the tree:\n%s\n' "$leftovers"; exit 1; }

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"

build=${1:-build/debug}
git ls-files 'app/*.cpp' 'pictures/*.cpp' 'found/*.cpp' 'geometry/*.cpp' 'catalogue/*.cpp' 'finder/*.cpp' 'tools/*.cpp' 'tests/*.cpp' \
  'bench/*.cpp' |
  xargs -P "${LINT_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}" -n 1 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option
echo "lint: clean"
