#!/usr/bin/env bash
# Soak: the AddressSanitizer+UndefinedBehaviorSanitizer build plays every level with drawing, in a small
# window on a virtual X display, over and over until the time is up, and reports per level the runs,
# sanitizer reports, crashes, hangs and peak memory.
#   ./scripts/soak.sh [SECONDS]   (default 3600)
# Each round plays the 15 levels one process each (peak memory per level), then all 15 in one process (the
# way from one level to the next). The store has every level unlocked. Logs: build-soak/soak/.
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build-soak"
OUT="$BUILD/soak"
DURATION="${1:-3600}"
LEVEL_LIMIT=900  # seconds a one-level run may take before it counts as a hang

"$ROOT/scripts/install-deps.sh" xvfb sqlite3
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREXO_SANITIZE=ON -DREXO_TESTS=OFF \
  -DREXO_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target rexopolis -j"$(nproc)" >/dev/null || exit 1
GAME="$BUILD/app/rexopolis"
source "$ROOT/scripts/lib/game-runs.sh"

rm -rf "$OUT"
mkdir -p "$OUT/store"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 640x360x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
# Leaks are the test suite's to find: the X driver is unloaded before the leak check, which then cannot tell
# its allocations from ours.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:log_path=$OUT/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$OUT/ubsan"
small=(--set window.width=480 --set window.height=270 --set window.vsync=false)

# A store with all 15 levels unlocked.
make_unlocked_store "$OUT/store"

# One run: play levels A-B; appends "A-B status seconds peakKB" to runs.txt.
play() {
  local range="$1" limit="$2" log="$OUT/run-$1-$(date +%s%N).log"
  local start=$SECONDS
  /usr/bin/time -f "%M" -o "$log.rss" timeout -s KILL "$limit" \
    "$GAME" --autoplay --levels "$range" --data-dir "$OUT/store" "${small[@]}" >"$log" 2>&1
  local status=$?
  echo "$range $status $((SECONDS - start)) $(tail -n 1 "$log.rss" | tr -dc 0-9)" >>"$OUT/runs.txt"
  [ "$status" -ne 0 ] && echo "run $range ended with status $status: $log"
}

end=$((SECONDS + DURATION))
rounds=0
while [ $SECONDS -lt $end ]; do
  for level in $(seq 1 15); do
    [ $SECONDS -ge $end ] && break
    play "$level-$level" "$LEVEL_LIMIT"
  done
  [ $SECONDS -lt $end ] && play 1-15 $((LEVEL_LIMIT * 15))
  rounds=$((rounds + 1))
done

reports=$(ls "$OUT"/asan.* "$OUT"/ubsan.* 2>/dev/null | wc -l)
echo "soak: $DURATION s, $rounds rounds, $(wc -l <"$OUT/runs.txt") runs, $reports sanitizer reports"
awk '{ split($1, r, "-"); key = (r[1] == r[2]) ? r[1] : $1
       runs[key]++; if ($2 == 137) hangs[key]++; else if ($2 != 0) crashes[key]++
       if ($4 > peak[key]) peak[key] = $4; secs[key] += $3 }
     END { printf "%-6s %5s %7s %5s %9s %8s\n", "level", "runs", "crashes", "hangs", "peak MB", "avg s"
           for (k in runs) printf "%-6s %5d %7d %5d %9.0f %8.0f\n", k, runs[k], crashes[k], hangs[k], peak[k] / 1024, secs[k] / runs[k] }' \
  "$OUT/runs.txt" | sort -n
failures=$(awk '$2 != 0' "$OUT/runs.txt" | wc -l)
[ "$reports" -eq 0 ] && [ "$failures" -eq 0 ]
