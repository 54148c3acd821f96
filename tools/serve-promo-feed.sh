#!/usr/bin/env bash
# serve-promo-feed.sh [BUILD_DIR] [PORT]: serves the sample cross-promotion feed on loopback
# (default port 8123) until stopped, after printing the --set arguments that start the game
# against it, e.g.
#   build/app/dustvale --set promo.channel=ChannelOne \
#     --set promo.feeds.ChannelOne=http://127.0.0.1:8123/feed.xml
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
port=${2:-8123}
server="$build/tools/promo-feed/dv_promo_feed"
if [ ! -x "$server" ]; then
  cmake --build "$build" --target dv_promo_feed
fi
exec "$server" --port "$port"
