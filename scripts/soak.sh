#!/bin/sh
# Soak check, run by hand: plays LEVELS levels (default 100000) headless through the real
# screens in a Release build, each a real match on a map level held for at most SECONDS of game
# time (default 0.05), and prints resident memory after warm-up and at the end. When it grew by
# more than 3 %, a shorter run under heaptrack lists the heap's largest live consumers.
#   scripts/soak.sh [LEVELS [SECONDS]]      e.g. scripts/soak.sh 1000 6
set -eu
cd "$(dirname "$0")/.."
LEVELS="${1:-100000}"
SECONDS_PER_LEVEL="${2:-0.05}"
# The release preset leaves the benchmarks out, so the soak keeps its own Release tree.
BUILD=build/soak
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCROWD_BUILD_TESTS=OFF -DCROWD_BUILD_BENCH=ON >/dev/null
nice cmake --build "$BUILD" -j 4 --target benchmarks >/dev/null
OUT=$(mktemp)
SOAK_LEVELS="$LEVELS" SOAK_LEVEL_SECONDS="$SECONDS_PER_LEVEL" "$BUILD/bench/benchmarks" --benchmark_filter=Soak | tee "$OUT"
GROWTH=$(sed -n 's/^growth after warm-up: \([-+0-9.]*\) %$/\1/p' "$OUT")
rm -f "$OUT"
if [ -n "$GROWTH" ] && awk "BEGIN { exit !($GROWTH > 3) }"; then
    echo "resident memory grew by $GROWTH %: largest live heap consumers of a shorter run:"
    PROFILE_DIR=$(mktemp -d)
    SHORT=$((LEVELS / 10 > 1000 ? LEVELS / 10 : 1000))
    (cd "$PROFILE_DIR" && SOAK_LEVELS="$SHORT" SOAK_LEVEL_SECONDS="$SECONDS_PER_LEVEL" heaptrack "$OLDPWD/$BUILD/bench/benchmarks" \
        --benchmark_filter=Soak >/dev/null 2>&1)
    heaptrack_print "$PROFILE_DIR"/heaptrack.*.zst 2>/dev/null | sed -n '/^PEAK MEMORY CONSUMERS/,/^$/p' | head -60
    rm -rf "$PROFILE_DIR"
fi
