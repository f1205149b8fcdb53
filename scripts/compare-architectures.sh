#!/usr/bin/env bash
# Runs the demo's headless play-throughs (scripts/demo.sh) on the x86-64 build and on the arm64
# build under qemu-user, and fails unless their dumps, logs and screenshots are byte for byte
# the same: the engine's state must not depend on the processor (docs/platforms.md).
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in release arm64; do
  # The log names the folder the pictures went to; that one difference is taken out, and so
  # are the script's own closing lines ("demo: ..."), which say how to run each build.
  DEMO_PRESET=$preset scripts/demo.sh 2>&1 | sed "s#build/$preset/#build/PRESET/#g" |
    grep -v '^demo: ' >"build/$preset/demo-output.txt"
done
files=(demo-output.txt)
for f in build/release/demo-*.json build/release/demo-*.png; do files+=("${f#build/release/}"); done
differ=0
for f in "${files[@]}"; do
  if ! cmp -s "build/release/$f" "build/arm64/$f"; then
    echo "compare-architectures: $f differs between x86-64 and arm64 (build/release, build/arm64)" >&2
    differ=1
  fi
done
[ $differ -eq 0 ] || exit 1
echo "compare-architectures: ${#files[@]} outputs of the demo are the same on x86-64 and arm64"
