#!/usr/bin/env bash
# soak.sh [-n LEVELS] [-b BUILD_DIR]: the built-in player plays LEVELS headless levels (default
# 1000) in one run of the sanitizer build (build-sanitize, configured and built here when
# missing) with LeakSanitizer on; the game's resident memory is sampled after every 100 levels.
# Prints the RSS curve, whether it stays flat within 5 % (highest sample over lowest) and
# whether LeakSanitizer reported a leak at exit; exits non-zero on a leak, a rise, or a run that
# did not play every level.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-sanitize
levels=1000
every=100
while getopts "n:b:" option; do
  case $option in
    n) levels=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-n LEVELS] [-b BUILD_DIR]" >&2; exit 2 ;;
  esac
done
game=$build/app/dustvale
if [ ! -x "$game" ]; then
  "$root/scripts/build.sh" "$build" -DDV_SANITIZE=ON -DDV_BUILD_BENCHMARKS=OFF \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" || exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The quarantine keeps freed blocks from reuse to catch late reads; at its default 256 MB it
# would fill for hundreds of levels and show as a rise that is no leak of ours.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=8:malloc_context_size=20
export LSAN_OPTIONS=${LSAN_OPTIONS:-}
mkfifo "$work/rows"
# One level more than sampled: after the last row the game starts closing, and a sample taken
# then would show its scenes already gone.
"$game" --headless --autoplay $((levels + 1)) --level 0 --seed 1 --profile "$work/profile" \
  >"$work/rows" 2>"$work/stderr" &
gamePid=$!

resident_kib() {
  awk '/^VmRSS:/ {print $2}' "/proc/$gamePid/status" 2>/dev/null
}

samples=()
played=0
while IFS= read -r row; do
  # A level's row starts with its shown number; lines of comments start with '#'.
  [[ $row =~ ^\ *[0-9]+\ +[0-9]+\  ]] || continue
  played=$((played + 1))
  if [ $((played % every)) -eq 0 ] && [ "$played" -le "$levels" ]; then
    kib=$(resident_kib)
    samples+=("$kib")
    awk -v n="$played" -v k="$kib" 'BEGIN {printf "after %5d levels: RSS %7.1f MB\n", n, k / 1024}'
  fi
done <"$work/rows"
wait "$gamePid"
status=$?

leaked=no
grep -q "LeakSanitizer" "$work/stderr" && leaked=yes
# A build without the sanitizer cannot report a leak: say so rather than "no".
grep -aq "__asan_init" "$game" || leaked="not checked (no LeakSanitizer in this build)"
flat=no
if [ "${#samples[@]}" -eq 0 ]; then
  flat="not sampled (fewer than $every levels)"
  echo "RSS: $flat"
else
  lowest=$(printf '%s\n' "${samples[@]}" | sort -n | head -n 1)
  highest=$(printf '%s\n' "${samples[@]}" | sort -n | tail -n 1)
  awk -v l="$lowest" -v h="$highest" 'BEGIN {exit !((h - l) * 100 <= 5 * l)}' && flat=yes
  awk -v l="$lowest" -v h="$highest" -v f="$flat" 'BEGIN {
    printf "RSS from %.1f MB to %.1f MB: %.1f %% apart, flat within 5 %%: %s\n",
      l / 1024, h / 1024, (h - l) * 100 / l, f}'
fi
echo "levels played: $played of $((levels + 1)), exit $status, LeakSanitizer reported a leak: $leaked"
if [ "$leaked" = yes ]; then grep -A30 "LeakSanitizer" "$work/stderr" | head -n 60; fi
if [ "$status" -ne 0 ]; then tail -n 20 "$work/stderr"; fi
[ "$played" -eq $((levels + 1)) ] && [ "$status" -eq 0 ] && [ "$leaked" != yes ] &&
  [ "$flat" != no ]
