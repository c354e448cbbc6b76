# 64-bit ARM Linux with Debian's GCC cross compiler (g++-aarch64-linux-gnu).
#   cmake -S . -B build-aarch64 \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
# Programs built for the target run under qemu-user (qemu-aarch64).
include(${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu-target.cmake)

set(CMAKE_C_COMPILER   aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
