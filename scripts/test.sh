#!/usr/bin/env bash
# Installs what is missing, then checks the project in five stages, each stopping the run on a
# failure: every test built with AddressSanitizer and UndefinedBehaviorSanitizer with the debug
# tools on (the asan preset) and off; every library linked whole under the link-time one definition
# rule check; the fuzz targets briefly; every test built with ThreadSanitizer. CROWD_JOBS sets the
# parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CROWD_JOBS=${CROWD_JOBS:-$(nproc)}
jobs=$CROWD_JOBS
# Paths relative to the checkout and no build folder in the compiler cache's key: the trees that
# compile a source alike (debug tools on and off) share one cached object. A base folder set in
# ccache's own configuration is kept.
if command -v ccache >/dev/null && [ -z "$(ccache -k base_dir 2>/dev/null)" ]; then export CCACHE_BASEDIR=$PWD; fi
export CCACHE_NOHASHDIR=1
# No test comes near this; a hung one fails after it instead of after CTest's 25 minutes.
test_timeout=300

# Runs one build tree's tests; on failure a CI summary shows the log's tail, so each failed test's
# whole output comes again, last.
run_tests() {
  local tree=$1
  # The sanitizer options are each test's environment (tests/CMakeLists.txt).
  if ! ctest --test-dir "$tree" --output-on-failure -j "$jobs" --timeout "$test_timeout"; then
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
# The debug tools off, as in a Release build: the paths that only such a build takes. Only the
# sources that read the setting compile again; the rest come from the compiler cache.
cmake -S . -B build/asan-nodebug "${sanitized[@]}" -DCROWD_DEBUG_BUILD=OFF -DCROWD_BUILD_BENCH=OFF >/dev/null
cmake --build build/asan-nodebug -j "$jobs"
run_tests build/asan-nodebug

# Every library linked whole with link-time optimisation (GCC), unoptimised: the link compares
# each class of one name across all objects. GCC 12 also reports the frames it generates for
# coroutines ("...Frame" types), which differ between objects only in hidden field names; any
# other report fails the stage.
cmake -S . -B build/odr -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  -DCROWD_ODR_CHECK=ON -DCROWD_LTO_JOBS="$jobs" -DCROWD_BUILD_TESTS=OFF -DCROWD_BUILD_BENCH=OFF >/dev/null
cmake --build build/odr --target odr_check -j "$jobs" 2>&1 | tee build/odr/build.log
if grep -E '\[-W(odr|lto-type-mismatch)\]' build/odr/build.log | grep -v 'Frame’ violates the C++ One Definition Rule'; then
  echo "two definitions of one name differ (above)"
  exit 1
fi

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
echo "all checks passed: ASan + UBSan (debug tools on and off), one definition rule, fuzzing, ThreadSanitizer"
