#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and a build
# under AddressSanitizer and UndefinedBehaviorSanitizer (which leaves out the benchmarks and the
# tools a person runs: no test runs them); then runs each fuzz target for a few seconds on its
# corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)
# run_suite DIR [cmake options...]; CTEST_EXTRA holds more ctest options.
run_suite() {
  local dir=$1; shift
  local start=$SECONDS
  "$root/scripts/build.sh" "$dir" "$@"
  # shellcheck disable=SC2086
  (cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 300 ${CTEST_EXTRA:-})
  echo "== $(basename "$dir"): built and tested in $((SECONDS - start)) s"
}
run_suite "$root/build"
# LP_NUM_THREADS=0: software GL draws on the test's own thread. Its worker threads going away
# at exit can crash LeakSanitizer's stop-the-world scan after a test has passed (a known fault of
# the sanitizer runtime: "Tracer caught signal 11"). The same fault still strikes now and then in
# the window tests' game processes after they have done their work, so a test that fails there
# runs once more; a test that fails twice fails the run. intercept_tls_get_addr=0: the scan
# crashed the same way, every time, in a game process drawing a level with software GL (the
# thread-local blocks of the GL driver, loaded at run time, under the runtime's interception);
# leaks are still found and reported without it.
CTEST_EXTRA="--repeat until-pass:2" LP_NUM_THREADS=0 \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$root/build-sanitize" -DDV_SANITIZE=ON -DDV_BUILD_BENCHMARKS=OFF -DDV_BUILD_TOOLS=OFF \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
# The fuzz tree (clang, libFuzzer) builds only the libraries its targets read with. A reader
# that crashes, leaks or hangs on its corpus or on what a few seconds of fuzzing make of it
# fails the run.
start=$SECONDS
DV_FUZZ_JOBS=$jobs "$root/tools/fuzz.sh" all 5
echo "== build-fuzz: built and fuzzed in $((SECONDS - start)) s"
