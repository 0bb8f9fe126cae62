#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test with CTest and then the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCROWD_SANITIZE=ON -DCROWD_WERROR=ON -DCROWD_DEBUG_BUILD=ON
cmake --build build/asan -j "$jobs"
# The sanitizer options are each test's environment (tests/CMakeLists.txt).
if ! ctest --test-dir build/asan --output-on-failure -j "$jobs"; then
  # A CI summary shows the log's tail: each failed test's whole output again, last.
  log=build/asan/Testing/Temporary
  awk -F: 'NR == FNR { failed[$2] = 1; next }
           /^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[^:]*: /, "", name); show = (name in failed) }
           show' "$log/LastTestsFailed.log" "$log/LastTest.log"
  exit 1
fi
# The LAN library's wire readers and the game's readers of outside input under libFuzzer,
# briefly (a long run: scripts/fuzz.sh 3600).
bash scripts/fuzz.sh 10
# The LAN library's threads under ThreadSanitizer (clang, like the fuzz build; the tests only).
CC=clang CXX=clang++ cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCROWD_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build build/tsan --target glimmet_tests -j "$jobs"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 build/tsan/tests/glimmet_tests --gtest_brief=1 --gtest_repeat=5
