#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (ASan+UBSan) and runs them.
#   ./scripts/fuzz.sh                   every target for 60 s
#   ./scripts/fuzz.sh NAME [SECONDS]    one target (NAME "all" for every target, one after the other)
#   ./scripts/fuzz.sh --replay [NAME]   each target once over its seeds, then stop (a quick regression run)
#   ./scripts/fuzz.sh --parallel all S [JOBS]
#                                       the targets side by side, at most JOBS at once (default half the
#                                       processors), each with its log in build-fuzz/logs/NAME.log
# Inputs found are kept in build-fuzz/corpus/NAME (the seeds in fuzz/NAME/corpus are only read); a crash, hang
# or memory blow-up is written to build-fuzz/crashes/NAME/ and fails the run. Each run ends with libFuzzer's
# figures (executions, coverage, peak memory).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build-fuzz"

replay=0
parallel=0
case "${1:-}" in
  --replay) replay=1; shift ;;
  --parallel) parallel=1; shift ;;
esac
name="${1:-all}"
seconds="${2:-60}"
jobs="${3:-$(( ($(nproc) + 1) / 2 ))}"

"$ROOT/scripts/install-deps.sh" clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREXO_FUZZ=ON \
  -DREXO_TESTS=OFF -DREXO_BENCH=OFF >/dev/null

if [ "$name" = "all" ]; then
  names=($(cd "$ROOT/fuzz" && for d in */; do [ -f "$d/fuzz_${d%/}.cpp" ] && echo "${d%/}"; done))
else
  names=("$name")
fi
cmake --build "$BUILD" -j"$(nproc)" --target "${names[@]/#/fuzz_}"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# One target: over its seeds only (replay), or fuzzing for the given time.
fuzz_one() {
  local n="$1" seeds="$ROOT/fuzz/$1/corpus"
  local args=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
  [ -f "$ROOT/fuzz/$n/$n.dict" ] && args+=(-dict="$ROOT/fuzz/$n/$n.dict")
  [ -f "$ROOT/fuzz/$n/options" ] && args+=($(cat "$ROOT/fuzz/$n/options"))
  echo "== $n"
  if [ "$replay" = 1 ]; then
    "$BUILD/fuzz/fuzz_$n" "${args[@]}" -runs=0 "$seeds"
  else
    mkdir -p "$BUILD/corpus/$n" "$BUILD/crashes/$n"
    "$BUILD/fuzz/fuzz_$n" "${args[@]}" -max_total_time="$seconds" -artifact_prefix="$BUILD/crashes/$n/" \
      "$BUILD/corpus/$n" "$seeds"
  fi
}

status=0
if [ "$parallel" = 1 ]; then
  mkdir -p "$BUILD/logs"
  # Each target's figures once it ends: executions, peak memory, and its first report, if any.
  run_logged() {
    local n="$1" result=0
    fuzz_one "$n" >"$BUILD/logs/$n.log" 2>&1 || result=1
    echo "== $n: $(grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' \
      "$BUILD/logs/$n.log" | tr '\n' ' ')$( [ $result = 0 ] || grep -m1 -E 'ERROR|runtime error' \
      "$BUILD/logs/$n.log")"
    return $result
  }
  pids=()
  for n in "${names[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
    run_logged "$n" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
else
  for n in "${names[@]}"; do fuzz_one "$n" || status=1; done
fi
exit $status
