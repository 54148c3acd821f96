#!/usr/bin/env bash
# perf-report.sh [-b BUILD_DIR] [-c CPUS] [-r REPETITIONS] [-f FILTER]: runs every benchmark
# pinned to CPUS (default "0,1": two cores, the software GL limited to two threads), medians of
# REPETITIONS runs (default 3), and prints one table: figure, goal, measured, ratio (measured
# against the goal; at or below 1.00 meets a "<=" goal, at or above 1.00 meets a ">=" goal).
# BUILD_DIR (default build-rwdi) is configured RelWithDebInfo and built when it is missing.
# FILTER limits the benchmarks run (a regular expression over their names, as dv_bench takes it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-rwdi"
cpus="0,1"
reps=3
filter="."
while getopts "b:c:r:f:h" flag; do
  case $flag in
    b) build=$OPTARG ;;
    c) cpus=$OPTARG ;;
    r) reps=$OPTARG ;;
    f) filter=$OPTARG ;;
    *) sed -n '2,7s/^# \{0,1\}//p' "$0"; exit 2 ;;
  esac
done
command -v jq >/dev/null || { echo "perf-report: needs jq (scripts/install-deps.sh)" >&2; exit 2; }
if [ ! -x "$build/tools/bench/dv_bench" ] || [ ! -x "$build/app/dustvale" ]; then
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
ncpu=$(awk -F, '{print NF}' <<<"$cpus")
export LP_NUM_THREADS=$ncpu
pin=(taskset -c "$cpus")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "# perf report: $(git -C "$root" log -1 --format='%h %s' 2>/dev/null || echo '?'); cores $cpus;" \
  "medians of $reps; load $(cut -d' ' -f1-3 /proc/loadavg)" >&2

# RUN FILTER REPETITIONS: one dv_bench run into $work/RUN.json.
run_bench() {
  "${pin[@]}" "$build/tools/bench/dv_bench" --benchmark_filter="$2" \
    --benchmark_repetitions="$3" --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/$1.json" --benchmark_out_format=json \
    >/dev/null 2>"$work/$1.err" || { cat "$work/$1.err" >&2; exit 1; }
}
if [ "$filter" = . ]; then
  run_bench timed -BM_BotPlays "$reps"
  # A level played in GL takes a minute or more: once is enough for a percentile of its frames.
  run_bench played BM_BotPlays 1
else
  run_bench timed "$filter" "$reps"
fi
jq -s '{benchmarks: (map(.benchmarks) | add)}' "$work"/*.json >"$work/all.json.out"

# The ten-level run as a player's machine starts it: wall time and peak memory of the process.
tenlevels() {
  local profile="$work/profile-$1"
  /usr/bin/time -f "%e %M" -o "$work/time-$1" "${pin[@]}" "$build/app/dustvale" --headless \
    --autoplay 10 --seed 1 --profile "$profile" --log-level off >/dev/null
}
for i in $(seq "$reps"); do tenlevels "$i"; done
median() { sort -g | awk '{v[NR]=$1} END {print (NR ? v[int((NR+1)/2)] : "")}'; }
wall=$(cat "$work"/time-* | awk '{print $1}' | median)
rss=$(cat "$work"/time-* | awk '{print $2 / 1024}' | median)

# FIGURE GOAL_OP GOAL VALUE UNIT: one row; ratio = value / goal.
row() {
  local figure=$1 op=$2 goal=$3 value=$4 unit=$5 ratio verdict
  if [ -z "$value" ] || [ "$value" = null ]; then
    printf '%-44s %3s %9s %-3s %10s %7s\n' "$figure" "$op" "$goal" "$unit" "-" "-"
    return
  fi
  ratio=$(awk -v v="$value" -v g="$goal" 'BEGIN {printf "%.2f", (g ? v / g : 0)}')
  verdict=$(awk -v r="$ratio" -v op="$op" 'BEGIN {print ((op == "<=" ? r <= 1 : r >= 1) ? "" : "  !")}')
  printf '%-44s %3s %9s %-3s %10.3f %7s%s\n' "$figure" "$op" "$goal" "$unit" "$value" "$ratio" "$verdict"
}
# The median of benchmark NAME: its FIELD (a counter, or real_time in its own unit). A benchmark
# run once has no aggregates: its one run stands for the median.
bench() {
  jq -r --arg n "$1" --arg f "$2" \
    '[.benchmarks[] | select((.aggregate_name == "median" or .aggregate_name == null) and
      (.run_name == $n or (.run_name | startswith($n + "/"))))][0][$f] // empty' \
    "$work/all.json.out"
}
ms_to_s() { awk -v v="$1" 'BEGIN {if (v != "") printf "%.4f", v / 1000}'; }
divide() { awk -v a="$1" -v b="$2" 'BEGIN {if (a != "" && b != "" && b > 0) printf "%.3f", a / b}'; }

printf '%-44s %3s %9s %-3s %10s %7s\n' figure "" goal "" measured ratio
row "profile get / raw SQLite get" "<=" 1.5 \
  "$(divide "$(bench BM_StoreGetInt real_time)" "$(bench BM_StoreGetIntRaw real_time)")" "x"
row "profile set / raw SQLite set" "<=" 1.2 \
  "$(divide "$(bench BM_StoreSetInt real_time)" "$(bench BM_StoreSetIntRaw real_time)")" "x"
row "ragdoll step, ten soldiers" "<=" 1.0 \
  "$(awk -v v="$(bench BM_PhysicsStepTenSoldierRagdolls/1 real_time)" 'BEGIN {if (v != "") print v / 1000}')" "ms"
for level in $(seq 0 9); do
  row "headless level $level, multiple of real time" ">=" 300 \
    "$(bench "BM_HeadlessLevelAsMultipleOfRealTime/$level" realtime_multiple)" "x"
done
row "headless ten levels with loads, multiple" ">=" 200 \
  "$(bench BM_HeadlessTenLevelsAsMultipleOfRealTime realtime_multiple)" "x"
row "headless --autoplay 10, process wall time" "<=" 2.0 "$wall" "s"
for level in $(seq 0 9); do
  row "window frame, level $level first stop" "<=" 0.5 \
    "$(bench "BM_LevelFirstStopFrameGl/$level" budget_fraction)" "bgt"
done
for level in $(seq 0 9); do
  row "window p99 frame, bot plays level $level" "<=" 1.0 \
    "$(bench "BM_BotPlaysLevelFrameP99Gl/$level" p99_budget_fraction)" "bgt"
done
row "start to first menu frame" "<=" 0.5 "$(ms_to_s "$(bench BM_StartToFirstMenuFrameGl real_time)")" "s"
row "menu to level playing" "<=" 1.0 "$(ms_to_s "$(bench BM_MenuToLevelFirstFrameGl real_time)")" "s"
row "level to menu" "<=" 0.5 "$(ms_to_s "$(bench BM_LevelToMenuFirstFrameGl real_time)")" "s"
# No goal was set for memory: 64 MB is our own ceiling (today about 50).
row "peak RSS, --autoplay 10" "<=" 64 "$rss" "MB"
