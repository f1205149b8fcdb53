#!/usr/bin/env bash
# Builds the release preset and plays the demo game headless, from the opening through the
# title screen, the two rooms and the mini-games to the ending and back to the title's
# Quit, as its recorded English play-through does; prints its log and writes a picture of
# each screen on the way to build/release/demo-*.png.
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
# A first start of the game: a fresh settings store, as on a new install.
prefs=build/release/demo-prefs.sqlite
rm -f "$prefs" "$prefs"-wal "$prefs"-shm
out=build/release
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
build/release/adventure run content/demo/opening.json \
  --input content/demo/tests/play-english.steps.json \
  --publisher content/demo/opening.answers.json --data content/demo/data --device-locale en-US \
  --prefs "$prefs" --dump "$out/demo-dump.json" "${args[@]}" "$@"
echo "demo: the screens are in $out/demo-{title,study,inventory,colouring,pause,hall,scratch,ending}.png;" \
  "play the game in a window with: build/release/adventure play content/demo/opening.json" >&2
