#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once) and builds into DIR: a Release build, what a
# packager builds, with warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
# Paths below the checkout's parent folder hash relative, so sibling checkouts share ccache hits.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# A configure that failed half-way leaves a cache but no build files: configure again.
if [ ! -f "$dir/build.ninja" ] && [ ! -f "$dir/Makefile" ]; then
  cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DDV_WERROR=ON "$@"
elif ! grep -q '^DV_WERROR:' "$dir/CMakeCache.txt"; then
  # A folder configured while warnings were always errors keeps them so.
  cmake "$dir" -DDV_WERROR=ON
fi
cmake --build "$dir" --parallel "$(nproc)"
