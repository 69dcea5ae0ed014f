#!/usr/bin/env bash
# Kill test: SIGKILLs the release game at random moments while its bot plays through levels and menus, then
# checks that the progress store passes SQLite's integrity check, was not set aside, and that no progress went
# backwards (highest unlocked level, coins with the price of the dinosaurs bought). A worker's first fifth of runs start from a fresh store and go
# on from the highest level unlocked (start-up, first-run set-up, the first levels); then every level is
# unlocked and each run starts at a random level, so the kills land in menus, loading and play of all 15.
#   ./scripts/kill-test.sh [KILLS] [WORKERS] [LATEST]   (defaults 1000 kills, 8 workers side by side, kills
#                                                       within 0-LATEST=8 seconds of the start)
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build-release"
OUT="$BUILD/kill-test"
KILLS="${1:-1000}"
WORKERS="${2:-8}"
LATEST="${3:-8}"

source "$ROOT/scripts/lib/game-runs.sh"
build_release_game || exit 1
rm -rf "$OUT"
mkdir -p "$OUT"

# The integer value of a key, 0 when absent.
value() {
  sqlite3 -cmd ".timeout 2000" "$1" "SELECT coalesce((SELECT int_value FROM prefs WHERE key = '$2' AND kind = 0), 0)" \
    2>/dev/null || echo 0
}

# Coins plus what the dinosaurs bought with them cost: buying one moves coins into a dinosaur, which is no
# loss of progress; a purchase whose coins went but whose dinosaur did not arrive is.
PRICES=$(grep -o '"price": *[0-9]*' "$ROOT/data/dinos.json" | grep -o '[0-9]*$' |
  awk '{printf "%s(%d, %s)", sep, NR - 1, $1; sep = ", "}')
wealth() {
  sqlite3 -cmd ".timeout 2000" "$1" "WITH price(i, p) AS (VALUES $PRICES)
    SELECT coalesce((SELECT int_value FROM prefs WHERE key = 'coins' AND kind = 0), 0) +
      coalesce((SELECT sum(p) FROM price JOIN prefs ON key = 'dino' || i WHERE text_value = 'true'), 0)" \
    2>/dev/null || echo 0
}

# One worker: its own store, its share of the kills; one line per kill in its results file.
worker() {
  local id="$1" count="$2" dir="$OUT/w$1" results="$OUT/w$1.txt"
  mkdir -p "$dir"
  local db="$dir/progress.db"
  for ((k = 0; k < count; k++)); do
    local unlocked=0 coins=0
    if [ -f "$db" ]; then
      unlocked=$(value "$db" UnLckLevels1E)
      coins=$(wealth "$db")
    fi
    local level=$unlocked
    if [ "$k" -ge $(((count + 4) / 5)) ]; then  # at least one run from a fresh store
      [ "$unlocked" -lt 15 ] && unlock_all_levels "$db"
      unlocked=15
      level=$((RANDOM % 15 + 1))
    fi
    [ "$level" -lt 1 ] && level=1
    [ "$level" -gt 15 ] && level=15
    local wait_ms=$((RANDOM * 32768 + RANDOM))
    wait_ms=$((wait_ms % (LATEST * 1000)))
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$GAME" --headless --autoplay --levels "$level-15" \
      --data-dir "$dir" >"$dir/out.log" 2>"$dir/err.log" &
    local pid=$!
    sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
    local alive=0
    kill -0 "$pid" 2>/dev/null && alive=1
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    local status=$?

    local verdict=ok
    local check
    check=$(sqlite3 -cmd ".timeout 2000" "$db" "PRAGMA integrity_check" 2>&1)
    [ "$check" != "ok" ] && verdict="integrity:$check"
    ls "$dir" | grep -q '\.damaged-' && verdict="set-aside"
    local after_level after_coins
    after_level=$(value "$db" UnLckLevels1E)
    after_coins=$(wealth "$db")
    [ "$after_level" -lt "$unlocked" ] && verdict="level:$unlocked->$after_level"
    [ "$after_coins" -lt "$coins" ] && verdict="coins:$coins->$after_coins"
    # A run that ended by itself before the kill must have ended well.
    [ "$alive" = 0 ] && [ "$status" -ne 0 ] && verdict="exit:$status"
    echo "$wait_ms $alive $unlocked $after_level $after_coins $verdict $level" >>"$results"
    if [ "$verdict" != ok ]; then
      echo "worker $id kill $k after $wait_ms ms: $verdict"
      cp -r "$dir" "$OUT/failure-w$id-k$k"
    fi
  done
}

share=$(((KILLS + WORKERS - 1) / WORKERS))
for ((w = 0; w < WORKERS; w++)); do worker "$w" "$share" & done
wait

cat "$OUT"/w*.txt >"$OUT/all.txt"
total=$(wc -l <"$OUT/all.txt")
killed=$(awk '$2 == 1' "$OUT/all.txt" | wc -l)
failures=$(awk '$6 != "ok"' "$OUT/all.txt" | wc -l)
levels=$(awk '{ print $7 }' "$OUT/all.txt" | sort -n | uniq -c | awk '{ printf "%s:%s ", $2, $1 }')
echo "kill test: $total runs, $killed killed while running, $failures failures"
echo "runs by first level played (level:runs): $levels"
[ "$failures" -eq 0 ]
