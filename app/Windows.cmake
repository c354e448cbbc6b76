# porome.exe, the program for Windows on the Win32 back-end: a program of
# the GUI subsystem entered at wWinMain, linked statically (the toolchain's
# -static: no DLL beyond Windows' own), with its icon, version and manifest
# as resources. Two builds of the same sources give the same bytes: the
# linker writes no time stamp, and no path of the build machine is kept.

# The icon: porome.svg rendered by rsvg-convert (Debian package
# librsvg2-bin) at each size and put together by icotool (icoutils), the
# largest one as PNG, the others as bitmaps. Both write only what they are
# given, so the .ico is the same on every build.
find_program(POROME_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(POROME_ICOTOOL icotool REQUIRED)
set(icon_pngs)
set(icon_args)
foreach(size 16 20 24 32 40 48 64 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/porome-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons
    COMMAND ${POROME_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
            ${CMAKE_CURRENT_SOURCE_DIR}/porome.svg
    DEPENDS porome.svg
    COMMENT "Rendering the icon at ${size}x${size}"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  if(size EQUAL 256)
    list(APPEND icon_args --raw=${png})
  else()
    list(APPEND icon_args ${png})
  endif()
endforeach()
set(icon ${CMAKE_CURRENT_BINARY_DIR}/porome.ico)
add_custom_command(OUTPUT ${icon}
  COMMAND ${POROME_ICOTOOL} --create --output=${icon} ${icon_args}
  DEPENDS ${icon_pngs}
  COMMENT "Putting the icon's sizes together in porome.ico"
  VERBATIM)

# The resource script, with the version from project() and the files that
# it names by their full paths in the build tree.
set(POROME_ICON_FILE ${icon})
set(POROME_MANIFEST_FILE ${CMAKE_CURRENT_SOURCE_DIR}/porome.exe.manifest)
string(REPLACE "." "," POROME_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
configure_file(porome.rc.in ${CMAKE_CURRENT_BINARY_DIR}/porome.rc @ONLY)
# It is UTF-8 (the Japanese texts of the version).
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/porome.rc PROPERTIES
  OBJECT_DEPENDS "${icon};${POROME_MANIFEST_FILE}" COMPILE_OPTIONS "--codepage=65001")

add_executable(porome WIN32 WinMain.cpp ${CMAKE_CURRENT_BINARY_DIR}/porome.rc)
target_link_libraries(porome PRIVATE porome_startup porome_win32 porome_warnings)
target_link_options(porome PRIVATE -municode -Wl,--no-insert-timestamp)

install(TARGETS porome RUNTIME DESTINATION .)
