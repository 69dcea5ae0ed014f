#!/usr/bin/env bash
# Drawn release runs: the release game plays a range of levels with drawing (headless, offscreen GL at a
# small size, every frame drawn) several times side by side, each with its own store where every level is
# unlocked, and reports per run the exit status, the levels played and the peak heap. Release builds are
# where a heap damaged by the drawing path shows (glibc's own checks abort), which the sanitizer soak cannot
# see: its allocator keeps freed memory aside.
#   ./scripts/drawn-runs.sh [RUNS] [PARALLEL] [LEVELS]   (defaults 10 runs, 5 at once, levels 1-15)
# Extra settings for every run in DRAWN_SET, e.g. DRAWN_SET="render.gl_debug=true render.quality=0".
# DRAWN_PRIME=1 first plays the range once in each run's folder, drawn as well, so the counted run starts
# from a store and navigation caches an earlier run left (a returning player's start); both runs count.
# Logs: build-release/drawn-runs/.
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build-release"
OUT="$BUILD/drawn-runs"
RUNS="${1:-10}"
PARALLEL="${2:-5}"
LEVELS="${3:-1-15}"
LIMIT=$((4 * 3600))  # seconds a run may take before it counts as a hang
EXPECTED=$((${LEVELS#*-} - ${LEVELS%-*} + 1))  # result lines a whole run prints

source "$ROOT/scripts/lib/game-runs.sh"
build_release_game || exit 1
rm -rf "$OUT"
mkdir -p "$OUT"
export SDL_AUDIODRIVER=dummy
settings=(--set headless.draw=true --set window.width=160 --set window.height=90)
for s in ${DRAWN_SET:-}; do settings+=(--set "$s"); done

# A store with all 15 levels unlocked, copied for every run.
make_unlocked_store "$OUT/store"

# One pass of run RUN in its folder: appends "RUN PASS status seconds levels peakHeapMB" to runs.txt.
play() {
  local n="$1" pass="$2" dir="$OUT/run$1" start=$SECONDS
  timeout -s KILL "$LIMIT" "$GAME" --headless --autoplay --levels "$LEVELS" --data-dir "$dir" "${settings[@]}" \
    >"$dir/$pass.log" 2>"$dir/$pass-err.log"
  local status=$?
  local levels heap
  levels=$(grep -c '^{"coins"' "$dir/$pass.log")
  heap=$(grep -o '"heapMB":[0-9]*' "$dir/$pass.log" | cut -d: -f2 | sort -n | tail -n 1)
  echo "$n $pass $status $((SECONDS - start)) $levels ${heap:-0}" >>"$OUT/runs.txt"
  [ "$status" -ne 0 ] && echo "run $n ($pass) ended with status $status: $dir ($(tail -n 1 "$dir/$pass-err.log"))"
}

run() {
  cp -r "$OUT/store" "$OUT/run$1"
  [ -n "${DRAWN_PRIME:-}" ] && play "$1" prime
  play "$1" play
}

for ((n = 1; n <= RUNS; n++)); do
  while [ "$(jobs -rp | wc -l)" -ge "$PARALLEL" ]; do sleep 5; done
  run "$n" &
done
wait

printf "%-4s %-6s %6s %8s %7s %8s\n" run pass status seconds levels "heap MB"
sort -k1,1n -k2,2r "$OUT/runs.txt" | awk '{ printf "%-4s %-6s %6s %8s %7s %8s\n", $1, $2, $3, $4, $5, $6 }'
# A run that stopped early (killed, or its levels cut short) failed even when it exited cleanly.
failures=$(awk -v want="$EXPECTED" '$3 != 0 || $5 < want' "$OUT/runs.txt" | wc -l)
echo "drawn runs: $(wc -l <"$OUT/runs.txt") runs of levels $LEVELS, $failures failed"
[ "$failures" -eq 0 ]
