# What the two 64-bit ARM Linux toolchain files share: the target, the
# files of Debian's aarch64 cross packages under /usr/aarch64-linux-gnu as
# the place to find libraries and headers, and qemu-user to run programs
# built for it (ctest uses it through CMAKE_CROSSCOMPILING_EMULATOR).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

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
