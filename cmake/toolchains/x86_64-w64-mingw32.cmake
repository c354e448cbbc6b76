# 64-bit Windows with Debian's MinGW-w64 cross compiler
# (g++-mingw-w64-x86-64), its posix-threads variant.
#   cmake -S . -B build-mingw \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
# Programs are linked statically, so that they run without the compiler's
# DLLs, and without the link's time stamp in their headers, so that two
# builds of one source give the same bytes; under Linux they run with wine,
# which ctest uses through CMAKE_CROSSCOMPILING_EMULATOR when it is
# installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(POROME_TARGET_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${POROME_TARGET_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${POROME_TARGET_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${POROME_TARGET_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${POROME_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(POROME_WINE NAMES wine wine64 PATHS /usr/lib/wine)
  if(POROME_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${POROME_WINE})
  endif()
endif()
