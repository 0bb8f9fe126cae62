#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test with CTest and then the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCROWD_SANITIZE=ON -DCROWD_WERROR=ON -DCROWD_DEBUG_BUILD=ON
cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j "$jobs"
# The LAN library's wire readers under libFuzzer, briefly (a long run: scripts/fuzz.sh 3600).
bash scripts/fuzz.sh 10
