#!/usr/bin/env bash
# Builds the game and starts it. Without a display it runs headless and prints a summary.
# Extra arguments go to the game, e.g. ./scripts/run.sh --level 3 --dino 2
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build-release" -DCMAKE_BUILD_TYPE=Release -DREXO_TESTS=OFF -DREXO_BENCH=OFF >/dev/null
cmake --build "$ROOT/build-release" --target rexopolis -j"$(nproc)"
exec "$ROOT/build-release/app/rexopolis" "$@"
