#!/usr/bin/env bash
# Installs what is missing, then runs every test three ways: built with AddressSanitizer and
# UndefinedBehaviorSanitizer with the debug tools on (the asan preset) and off, and built with
# ThreadSanitizer; between them the fuzz targets run briefly. CROWD_JOBS sets the parallel jobs
# (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CROWD_JOBS=${CROWD_JOBS:-$(nproc)}
jobs=$CROWD_JOBS

# Runs one build tree's tests; on failure a CI summary shows the log's tail, so each failed test's
# whole output comes again, last.
run_tests() {
  local tree=$1
  # The sanitizer options are each test's environment (tests/CMakeLists.txt).
  if ! ctest --test-dir "$tree" --output-on-failure -j "$jobs"; then
    local log=$tree/Testing/Temporary
    awk -F: 'NR == FNR { failed[$2] = 1; next }
             /^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[^:]*: /, "", name); show = (name in failed) }
             show' "$log/LastTestsFailed.log" "$log/LastTest.log"
    echo "tests failed in $tree"
    exit 1
  fi
}

sanitized=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCROWD_SANITIZE=ON -DCROWD_WERROR=ON)
# The debug tools on: every library, test and benchmark (the asan preset).
cmake -S . -B build/asan "${sanitized[@]}" -DCROWD_DEBUG_BUILD=ON
cmake --build build/asan -j "$jobs"
run_tests build/asan
# The debug tools off, as in a Release build: the paths that only such a build takes.
cmake -S . -B build/asan-nodebug "${sanitized[@]}" -DCROWD_DEBUG_BUILD=OFF -DCROWD_BUILD_BENCH=OFF >/dev/null
cmake --build build/asan-nodebug -j "$jobs"
run_tests build/asan-nodebug

# The LAN library's wire readers and the game's readers of outside input under libFuzzer,
# briefly (a long run: scripts/fuzz.sh 3600).
bash scripts/fuzz.sh 10

# Every test under ThreadSanitizer (clang, like the fuzz build). Reports are fatal; the
# suppressions cover only what lies wholly inside third-party code (scripts/tsan.supp).
CC=clang CXX=clang++ cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCROWD_DEBUG_BUILD=ON \
  -DCROWD_BUILD_BENCH=OFF -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build build/tsan -j "$jobs"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp"
run_tests build/tsan
echo "all tests passed: ASan + UBSan (debug tools on and off), fuzzing, ThreadSanitizer"
