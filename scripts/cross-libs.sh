#!/usr/bin/env bash
# Builds, for a cross build's architecture (arm64), the libraries whose arithmetic reaches the
# engine's state, from the very Debian sources of the binary packages, with no multiply and add
# fused into one instruction: Debian builds them for arm64 with fused ones, which round
# differently from x86-64's (docs/platforms.md). Installs them into build/cross-libs/ARCH,
# which the arm64 preset searches before the system's libraries.
#
#   scripts/cross-libs.sh arm64
# Sources come from Debian's source packages through apt, with package lists of its own under
# build/cross-libs/apt (the system's apt settings are left alone). A library already built is
# kept; BUILD_JOBS=N sets the compile jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
arch="${1:?usage: scripts/cross-libs.sh ARCH}"
[ "$arch" = arm64 ] || { echo "cross-libs: no tool chain for $arch" >&2; exit 1; }
root="$PWD/build/cross-libs"
prefix="$root/$arch"
jobs="${BUILD_JOBS:-$(nproc)}"
toolchain="$PWD/cmake/toolchain-$arch.cmake"
flags="-O2 -g0 -ffp-contract=off"

# Source package, then its CMake options (Debian's, less demos, tests and documentation).
LIBS=(
  "recastnavigation -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF"
  "box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF"
  "bullet -DUSE_DOUBLE_PRECISION=ON -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_PYBULLET=OFF"
)
# Of Bullet, the engine links only these (in double precision).
BULLET_TARGETS=(BulletCollision LinearMath)

apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$root/apt"
             -o "Dir::State::Lists=$root/apt/lists" -o "Dir::Cache=$root/apt/cache")
fetched=""
fetch() {
  local package="$1"
  [ -n "$(ls -d "$root/src/$package"-*/ 2>/dev/null)" ] && return 0
  if [ -z "$fetched" ]; then
    mkdir -p "$root/apt/lists/partial" "$root/apt/cache" "$root/src"
    # The same mirror and suite as the system's binary packages, for their sources.
    local uri
    uri=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
      "${uri:-http://deb.debian.org/debian}" "$(. /etc/os-release && echo "$VERSION_CODENAME $VERSION_CODENAME-updates")" \
      /usr/share/keyrings/debian-archive-keyring.gpg >"$root/apt/debian-src.sources"
    apt-get "${apt_private[@]}" update -qq
    fetched=yes
  fi
  # The source of the version installed, so that headers and libraries agree.
  local version
  version=$(dpkg-query -W -f='${source:Version}' "$(binary_of "$package"):$arch")
  (cd "$root/src" && apt-get "${apt_private[@]}" source -qq "$package=$version" >/dev/null 2>&1) \
    || { echo "cross-libs: cannot fetch the source of $package $version" >&2; exit 1; }
}
binary_of() {
  case "$1" in
    recastnavigation) echo librecast-dev ;; box2d) echo libbox2d-dev ;; bullet) echo libbullet-dev ;;
  esac
}

for entry in "${LIBS[@]}"; do
  read -r package options <<<"$entry"
  stamp="$prefix/.$package-built"
  [ -f "$stamp" ] && continue
  fetch "$package"
  src=$(ls -d "$root/src/$package"-*/ | head -1)
  build="$root/build/$arch-$package"
  mkdir -p "$build"
  # shellcheck disable=SC2086
  cmake -S "$src" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$flags" -DCMAKE_CXX_FLAGS_RELEASE="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=ON \
    $options >"$build.log" 2>&1 || { cat "$build.log" >&2; exit 1; }
  if [ "$package" = bullet ]; then
    cmake --build "$build" -j"$jobs" --target "${BULLET_TARGETS[@]/%/-float64}" >>"$build.log" 2>&1 \
      || { tail -30 "$build.log" >&2; exit 1; }
    mkdir -p "$prefix/lib"
    for t in "${BULLET_TARGETS[@]}"; do cp -P "$build/src/$t/"lib"$t"-float64.so* "$prefix/lib/"; done
  else
    { cmake --build "$build" -j"$jobs" && cmake --install "$build"; } >>"$build.log" 2>&1 \
      || { tail -30 "$build.log" >&2; exit 1; }
  fi
  touch "$stamp"
  echo "cross-libs: $package built for $arch without fused multiply-add"
done
