#!/usr/bin/env bash
# crash-kill.sh [-n KILLS] [-b BUILD_DIR]: SIGKILLs a game playing on a scratch profile, and a
# writer saving numbered values into the same profile store, at a random moment KILLS times
# (default 1000). After each kill: every value the writer printed (its write had returned) must
# still be there or have been overwritten by a later one, both SQLite files must pass
# PRAGMA integrity_check, and the store must not have set any file aside (FILE.damaged-* or
# FILE.foreign-*). Prints the kills, losses, integrity failures and set-asides; exits non-zero
# on any loss, failure or set-aside. Needs the sqlite3 command-line shell.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
kills=1000
slots=64
while getopts "n:b:" option; do
  case $option in
    n) kills=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-n KILLS] [-b BUILD_DIR]" >&2; exit 2 ;;
  esac
done
game=$build/app/dustvale
writer=$build/tools/profile-writer/dv_profile_writer
command -v sqlite3 >/dev/null || { echo "crash-kill: the sqlite3 shell is missing" >&2; exit 2; }
[ -x "$writer" ] || cmake --build "$build" --target dv_profile_writer >/dev/null || exit 2
[ -x "$game" ] || { echo "crash-kill: no game at $game" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile=$work/profile
mkdir -p "$profile"
# expected[S]: the last acknowledged value of slot S; the store must hold it or a later one.
declare -a expected
for s in $(seq 0 $((slots - 1))); do expected[s]=-1; done
next=0
losses=0
integrityFailures=0
setAsides=0
acknowledged=0

# Records, per slot, the last value of NEXT..LAST that the writer acknowledged.
acknowledge() {
  local last=$1 s v
  for s in $(seq 0 $((slots - 1))); do
    v=$((last - ((last - s) % slots + slots) % slots))
    [ "$v" -ge "$next" ] && [ "$v" -gt "${expected[s]}" ] && expected[s]=$v
  done
}

check_integrity() {
  local file result
  for file in "$profile"/*.db; do
    [ -f "$file" ] || continue
    result=$(sqlite3 "$file" "PRAGMA integrity_check" 2>&1)
    if [ "$result" != "ok" ]; then
      echo "kill $1: $(basename "$file") integrity: $result"
      integrityFailures=$((integrityFailures + 1))
    fi
  done
}

check_set_asides() {
  local aside
  for aside in "$profile"/*.damaged-* "$profile"/*.foreign-*; do
    [ -e "$aside" ] || continue
    echo "kill $1: set aside $(basename "$aside")"
    setAsides=$((setAsides + 1))
    rm -f "$aside"
  done
}

# Compares every slot with the last value acknowledged for it; WRITTEN is the highest value the
# writer may have stored (one past the last acknowledged: its write may have landed unprinted).
check_values() {
  local written=$2 key value s
  declare -A stored=()
  [ -f "$profile/profile.db" ] || return 0
  while IFS='|' read -r key value; do
    stored[${key#crash.slot.}]=$value
  done < <(sqlite3 "$profile/profile.db" \
    "SELECT key, value FROM saved_values WHERE key LIKE 'crash.slot.%'" 2>/dev/null)
  for s in $(seq 0 $((slots - 1))); do
    [ "${expected[s]}" -lt 0 ] && continue
    value=${stored[$s]:-missing}
    if [ "$value" = missing ] || [ "$value" -lt "${expected[s]}" ] || [ "$value" -gt "$written" ]; then
      echo "kill $1: crash.slot.$s holds $value, acknowledged ${expected[s]}"
      losses=$((losses + 1))
    fi
  done
}

for kill in $(seq 1 "$kills"); do
  "$game" --headless --autoplay 10 --level $((kill % 10)) --seed "$kill" --profile "$profile" \
    >/dev/null 2>"$work/game.err" &
  gamePid=$!
  "$writer" --profile "$profile" --first "$next" --slots "$slots" >"$work/acked" 2>"$work/writer.err" &
  writerPid=$!
  # Between 20 ms and 1.5 s: from the store's opening through play and many writes.
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  [ $((RANDOM % 2)) -eq 0 ] && sleep "0.$((RANDOM % 5))"
  kill -KILL "$gamePid" "$writerPid" 2>/dev/null
  wait "$gamePid" "$writerPid" 2>/dev/null
  last=$(grep -E '^[0-9]+$' "$work/acked" | tail -n 1)
  last=${last:-$((next - 1))}
  acknowledge "$last"
  acknowledged=$((acknowledged + last + 1 - next))
  check_integrity "$kill"
  check_set_asides "$kill"
  check_values "$kill" $((last + 1))
  # The value after the last acknowledged one may have landed: start past it.
  next=$((last + 2))
  if [ $((kill % 100)) -eq 0 ]; then
    echo "after $kill kills: $losses losses, $integrityFailures integrity failures, $setAsides set-asides"
  fi
done
echo "kills: $kills, values acknowledged: $acknowledged, losses: $losses, integrity failures: $integrityFailures, set-asides: $setAsides"
[ "$losses" -eq 0 ] && [ "$integrityFailures" -eq 0 ] && [ "$setAsides" -eq 0 ]
