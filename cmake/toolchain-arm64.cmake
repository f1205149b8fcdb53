# Cross-compiles for 64-bit ARM Linux with Debian's aarch64-linux-gnu tool chain, against the
# arm64 libraries that multiarch installs beside the build machine's own
# (`scripts/install-deps.sh --arch arm64`). The programs it builds run here under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Multiarch keeps arm64 libraries in /usr/lib/aarch64-linux-gnu and their .pc files there too;
# the build machine's own must not be found.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Tests and generated-test discovery run the arm64 programs through the emulator. The arm64
# loader and libraries sit in the machine's own root (/lib/ld-linux-aarch64.so.1), so qemu
# needs no other.
find_program(ADVENTURE_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ADVENTURE_QEMU_AARCH64})
