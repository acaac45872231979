# Run at install time: writes the menu entry with the program's installed path as its command, so
# that the entry starts the program from whatever prefix it is installed to, on anyone's PATH or not.
# Expects VELMORA_ENTRY_TEMPLATE, VELMORA_ENTRY, VELMORA_APP_ID, VELMORA_TITLE and
# VELMORA_INSTALL_BINDIR.
if(IS_ABSOLUTE "${VELMORA_INSTALL_BINDIR}")
  set(_program "${VELMORA_INSTALL_BINDIR}/velmora-map")
else()
  set(_program "${CMAKE_INSTALL_PREFIX}/${VELMORA_INSTALL_BINDIR}/velmora-map")
endif()
cmake_path(NORMAL_PATH _program)
# A path with a character the entry's command line reserves is quoted, as the desktop entry rules
# say: in double quotes, with `"`, `` ` ``, `$` and `\` escaped, and each `\` doubled again because
# the value is a string.
if(_program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" _program "${_program}")
  string(REPLACE "\\" "\\\\" _program "${_program}")
  set(_program "\"${_program}\"")
endif()
set(VELMORA_EXEC "${_program}")
configure_file("${VELMORA_ENTRY_TEMPLATE}" "${VELMORA_ENTRY}" @ONLY)
