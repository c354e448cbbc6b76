# 64-bit ARM Linux with clang, using the headers, C library and libstdc++ of
# Debian's aarch64 cross packages (libc6-dev-arm64-cross,
# libstdc++-12-dev-arm64-cross) and GNU binutils for aarch64 as linker.
#   cmake -S . -B build-clang-aarch64 \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/clang-aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(POROME_TARGET_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER   clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET   ${POROME_TARGET_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${POROME_TARGET_TRIPLE})

# Without a sysroot, clang finds the cross GCC's installation under
# /usr/lib/gcc-cross and the target's files under /usr/aarch64-linux-gnu.
set(POROME_TARGET_SYSROOT /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${POROME_TARGET_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(POROME_QEMU_AARCH64 qemu-aarch64)
  if(POROME_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${POROME_QEMU_AARCH64} -L ${POROME_TARGET_SYSROOT})
  endif()
endif()
