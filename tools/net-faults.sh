#!/usr/bin/env bash
# net-faults.sh [-b BUILD_DIR] [-l LEVELS]: runs a hostile host on loopback
# (tools/net-faults/hostile_host.py: stalls, drips, drops, resets, garbage, huge and deeply
# nested bodies, redirects to file://, to another host and to itself, an endless throttle) and
# plays LEVELS headless levels (default 3) against each fault for each service the game reaches
# over the network: remote config, analytics uploads, the promotion feed and the feed's pictures.
# Each run must play every level as the run without any network plays them (same rows: the
# game kept its defaults), exit 0, and peak below the offline run's peak RSS plus 32 MB.
# Prints a table of fault x service: the result, peak RSS and wall seconds; exits non-zero when
# any cell fails or the game never asked the host.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
levels=3
while getopts "b:l:" option; do
  case $option in
    b) build=$OPTARG ;;
    l) levels=$OPTARG ;;
    *) echo "usage: $0 [-b BUILD_DIR] [-l LEVELS]" >&2; exit 2 ;;
  esac
done
game=$build/app/dustvale
[ -x "$game" ] || { echo "net-faults: no game at $game" >&2; exit 2; }
command -v python3 >/dev/null || { echo "net-faults: python3 is missing" >&2; exit 2; }
faults=(stall drip drop reset garbage huge huge-declared nested nested-objects redirect-file
  redirect-host redirect-loop throttle)
services=(remoteconfig analytics promo image)
headroomKib=$((32 * 1024))

work=$(mktemp -d)
port=$((20000 + RANDOM % 20000))
python3 "$root/tools/net-faults/hostile_host.py" "$port" "$work/hits" >"$work/host.out" 2>&1 &
hostPid=$!
trap 'kill "$hostPid" 2>/dev/null; wait "$hostPid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 50); do grep -q ready "$work/host.out" 2>/dev/null && break; sleep 0.1; done
grep -q ready "$work/host.out" || { echo "net-faults: the host did not start" >&2; cat "$work/host.out"; exit 2; }
base=http://127.0.0.1:$port

# The --set arguments that point SERVICE at the host's FAULT.
service_settings() {
  local fault=$1 service=$2
  case $service in
    remoteconfig) echo "--set remoteconfig.url=$base/$fault/remoteconfig" ;;
    # Small batches so the first levels' events already go out.
    analytics) echo "--set analytics.endpoint=$base/$fault/analytics --set analytics.batchSize=5" ;;
    promo) echo "--set promo.feeds.ChannelOne=$base/$fault/promo" ;;
    image) echo "--set promo.feeds.ChannelOne=$base/valid-feed/$fault" ;;
  esac
}

# Plays the levels with the extra arguments on a copy of the starting profile; leaves rows, peak RSS
# (KiB) and seconds in $work.
play() {
  local name=$1; shift
  rm -rf "$work/profile"
  cp -r "$work/start" "$work/profile"
  /usr/bin/time -f "%M %e" -o "$work/$name.time" "$game" --headless --autoplay "$levels" \
    --level 0 --seed 1 --profile "$work/profile" "$@" >"$work/$name.out" 2>"$work/$name.err"
  local status=$?
  grep -E '^ *[0-9]+ +[0-9]+ ' "$work/$name.out" >"$work/$name.rows"
  return $status
}

# The starting profile holds a level's unsent analytics events, so the uploader has a batch to send
# as soon as a run starts (it looks again only every few seconds).
"$game" --headless --autoplay 1 --level 0 --seed 1 --profile "$work/start" >/dev/null 2>&1 ||
  { echo "net-faults: the starting profile could not be made" >&2; exit 2; }
play offline || { echo "net-faults: the offline run failed" >&2; tail "$work/offline.err"; exit 2; }
read -r offlineKib offlineSeconds < <(tail -n 1 "$work/offline.time")
expectedRows=$(wc -l <"$work/offline.rows")
[ "$expectedRows" -eq "$levels" ] || { echo "net-faults: the offline run played $expectedRows levels" >&2; exit 2; }
printf 'offline: %d levels, peak RSS %d MB, %s s; bound %d MB\n\n' "$levels" \
  $((offlineKib / 1024)) "$offlineSeconds" $(((offlineKib + headroomKib) / 1024))

printf '%-15s' "fault"
for service in "${services[@]}"; do printf ' | %-25s' "$service"; done
echo
failures=0
for fault in "${faults[@]}"; do
  printf '%-15s' "$fault"
  for service in "${services[@]}"; do
    name=$fault-$service
    : >"$work/hits"
    # shellcheck disable=SC2046 # the settings are words on purpose
    play "$name" $(service_settings "$fault" "$service")
    status=$?
    # A run killed by a signal has a line saying so before the figures.
    read -r kib seconds < <(tail -n 1 "$work/$name.time")
    hits=$(grep -c "^$fault $service\$" "$work/hits")
    verdict=ok
    if [ "$status" -ne 0 ]; then verdict="exit $status"
    elif ! cmp -s "$work/offline.rows" "$work/$name.rows"; then verdict="rows differ"
    elif [ "$kib" -gt $((offlineKib + headroomKib)) ]; then verdict="memory"
    elif [ "$hits" -eq 0 ]; then verdict="not asked"
    fi
    [ "$verdict" = ok ] || failures=$((failures + 1))
    printf ' | %-11s %3d MB %4.1f s' "$verdict" $((kib / 1024)) "$seconds"
  done
  echo
done
echo
echo "$failures of $((${#faults[@]} * ${#services[@]})) runs failed"
[ "$failures" -eq 0 ]
