#!/usr/bin/env bash
# Installs what is missing, builds a Release build and runs the game.
# Extra arguments go to the game (default: a short headless run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCROWD_DEBUG_BUILD=OFF -DCROWD_BUILD_TESTS=OFF \
  -DCROWD_BUILD_BENCH=OFF
cmake --build build/release --target crowdbattle
if [ $# -eq 0 ]; then set -- --headless --frames 120; fi
exec ./build/release/app/crowdbattle "$@"
