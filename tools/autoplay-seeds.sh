#!/usr/bin/env bash
# autoplay-seeds.sh [BUILD_DIR] [SEEDS] [NEEDED]: the built-in player plays the first three
# levels once per seed 1..SEEDS (default 10); passes when at least NEEDED seeds (default 9) win
# all three. Prints each seed's rows.
set -uo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build}
seeds=${2:-10}
needed=${3:-9}
game="$build/app/dustvale"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
winners=0
for seed in $(seq 1 "$seeds"); do
  rm -rf "${profile:?}"/*
  out=$("$game" --headless --autoplay 3 --level 0 --seed "$seed" --profile "$profile" 2>/dev/null)
  status=$?
  won=$(printf '%s\n' "$out" | awk '$1 ~ /^[0-9]+$/ && $3 == "won"' | wc -l)
  printf 'seed %2d: exit %d, %d of 3 won\n' "$seed" "$status" "$won"
  printf '%s\n' "$out" | awk '$1 ~ /^[0-9]+$/ {print "    " $0}'
  if [ "$status" -eq 0 ] && [ "$won" -eq 3 ]; then winners=$((winners + 1)); fi
done
echo "$winners of $seeds seeds won all three levels (needed: $needed)"
[ "$winners" -ge "$needed" ]
