# 64-bit ARM Linux with clang, using the headers, C library and libstdc++ of
# Debian's aarch64 cross packages (libc6-dev-arm64-cross and the
# libstdc++-N-dev-arm64-cross of g++-aarch64-linux-gnu: 12 on Debian 12, 14
# on Debian 13) and GNU binutils for aarch64 as linker.
#   cmake -S . -B build-clang-aarch64 \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/clang-aarch64-linux-gnu.cmake
# Without a sysroot, clang finds the cross GCC's installation under
# /usr/lib/gcc-cross and the target's files under /usr/aarch64-linux-gnu.
include(${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu-target.cmake)

set(POROME_TARGET_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER   clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET   ${POROME_TARGET_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${POROME_TARGET_TRIPLE})
