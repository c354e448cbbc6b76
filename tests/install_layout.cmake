# Installs a build tree into a scratch prefix, as `cmake --install` does for
# someone who builds from source, and checks that the program's files, and
# only they, are in bin/ and share/.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DWITH_PNGS=ON|OFF -P install_layout.cmake
cmake_minimum_required(VERSION 3.21)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
  bin/porome
  share/applications/io.github.porome.porome.desktop
  share/icons/hicolor/scalable/apps/porome.svg
  share/metainfo/io.github.porome.porome.metainfo.xml
  share/man/man1/porome.1
  share/man/ja/man1/porome.1)
if(WITH_PNGS)
  foreach(size 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/porome.png)
  endforeach()
endif()

file(GLOB_RECURSE found RELATIVE "${PREFIX}" "${PREFIX}/bin/*" "${PREFIX}/share/*")
set(faults)
foreach(path IN LISTS expected)
  if(NOT path IN_LIST found)
    list(APPEND faults "missing: ${path}")
  endif()
endforeach()
foreach(path IN LISTS found)
  if(NOT path IN_LIST expected)
    list(APPEND faults "not expected: ${path}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "installed files:\n  ${text}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
