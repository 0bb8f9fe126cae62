#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 15). A long run: bash scripts/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCROWD_FUZZ=ON -DCROWD_BUILD_TESTS=OFF -DCROWD_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzzers -j "${CROWD_JOBS:-$(nproc)}"
export UBSAN_OPTIONS=halt_on_error=1
for fuzzer in build/fuzz/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" 2>build/fuzz/$name.log \
    || { tail -50 build/fuzz/$name.log; echo "$name found a fault"; exit 1; }
done
echo "fuzzing: no faults found"
