#!/usr/bin/env bash
# Builds the release preset and runs the demo scene headless, printing its log.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target adventure -j"$(nproc)" >/dev/null
exec build/release/adventure run content/demo/room.json --input content/demo/room.steps.json \
  --dump build/release/demo-dump.json "$@"
