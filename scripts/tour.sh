#!/usr/bin/env bash
# Plays the tutorial in a window on SDL's offscreen driver, by touches, and writes a picture at
# each of its steps; then plays in real time and prints the frame-rate monitor's reading beside
# the frame rate measured over the wall clock. Uses an optimised build with the tests and the
# debug tools in build/tour. Usage: bash scripts/tour.sh [picture folder]
set -euo pipefail
cd "$(dirname "$0")/.."
pictures=${1:-build/tour/pictures}
cmake -S . -B build/tour -G Ninja -DCMAKE_BUILD_TYPE=Release -DCROWD_BUILD_TESTS=ON -DCROWD_DEBUG_BUILD=ON \
  -DCROWD_BUILD_BENCH=OFF >/dev/null
cmake --build build/tour -j 5 --target content_tests
mkdir -p "$pictures"
# A slow machine's clock (15 frames a second) is scripted, so every run takes the same pictures.
CROWD_TOUR_PICTURES="$pictures" build/tour/tests/content_tests --gtest_filter='TutorialTourTest.ATutorial*'
CROWD_TOUR_PICTURES="$pictures" CROWD_TOUR_CLOCK=real build/tour/tests/content_tests \
  --gtest_filter='TutorialTourTest.TheFrameRate*'
