#!/usr/bin/env bash
# Builds the release preset and runs the demo headless, printing its log; the picture of
# its last frame goes to build/release/demo-last-frame.png, one of the interface screen to
# build/release/demo-interface.png, one of the debug overlays to build/release/demo-debug.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p build
if ! { cmake --preset release && cmake --build --preset release --target adventure -j"$(nproc)"; } \
    >build/demo-build.log 2>&1; then
  cat build/demo-build.log >&2
  echo "demo: the build failed (log above)" >&2
  exit 1
fi
# The opening signs the player in (its answers script makes the first initialisation fail
# once, to show the retry), then loads the room, where the rest of the demo goes on.
build/release/adventure run content/demo/opening.json --input content/demo/opening.steps.json \
  --publisher content/demo/opening.answers.json --dump build/release/demo-dump.json \
  --screenshot last:build/release/demo-last-frame.png "$@"
# The interface screen: a paging inventory list dragged, scrolled and snapped.
build/release/adventure run content/demo/interface.json --input content/demo/interface.steps.json \
  --dump build/release/demo-interface-dump.json \
  --screenshot 100:build/release/demo-interface.png
# The debug overlays: the frame rate and an on-screen log.
build/release/adventure run content/demo/debug.json --input content/demo/debug.steps.json \
  --screenshot last:build/release/demo-debug.png
echo "demo: the last frame is in build/release/demo-last-frame.png," \
  "the interface screen in build/release/demo-interface.png," \
  "the debug overlays in build/release/demo-debug.png" >&2
