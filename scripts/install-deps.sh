#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. The single list of
# dependencies: the README commands and CI both call this script.
#
#   scripts/install-deps.sh --arch arm64   also installs the libraries of the same list for
#                                          Debian's arm64 architecture (added if need be), with
#                                          the cross tool chain and qemu-user to run what it builds
set -euo pipefail

arch=""
if [ "${1:-}" = "--arch" ]; then arch="${2:?install-deps: --arch needs a Debian architecture}"; fi

PACKAGES=(
  build-essential clang cmake pkg-config
  libclang-rt-14-dev
  libgtest-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev libcli11-dev
  libpcre2-dev
  libdeflate-dev
  libbullet-dev
  librecast-dev libbox2d-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  libjack-dev
  xvfb xdotool
  fonts-dejavu-core fonts-wqy-microhei
  libsqlite3-dev libicu-dev
  libtweeny-dev
  libcairo2-dev
  libxml2-dev
  libgraphviz-dev chromium
  libpng-dev
)
# Packages of the list that run on the build machine only, though named like libraries, or
# whose build for another architecture cannot be installed beside this one's (Graphviz: the
# cross build draws no graphs).
HOST_ONLY='^(libclang-rt-.*|libgraphviz-dev)$'
# What a cross build for an architecture needs besides its libraries.
declare -A CROSS_TOOLS=([arm64]="g++-aarch64-linux-gnu qemu-user")

# (No "grep -q" at the end of a pipe: under pipefail, the writer it stops early fails the pipe.)
installed() { [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }
package_arch() {
  if installed "$1"; then dpkg-query -W -f='${Architecture}' "$1"
  else apt-cache show --no-all-versions "$1" 2>/dev/null | sed -n 's/^Architecture: //p'; fi
}
# The list's development packages, each for the target architecture too, except those that
# are the same for every architecture (headers only) and those with no build for it.
target_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    [[ $p == *-dev && ! $p =~ $HOST_ONLY ]] || continue
    [ "$(package_arch "$p")" = all ] && continue
    if installed "$p:$arch" ||
        apt-cache show --no-all-versions "$p:$arch" 2>/dev/null | grep -x "Package: $p" >/dev/null; then
      echo "$p:$arch"
    else
      echo "install-deps: $p has no $arch build; left out" >&2
    fi
  done
}

missing=()
for p in "${PACKAGES[@]}"; do installed "$p" || missing+=("$p"); done
if [ -n "$arch" ]; then
  [ -n "${CROSS_TOOLS[$arch]:-}" ] || { echo "install-deps: no cross tool chain known for $arch" >&2; exit 1; }
  for p in ${CROSS_TOOLS[$arch]}; do installed "$p" || missing+=("$p"); done
  # The target's packages are known once the package lists include its architecture.
  dpkg --print-foreign-architectures | grep -qx "$arch" || missing+=("(architecture $arch)")
  if [ ${#missing[@]} -eq 0 ]; then
    for p in $(target_packages 2>/dev/null); do installed "$p" || missing+=("$p"); done
  fi
fi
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
apt=("${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=900)
if [ -n "$arch" ]; then
  dpkg --print-foreign-architectures | grep -qx "$arch" || "${SUDO[@]}" dpkg --add-architecture "$arch"
fi
"${apt[@]}" update -qq
if [ -n "$arch" ]; then
  missing=(${CROSS_TOOLS[$arch]} $(target_packages))
  for p in "${PACKAGES[@]}"; do installed "$p" || missing+=("$p"); done
  # The target's libraries share files with the build machine's own, so their versions must
  # match: that may upgrade some of those. A removal means the two cannot be installed side
  # by side: it stops here with nothing changed.
  plan=$("${apt[@]}" -s install --no-install-recommends "${missing[@]}")
  if grep -q '^Remv' <<<"$plan"; then
    echo "install-deps: installing the $arch packages would remove these; nothing installed:" >&2
    grep '^Remv' <<<"$plan" >&2
    exit 1
  fi
fi
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
