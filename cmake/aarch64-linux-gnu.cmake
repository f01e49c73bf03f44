# Cross-building for arm64, the phones' CPU, on a Debian machine: Debian's cross compiler and
# the arm64 builds of the libraries installed beside the machine's own (multiarch), found by the
# cross pkg-config. Programs built this way run here under qemu (tools/test-arm64).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "")

# Tests and their discovery run through the emulator; the arm64 C library and loader are the
# multiarch ones, where an arm64 program looks for them.
find_program(SQUISH_QEMU qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SQUISH_QEMU})

# Libraries and headers of arm64 only; programs (code generators, pkg-config) of this machine.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
