#!/usr/bin/env bash
# Builds the release preset and runs the demo headless, printing its log; the picture of
# its last frame goes to build/release/demo-last-frame.png, one of the interface screen to
# build/release/demo-interface.png, one of each mini-game and of the debug overlays to
# build/release/demo-*.png.
#   DEMO_PRESET=arm64 scripts/demo.sh   the same runs of the arm64 build, under qemu-user, into
#                                       build/arm64/ (scripts/compare-architectures.sh compares)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${DEMO_PRESET:-release}"
out="build/$preset"
adventure=("$out/adventure")
if [ "$preset" = arm64 ]; then
  scripts/install-deps.sh --arch arm64
  scripts/cross-libs.sh arm64
  adventure=(qemu-aarch64 "$out/adventure")
else
  scripts/install-deps.sh
fi
mkdir -p build
if ! { cmake --preset "$preset" && cmake --build --preset "$preset" --target adventure -j"$(nproc)"; } \
    >"build/demo-build-$preset.log" 2>&1; then
  cat "build/demo-build-$preset.log" >&2
  echo "demo: the build failed (log above)" >&2
  exit 1
fi
# The opening, the interface screen and the room run again share one settings store, as the
# starts of an installed game do.
prefs="$out/demo-prefs.sqlite"
rm -f "$prefs" "$prefs"-wal "$prefs"-shm
# The opening signs the player in (its answers script makes the first initialisation fail
# once, to show the retry), then loads the room, where the rest of the demo goes on. This
# first start logs the device's language and stores English.
"${adventure[@]}" run content/demo/opening.json --input content/demo/opening.steps.json \
  --publisher content/demo/opening.answers.json --dump "$out"/demo-dump.json \
  --prefs "$prefs" --screenshot last:"$out"/demo-last-frame.png "$@"
# The interface screen: a paging inventory list dragged, scrolled and snapped, and a
# settings panel: the window toggle, the language switched to Chinese, the volume slider,
# and a name field whose listed word is masked, Tab leading to a byte-limited second field.
"${adventure[@]}" run content/demo/interface.json --input content/demo/interface.steps.json \
  --data content/demo/data --prefs "$prefs" --dump "$out"/demo-interface-dump.json \
  --screenshot 100:"$out"/demo-interface.png
# The room again: the language is stored, so nothing asks for it, and its texts are Chinese.
"${adventure[@]}" run content/demo/room.json --prefs "$prefs" --frames 30
# The colouring page: tools and colours picked by toggles, the thickness by the slider;
# strokes, fills, an undo and a clear, then the page coloured again.
"${adventure[@]}" run content/demo/colouring.json --input content/demo/colouring.steps.json \
  --dump "$out"/demo-colouring-dump.json \
  --screenshot last:"$out"/demo-colouring.png
# The scratch-off card: four quick strokes scratch the cover off the prize.
"${adventure[@]}" run content/demo/scratch.json --input content/demo/scratch.steps.json \
  --screenshot last:"$out"/demo-scratch.png
# The debug overlays: the frame rate and an on-screen log.
"${adventure[@]}" run content/demo/debug.json --input content/demo/debug.steps.json \
  --screenshot last:"$out"/demo-debug.png
echo "demo: the last frame is in $out/demo-last-frame.png; the other screens are" \
  "$out/demo-*.png" >&2
