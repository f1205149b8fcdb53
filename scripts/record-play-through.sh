#!/usr/bin/env bash
# Plays the demo game in `adventure play` on a virtual display, as a person would with the
# mouse (or, with --touch, with a finger: the player takes the mouse for one), from the
# opening to the ending and back to the title's Quit, and records the play-through:
#
#   scripts/record-play-through.sh english content/demo/tests/play-english.steps.json
#   scripts/record-play-through.sh chinese content/demo/tests/play-chinese.steps.json --touch
#
# Nothing but pointer presses, moves and releases reaches the game: no steps file, none of
# the player's own keys. Run it again after changing the game: it also writes the scene
# test's expectations beside the steps file (NAME.test.json's log and NAME.dump.json, from a
# replay of the recording), to be looked over and committed.
set -euo pipefail
cd "$(dirname "$0")/.."
language=${1:?english or chinese}
out=${2:?the steps file to write}
shift 2
display=:${PLAY_DISPLAY:-71}
Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
log=$(mktemp)
build/release/adventure play content/demo/opening.json --publisher content/demo/opening.answers.json \
  --data content/demo/data --device-locale en-US --record "$out" "$@" >"$log" 2>&1 &
player=$!

# The screen's pixels from the bottom-left corner, as the game counts them; the display
# counts rows from the top.
at() { xdotool mousemove "$1" $((900 - $2)); sleep 0.15; }
tap() { at "$1" "$2"; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep "${3:-1}"; }
drag() {  # drag x0 y0 x1 y1 [wait]
  at "$1" "$2"; xdotool mousedown 1; sleep 0.1
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $(( $1 + ($3 - $1) * i / 10 )) $(( 900 - ($2 + ($4 - $2) * i / 10) ))
    sleep 0.05
  done
  sleep 0.2; xdotool mouseup 1; sleep "${5:-1}"
}

sleep 4                          # the opening signs in and leads to the title screen
if [ "$language" = chinese ]; then
  tap 800 352 1.5                # Settings
  tap 810 530 1                  # Chinese
  tap 800 98 1                   # Close
fi
tap 800 512 3                    # New game: the study
tap 350 480 4                    # the chest: the key
drag 245 55 350 480 3            # the key on the chest: it does not take it
drag 245 55 1340 540 3.5         # the key on the door: it opens
tap 935 520 5                    # the easel: the colouring page
tap 1177 800 0.5                 # the brush
tap 1165 685 0.5                 # red
drag 300 300 600 600 0.5
drag 600 600 900 300 0.5
tap 1340 175 3                   # hang it up: back in the study, the painting on the wall
tap 1500 852 1.5                 # the menu
tap 800 632 1                    # resume
tap 1340 540 4                   # the door: the hall
tap 1340 540 4                   # the way out: a code lock
tap 800 490 6                    # the table: the scratch card
drag 580 450 1000 450 0.3
drag 580 380 1000 380 0.3
drag 580 520 1000 520 0.3
tap 1350 92 3                    # done: back in the hall, the code known
tap 1340 540 9                   # the way out: the ending, its credits typed
tap 800 192 2                    # back to the title
tap 800 272 2                    # quit
wait "$player" || { cat "$log" >&2; exit 1; }
cat "$log"
# The scene tests of the play-through: NAME.test.json to the title's Quit, and
# NAME-ending.test.json to the ending (up to the press of its button back to the title).
python3 - "$out" <<'PY'
import json, os, subprocess, sys
steps_file = sys.argv[1]
base = steps_file[:-len(".steps.json")]
steps = json.load(open(steps_file, encoding="utf-8"))
presses = [s["frame"] for s in steps
           if "mouseDown" in s or ("touch" in s and s["touch"]["phase"] == "began")]
for case_file, frames in ((base + ".test.json", None), (base + "-ending.test.json", presses[-2])):
    if not os.path.exists(case_file):
        continue
    case = json.load(open(case_file, encoding="utf-8"))
    dump = os.path.join(os.path.dirname(case_file), case["expect"]["dump"])
    run = ["build/release/adventure", "run", "content/demo/opening.json", "--input", steps_file,
           "--publisher", "content/demo/opening.answers.json", "--data", "content/demo/data",
           "--device-locale", "en-US", "--dump", dump]
    if frames is not None:
        run += ["--frames", str(frames)]
        case["frames"] = frames
    replay = subprocess.run(run, capture_output=True, text=True, check=True)
    case["expect"]["log"] = replay.stdout.splitlines()
    with open(case_file, "w", encoding="utf-8") as f:
        json.dump(case, f, indent=2, ensure_ascii=False)
        f.write("\n")
    print("record: wrote the expectations of " + case_file, file=sys.stderr)
PY
