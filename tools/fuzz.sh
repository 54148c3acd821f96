#!/usr/bin/env bash
# fuzz.sh TARGET|all SECONDS [libFuzzer options...]: builds the fuzz tree (clang, libFuzzer,
# AddressSanitizer + UBSan) when needed, then runs TARGET (FuzzRemoteConfig, FuzzScene, ...) for
# SECONDS on its seed corpus, or every target in turn for `all`. New corpus entries go to a
# scratch folder, never into tests/fuzz/corpus; a crashing input is kept with its report.
#
#   DV_FUZZ_BUILD    the fuzz tree (default build-fuzz in the checkout)
#   DV_FUZZ_JOBS     compile jobs (default 4)
#   DV_FUZZ_WORKERS  fuzzing processes per target (default 1; more runs libFuzzer's fork mode)
#   DV_FUZZ_MAX_LEN  longest input tried, in bytes (default 65536: room for deep nesting)
#
# It prints one line per target: executions, crashes, and where the inputs went. Exit status 1
# when any target crashed, leaked or hung.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET|all SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=$1 seconds=$2; shift 2
build=${DV_FUZZ_BUILD:-$root/build-fuzz}
workers=${DV_FUZZ_WORKERS:-1}
maxLen=${DV_FUZZ_MAX_LEN:-65536}

mapfile -t targets < <(cd "$root/tests/fuzz" && ls Fuzz*.cpp | sed 's/\.cpp$//' | grep -v '^FuzzSupport$')
if [ "$target" = all ]; then
  chosen=("${targets[@]}")
elif printf '%s\n' "${targets[@]}" | grep -qx "$target"; then
  chosen=("$target")
else
  echo "no fuzz target '$target'; there are: all ${targets[*]}" >&2
  exit 2
fi

"$root/scripts/install-deps.sh" "$root/scripts/fuzz-packages.txt"
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DDV_FUZZ=ON -DDV_WERROR=ON \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only"
fi
cmake --build "$build" --parallel "${DV_FUZZ_JOBS:-4}" --target "${chosen[@]}"

# Executions a run reports: the final statistics of one process, or fork mode's last status line.
executions() {
  local log=$1 count
  count=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  [ -n "$count" ] || count=$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
  echo "${count:-0}"
}

failed=0
for name in "${chosen[@]}"; do
  seeds=$root/tests/fuzz/corpus/$name
  found=$build/corpus/$name
  crashes=$build/crashes/$name
  log=$build/logs/$name.log
  mkdir -p "$found" "$crashes" "$(dirname "$log")"
  options=(-max_total_time="$seconds" -max_len="$maxLen" -timeout=10 -rss_limit_mb=2048
    -print_final_stats=1 -artifact_prefix="$crashes/")
  [ "$workers" -gt 1 ] && options+=(-fork="$workers" -ignore_crashes=1)
  marker=$build/logs/$name.started
  touch "$marker"
  status=0
  # The first corpus folder receives what the run finds; tests/fuzz/corpus stays as it is.
  (cd "$build" && ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$build/tests/fuzz/$name" "${options[@]}" "$@" "$found" "$seeds") >"$log" 2>&1 || status=$?
  new=$(find "$crashes" -type f -newer "$marker" | wc -l)
  printf '%-22s %12s executions in %5s s  crashes: %d  corpus: %s\n' "$name" \
    "$(executions "$log")" "$seconds" "$new" "$found"
  if [ "$status" -ne 0 ] || [ "$new" -gt 0 ]; then
    failed=1
    echo "  $name failed (exit $status); its log: $log" >&2
    find "$crashes" -type f -newer "$marker" -printf '  input: %p\n' >&2
    grep -m 3 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log" \
      | sed 's/^/  /' >&2 || true
  fi
done
exit "$failed"
