#!/usr/bin/env bash
# Builds the release preset and runs the demo headless, printing its log; the picture of
# its last frame goes to build/release/demo-last-frame.png, one of the interface screen to
# build/release/demo-interface.png, one of each mini-game and of the debug overlays to
# build/release/demo-*.png.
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
# The opening, the interface screen and the room run again share one settings store, as the
# starts of an installed game do.
prefs=build/release/demo-prefs.sqlite
rm -f "$prefs" "$prefs"-wal "$prefs"-shm
# The opening signs the player in (its answers script makes the first initialisation fail
# once, to show the retry), then loads the room, where the rest of the demo goes on. This
# first start logs the device's language and stores English.
build/release/adventure run content/demo/opening.json --input content/demo/opening.steps.json \
  --publisher content/demo/opening.answers.json --dump build/release/demo-dump.json \
  --prefs "$prefs" --screenshot last:build/release/demo-last-frame.png "$@"
# The interface screen: a paging inventory list dragged, scrolled and snapped, and a
# settings panel: the window toggle, the language switched to Chinese, the volume slider,
# and a name field whose listed word is masked, Tab leading to a byte-limited second field.
build/release/adventure run content/demo/interface.json --input content/demo/interface.steps.json \
  --data content/demo/data --prefs "$prefs" --dump build/release/demo-interface-dump.json \
  --screenshot 100:build/release/demo-interface.png
# The room again: the language is stored, so nothing asks for it, and its texts are Chinese.
build/release/adventure run content/demo/room.json --prefs "$prefs" --frames 30
# The colouring page: tools and colours picked by toggles, the thickness by the slider;
# strokes, fills, an undo and a clear, then the page coloured again.
build/release/adventure run content/demo/colouring.json --input content/demo/colouring.steps.json \
  --dump build/release/demo-colouring-dump.json \
  --screenshot last:build/release/demo-colouring.png
# The scratch-off card: four quick strokes scratch the cover off the prize.
build/release/adventure run content/demo/scratch.json --input content/demo/scratch.steps.json \
  --screenshot last:build/release/demo-scratch.png
# The debug overlays: the frame rate and an on-screen log.
build/release/adventure run content/demo/debug.json --input content/demo/debug.steps.json \
  --screenshot last:build/release/demo-debug.png
echo "demo: the last frame is in build/release/demo-last-frame.png; the other screens are" \
  "build/release/demo-*.png" >&2
