#!/usr/bin/env bash
# Builds a preset (release by default, or the one named) and runs every test with CTest. The
# arm64 preset's tests run under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
if [ "$preset" = arm64 ]; then
  # Cross-built: the arm64 libraries, and those rebuilt without fused multiply-add.
  scripts/install-deps.sh --arch arm64
  scripts/cross-libs.sh arm64
else
  scripts/install-deps.sh
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset"
