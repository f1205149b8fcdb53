#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. The single list of
# dependencies: the README commands and CI both call this script.
set -euo pipefail

PACKAGES=(
  build-essential clang cmake pkg-config
  libclang-rt-14-dev
  libgtest-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev libcli11-dev
  libpcre2-dev
  libbullet-dev
  librecast-dev libbox2d-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  xvfb xdotool
  fonts-dejavu-core fonts-wqy-microhei
  libsqlite3-dev libicu-dev
  libtweeny-dev
  libcairo2-dev
  libxml2-dev
  libgraphviz-dev chromium
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo)
else
  echo "install-deps: missing packages and no root access. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
"${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
