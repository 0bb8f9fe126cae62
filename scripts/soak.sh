#!/bin/sh
# Soak check, run by hand: plays LEVELS levels (default 100000) headless through the real
# screens in a Release build, each a real match on a map level held for at most SECONDS of game
# time (default 0.05), and prints resident memory after warm-up and at the end. When it grew by
# more than 3 %, two heap profiles of a shorter run, cut early and late, list what the heap kept
# in between, by allocation site.
#   scripts/soak.sh [LEVELS [SECONDS]]      e.g. scripts/soak.sh 1000 6
set -eu
cd "$(dirname "$0")/.."
# The build's packages, and heaptrack for the profiles.
bash scripts/install-deps.sh heaptrack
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
    # What grows is what is live mid-run and not earlier: two profiles of the same run, each ended at
    # once after a number of levels (SOAK_CUT_AFTER), compared site by site.
    SHORT=$((LEVELS / 10 < 20 ? 20 : (LEVELS / 10 > 1000 ? 1000 : LEVELS / 10)))
    EARLY=$((SHORT / 4))
    echo "resident memory grew by $GROWTH %: heap kept between level $EARLY and level $SHORT, by allocation site:"
    PROFILE_DIR=$(mktemp -d)
    for CUT in "$EARLY" "$SHORT"; do
        mkdir "$PROFILE_DIR/$CUT"
        (cd "$PROFILE_DIR/$CUT" && SOAK_LEVELS="$LEVELS" SOAK_CUT_AFTER="$CUT" SOAK_LEVEL_SECONDS="$SECONDS_PER_LEVEL" \
            heaptrack "$OLDPWD/$BUILD/bench/benchmarks" --benchmark_filter=Soak >/dev/null 2>&1) &
    done
    wait
    heaptrack_print "$PROFILE_DIR/$SHORT"/heaptrack.*.zst -d "$PROFILE_DIR/$EARLY"/heaptrack.*.zst -l 1 -p 0 -a 0 -T 0 \
        2>/dev/null | sed -n '/^MEMORY LEAKS/,/^total memory leaked/p' | grep -A1 '^[0-9.]*[KMGB]* leaked over' \
        | grep -v '^--' | paste - - | sed 's/\t  */  /' | head -30
    rm -rf "$PROFILE_DIR"
fi
