#!/usr/bin/env bash
# difficulty-curve.sh [-b BUILD_DIR] [-s SEEDS] [-j JOBS] [-l "LEVELS"] [-a "GAME ARGS"] [BOT...]:
# the built-in player BOT (casual unless named; casual, perfect or both) plays each level 0..9 (or
# LEVELS) on its own, headless, once per seed 1..SEEDS (default 20), each run on a fresh profile,
# JOBS runs at a time (default: the cores less one); GAME ARGS go to every run (--set
# bot.casual.missChance=0.2). Prints per bot and level index: runs, win rate, mean hits taken,
# mean game seconds and the share of throws that hit. Exits 1 when a run gave no row (a crash, a
# level that did not load).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
seeds=20
jobs=$(($(nproc) > 1 ? $(nproc) - 1 : 1))
levels=$(seq 0 9)
extra=""
while getopts "b:s:j:l:a:h" flag; do
  case $flag in
    b) build=$OPTARG ;;
    s) seeds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    l) levels=$OPTARG ;;
    a) extra=$OPTARG ;;
    *) sed -n '2,8s/^# \{0,1\}//p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
bots=("$@")
[ ${#bots[@]} -eq 0 ] && bots=(casual)
game="$build/app/dustvale"
[ -x "$game" ] || { echo "difficulty-curve: no game binary at $game" >&2; exit 2; }

work=$(mktemp -d)
# The runs' folder goes at the end unless a run failed and left its log there.
trap 'ls "$work"/log-* >/dev/null 2>&1 || rm -rf "$work"' EXIT
export game work extra

# One run: prints "BOT LEVEL SEED RESULT SECONDS SHOTS HITS TAKEN", or RESULT "norow".
play_one() {
  local bot=$1 level=$2 seed=$3 profile row
  profile="$work/profile-$bot-$level-$seed"
  mkdir -p "$profile"
  row=$("$game" --headless --bot "$bot" --level "$level" --autoplay 1 --seed "$seed" \
    --profile "$profile" $extra 2>"$work/log-$bot-$level-$seed" |
    awk '$1 ~ /^[0-9]+$/ && !seen++ {print $3, $4, $5, $6, $8}')
  rm -rf "$profile"
  # A run without a row keeps its log for the summary.
  [ -n "$row" ] && rm -f "$work/log-$bot-$level-$seed"
  echo "$bot $level $seed ${row:-norow 0 0 0 0}"
}
export -f play_one

for bot in "${bots[@]}"; do
  for level in $levels; do
    for seed in $(seq 1 "$seeds"); do echo "$bot $level $seed"; done
  done
done >"$work/runs"
total=$(wc -l <"$work/runs")
echo "difficulty-curve: $total runs of one level each (${bots[*]}; $seeds seeds), $jobs at a time" >&2

done_runs=0
xargs -P "$jobs" -L 1 bash -c 'play_one "$@"' _ <"$work/runs" | while read -r line; do
  echo "$line" >>"$work/rows"
  done_runs=$((done_runs + 1))
  printf '\r  %d/%d runs' "$done_runs" "$total" >&2
done
echo >&2

sort -k1,1 -k2,2n -k3,3n "$work/rows" | awk -v work="$work" '
  {
    key = $1 " " $2
    if (!(key in runs)) order[++n] = key
    runs[key]++
    if ($4 == "won") wins[key]++
    if ($4 == "norow") {
      norow[key]++
      printf "no row: %s bot, level %d, seed %d (log: %s/log-%s-%d-%d)\n", $1, $2, $3, work,
        $1, $2, $3 >"/dev/stderr"
      next
    }
    taken[key] += $8; seconds[key] += $5; shots[key] += $6; hits[key] += $7; rowed[key]++
  }
  END {
    printf "%-8s %5s %5s %8s %11s %12s %9s\n", "bot", "level", "runs", "win rate", "mean taken",
      "mean seconds", "hit share"
    for (i = 1; i <= n; i++) {
      key = order[i]; split(key, part, " ")
      r = rowed[key] > 0 ? rowed[key] : 1
      share = shots[key] > 0 ? 100 * hits[key] / shots[key] : 0
      printf "%-8s %5d %5d %7.0f%% %11.2f %12.1f %8.0f%%\n", part[1], part[2], runs[key],
        100 * wins[key] / runs[key], taken[key] / r, seconds[key] / r, share
      missing += norow[key]
    }
    if (missing > 0) { printf "%d run(s) gave no row\n", missing; exit 1 }
  }'
