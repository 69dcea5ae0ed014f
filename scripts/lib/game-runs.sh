# Shared by the soak scripts (sourced; ROOT and BUILD set by the caller).

# Builds the release game into $BUILD and sets GAME to it.
build_release_game() {
  "$ROOT/scripts/install-deps.sh" sqlite3
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DREXO_TESTS=OFF -DREXO_BENCH=OFF >/dev/null
  cmake --build "$BUILD" --target rexopolis -j"$(nproc)" >/dev/null || return 1
  GAME="$BUILD/app/rexopolis"
}

# Unlocks all 15 levels in the progress store DB.
unlock_all_levels() {
  sqlite3 "$1" "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES ('UnLckLevels1E', 0, 15, NULL)"
}

# A new store in folder DIR, made by $GAME, with every level unlocked.
make_unlocked_store() {
  "$GAME" --headless --frames 1 --data-dir "$1" >/dev/null 2>&1
  unlock_all_levels "$1/progress.db"
}
