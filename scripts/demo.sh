#!/usr/bin/env bash
# Builds the release preset and runs the demo scenes headless, printing their logs; the
# picture of the room's last frame goes to build/release/demo-last-frame.png, one of the
# interface screen to build/release/demo-interface.png.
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
build/release/adventure run content/demo/room.json --input content/demo/room.steps.json \
  --dump build/release/demo-dump.json --screenshot last:build/release/demo-last-frame.png "$@"
# The interface screen: a paging inventory list dragged, scrolled and snapped.
build/release/adventure run content/demo/interface.json --input content/demo/interface.steps.json \
  --dump build/release/demo-interface-dump.json \
  --screenshot 100:build/release/demo-interface.png
echo "demo: the last frame is in build/release/demo-last-frame.png," \
  "the interface screen in build/release/demo-interface.png" >&2
