#!/usr/bin/env bash
# Plays the demo room in a window on a virtual X display, with input sent to the window by
# xdotool, and checks what the player did.
#   smoke ADVENTURE ROOT   opens, draws, takes a click, records, quits by itself (--frames)
#   resize ADVENTURE ROOT  a windowed scene whose window is made smaller: the screen size
#                          the engine reports follows it
#   reload ADVENTURE ROOT  a scene saved while it plays reloads in the same window; a broken
#                          save keeps the scene running; F8 shows the live state overlay
#   replay ADVENTURE ROOT  walks, clicks the chest twice, opens the dialogue, quits with F10;
#                          then replays the recording headless: the two dumps must be equal
# Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail
mode=$1 adventure=$(realpath "$2") root=$(realpath "$3")
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=""
player=""
cleanup() {
  [ -n "$player" ] && kill "$player" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The display's number comes from Xvfb itself, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*"; echo "--- log"; cat "$work/log.txt" 2>/dev/null || true; echo "--- player";
         cat "$work/player.txt" 2>/dev/null || true; exit 1; }
# Waits (up to 30 s) for a line in the player's log.
await() {
  for _ in $(seq 600); do grep -qF "$1" "$work/log.txt" 2>/dev/null && return 0; sleep 0.05; done
  fail "the log never said: $1"
}
# Clicks at (x, y) in engine pixels (from the bottom-left of the 1600x900 screen).
click() { xdotool mousemove --window "$window" "$1" $((899 - $2)) click 1; }

scene="$root/content/demo/room.json"
start() {
  (cd "$work" && exec "$adventure" play "$scene" --record "$work/steps.json" \
    --dump "$work/play-dump.json" --log "$work/log.txt" "$@" >"$work/player.txt" 2>&1) &
  player=$!
  # SDL may make the window again for its renderer: the player names it once it is final.
  for _ in $(seq 600); do
    grep -q "playing in a" "$work/player.txt" 2>/dev/null && break
    kill -0 "$player" 2>/dev/null || fail "the player ended before it played"
    sleep 0.05
  done
  window=$(timeout 30 xdotool search --sync --name "adventure: " | head -1) ||
    fail "no window appeared"
}
finish() {
  wait "$player" || fail "the player exited with $?"
  player=""
}

case "$mode" in
  smoke)
    start --frames 150
    await "The room is ready."
    click 440 270  # the chest
    xdotool windowfocus --sync "$window" key F12
    finish
    ls "$work"/adventure-frame-*.png >/dev/null 2>&1 || fail "F12 wrote no picture of the frame"
    grep -q '"mouseDown"' "$work/steps.json" || fail "the click was not recorded"
    grep -q "recorded .* steps over 150 frames" "$work/player.txt" || fail "no recording line"
    ;;
  replay)
    # The room can be walked once the chest has been tried: a scripted step activates the
    # play area, and the play-through's input comes on top of it.
    cat >"$work/start.json" <<'STEPS'
[{"frame": 150, "active": {"target": "/PlayCanvas/PlayArea", "value": true}},
 {"frame": 150, "call": {"target": "/Room#TimedLog", "method": "say",
                         "args": ["The room can be walked."]}}]
STEPS
    start --input "$work/start.json"
    await "The room is ready."
    click 440 270
    sleep 0.1
    click 440 270
    await "The chest opens."
    await "The room can be walked."
    click 700 300  # the floor: a walk
    sleep 0.5
    click 980 540  # the door
    await "The dialogue is done."
    xdotool windowfocus --sync "$window" key F10
    finish
    "$adventure" run "$scene" --input "$work/steps.json" --frame-time 0.016666666666666666 \
      --dump "$work/run-dump.json" >"$work/run-log.txt" || fail "the replay failed"
    cmp "$work/play-dump.json" "$work/run-dump.json" || fail "the replay's dump differs"
    grep -q "The player reaches the door." "$work/run-log.txt" || fail "the replay did not walk"
    ;;
  resize)
    scene="$work/windowed.json"
    echo '{"screen": {"width": 640, "height": 360, "fullScreen": false}, "objects": []}' >"$scene"
    start --frames 600
    xdotool windowsize "$window" 500 300
    sleep 0.3
    xdotool windowfocus --sync "$window" key F10
    finish
    grep -q '"screen":\[500,300\]' "$work/steps.json" || fail "the screen did not follow the window"
    ;;
  reload)
    scene="$work/room.json"
    room() {
      echo '{"screen": {"width": 640, "height": 360, "fullScreen": false}, "objects": [
        {"name": "Say", "components": [{"type": "Fsm", "start": "A", "states": {"A": {"actions": [
          {"type": "Log", "text": "'"$1"'"}]}}}]}]}' >"$scene.new"
      mv "$scene.new" "$scene"
    }
    room "first version"
    start
    await "first version"
    sleep 1.1  # a time of change the clock can tell from the first
    room "second version"
    await "second version"
    grep -q "reloaded: room.json changed" "$work/player.txt" || fail "no notice of the reload"
    sleep 1.1
    echo '{"objects": [' >"$scene"
    for _ in $(seq 100); do grep -q "reload failed" "$work/player.txt" && break; sleep 0.05; done
    grep -q "reload failed (.*room.json changed)" "$work/player.txt" || fail "the broken save was not reported"
    kill -0 "$player" 2>/dev/null || fail "a broken save ended the player"
    xdotool windowfocus --sync "$window" key F8
    sleep 0.3
    xdotool windowfocus --sync "$window" key F12
    sleep 0.3
    xdotool windowfocus --sync "$window" key F10
    finish
    grep -q '"/Say"' "$work/play-dump.json" || fail "the dump is not of the scene that ran on"
    ls "$work"/adventure-frame-*.png >/dev/null 2>&1 || fail "F12 wrote no picture of the frame"
    ;;
  *) echo "usage: $0 smoke|resize|replay|reload ADVENTURE ROOT"; exit 2 ;;
esac
echo "ok: $mode"
