#!/usr/bin/env bash
# Writes a picture of each screen of the game into OUTDIR, through the game's own screenshot
# path (offscreen when there is no display): scripts/gallery.sh OUTDIR [WxH]
# Built in its own tree (build/gallery: Release with the debug tools, for the debug page).
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: scripts/gallery.sh OUTDIR [WxH]   (WxH: the window, default 540x1170)" >&2
  exit 2
fi
out=$1
size=${2:-540x1170}
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/gallery -G Ninja -DCMAKE_BUILD_TYPE=Release -DCROWD_DEBUG_BUILD=ON -DCROWD_BUILD_TESTS=OFF \
  -DCROWD_BUILD_BENCH=OFF >/dev/null
cmake --build build/gallery --target crowdbattle
game=build/gallery/app/crowdbattle
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0
shot() {  # NAME ARGS...: one picture, from a fresh data folder
  local name=$1
  shift
  rm -rf "${data:?}/$name"
  if "$game" --headless --window "$size" --seed 3 --data-dir "$data/$name" --log-level error \
      --screenshot "$out/$name.png" "$@" >/dev/null; then
    echo "$out/$name.png"
  else
    echo "gallery: no picture of '$name'" >&2
    status=1
  fi
}
# The longest walk (to the victory screen's new league) takes well under 20,000 frames.
for view in boot main matchmaking tutorial match skills victory defeat league missions colours debug; do
  shot "$view" --view "$view" --frames 20000
done
shot companion --companion --frames 30
exit $status
