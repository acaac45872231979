# The package is built as Debian builds its own: with the hardening flags dpkg-buildflags gives
# (fortify, stack protector, relro and bindnow; PIE is the compiler's default on Debian), and with
# the program in games/, where Debian keeps its games. Any other build installs it in bin/, on the
# PATH of its prefix.
option(VELMORA_DEBIAN_PACKAGE "Build for the Debian package" OFF)
if(NOT VELMORA_DEBIAN_PACKAGE)
  set(VELMORA_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  return()
endif()
set(VELMORA_INSTALL_BINDIR games)

find_program(VELMORA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
set(_compile "")
foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
  # Run from the source folder, so that the file prefix map makes the program's paths relative.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${VELMORA_DPKG_BUILDFLAGS} --get ${_kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(_kind STREQUAL "LDFLAGS")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_flags}")
  else()
    string(APPEND _compile " ${_flags}")
  endif()
endforeach()
# No debugging package is made and the program is stripped: debugging information only costs.
# The build type's optimisation comes after these flags and keeps its level.
string(REGEX REPLACE "(^| )-g( |$)" " " _compile "${_compile}")
string(APPEND CMAKE_CXX_FLAGS "${_compile}")
