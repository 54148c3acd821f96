#!/usr/bin/env bash
# Installs what is missing, builds and starts the game; arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" >/dev/null
exec "$root/build/app/dustvale" --content "$root/content" "$@"
