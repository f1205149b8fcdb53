#!/usr/bin/env bash
# Builds the release preset and plays the demo game headless, from the opening through the
# title screen, the two rooms and the mini-games to the ending and back to the title's
# Quit, as its recorded English play-through does; prints its log and writes a picture of
# each screen on the way to build/release/demo-*.png.
#   DEMO_PRESET=arm64 scripts/demo.sh   the same run of the arm64 build, under qemu-user, into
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
# A first start of the game: a fresh settings store, as on a new install.
prefs="$out/demo-prefs.sqlite"
rm -f "$prefs" "$prefs"-wal "$prefs"-shm
# The frames of content/demo/tests/play-english.steps.json that show each screen (after
# recording the play-through again, pick them anew).
shots=(
  130:$out/demo-title.png       # the title screen
  520:$out/demo-study.png       # the study: the chest opened, the key in the inventory
  762:$out/demo-inventory.png   # the key dragged out of the inventory onto the door
  1455:$out/demo-colouring.png  # the colouring page on the easel
  1660:$out/demo-pause.png      # the pause menu, over the study with the painting hung
  1990:$out/demo-hall.png       # the hall: the way out asks for a code
  2420:$out/demo-scratch.png    # the scratch card, its code showing
  2805:$out/demo-ending.png     # the ending and its credits
)
args=()
for shot in "${shots[@]}"; do args+=(--screenshot "$shot"); done
"${adventure[@]}" run content/demo/opening.json \
  --input content/demo/tests/play-english.steps.json \
  --publisher content/demo/opening.answers.json --data content/demo/data --device-locale en-US \
  --prefs "$prefs" --dump "$out/demo-dump.json" "${args[@]}" "$@"
echo "demo: the screens are in $out/demo-{title,study,inventory,colouring,pause,hall,scratch,ending}.png;" \
  "play the game in a window with: build/release/adventure play content/demo/opening.json" \
  "--data content/demo/data --prefs build/release/demo-prefs.sqlite" \
  "--saves build/release/demo-saves.sqlite" >&2
