#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them all (or the ones named: ./scripts/bench.sh core_bench).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build-bench"
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DREXO_TESTS=OFF -DREXO_BENCH=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
names=("$@")
[ ${#names[@]} -eq 0 ] && names=($(cd "$BUILD/bench" && ls *_bench))
for b in "${names[@]}"; do
  echo "== $b"
  "$BUILD/bench/$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
