#!/usr/bin/env bash
# Installs what is missing, builds and starts the game; arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
echo "Building the game (the first build takes a few minutes)..."
"$root/scripts/build.sh" "$root/build"
exec "$root/build/app/dustvale" --content "$root/content" "$@"
